#include "progression/screens/ChestUI.h"

#include <chrono>

#include "engine/i18n/Tr.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/play/ChestManager.h"
#include "progression/screens/TimeSpanText.h"
#include "progression/records/UtcClock.h"
#include "ui/Toast.h"

namespace {
void Say(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

// The tile's texts have a context of their own: a tile is narrow, and a language may say less on
// it than on the popups ("Iron chest" beside the chest's picture may read just "Iron").
std::string ChestUI::ChestDisplayName(ChestType type) {
    switch (type) {
        // TRANSLATORS: the name on a narrow tile, beside the chest's picture; "Iron" may do.
        case ChestType::IRON: return engine::i18n::TrCtx("chest tile", "Iron chest");
        case ChestType::STEEL: return engine::i18n::TrCtx("chest tile", "Steel chest");
        case ChestType::NEFRIT: return engine::i18n::TrCtx("chest tile", "Jade chest");
        case ChestType::CRYSTAL: return engine::i18n::TrCtx("chest tile", "Crystal chest");
        case ChestType::SPIKED: return engine::i18n::TrCtx("chest tile", "Spiked chest");
        default: return engine::i18n::TrCtx("chest tile", "Chest");
    }
}

void ChestUI::SetData(const ChestData& data, int32_t index) {
    chestData = data;
    id = index;
    ChestManager* manager = ChestManager::instance;
    if (icon && manager) icon->sprite = manager->GetChestIcon(chestData.chestType);
    Say(chestName, ChestDisplayName(chestData.chestType));
    if (!chestData.IsStarted()) {
        const ChestConfig* config = manager ? manager->GetChestConfig(chestData.chestType) : nullptr;
        Say(time, config ? progression::TimeSpanText(config->secondForOpen) : std::string());
        Say(title, "");
    } else if (chestData.IsUnlocking()) {
        const auto left = chestData.openTime() - progression::UtcClock::Exact();
        remainingTime = std::chrono::duration<double>(left).count();
        Say(title, engine::i18n::TrCtx("chest tile", "Open now"));
        if (timer_) StopRoutine(timer_);
        timer_ = StartRoutine(TimerTick());
    }
    CheckReadyForOpen();
}

engine::Routine ChestUI::TimerTick() {
    while (true) {
        if (remainingTime <= 0) {
            Say(time, "");
            CheckReadyForOpen();
            // The countdown runs on game seconds, the ready moment on the UTC clock: should
            // the count end a moment early, the tile looks again each second until the chest
            // is ready, rather than stay on "Open now" with no time.
            if (chestData.IsReady()) co_return;
        } else {
            Say(time, progression::TimeSpanText(remainingTime));
        }
        co_await engine::WaitForSeconds{1.0f};
        remainingTime -= 1;
    }
}

void ChestUI::CheckReadyForOpen() {
    if (!chestData.IsReady()) return;
    if (timer_) {
        StopRoutine(timer_);
        timer_ = {};
    }
    Say(time, "");
    Say(title, engine::i18n::TrCtx("chest tile", "Get reward"));
    if (readyPulse) readyPulse->SetBool("Ready", true);
}

void ChestUI::ClickAction() {
    ChestManager* chests = ChestManager::instance;
    if (!chests) return;
    // A waiting chest whose timer cannot start (another chest unlocks) says why on screen; the
    // tap still goes to the chest manager, which refuses it as it always has.
    if (!chestData.IsStarted())
        if (const progression::Check check = chests->CanStartChestTimer(id); !check) Toast::Show(check.reason());
    chests->StartOpenChest(id);
}
