/*
 * Runs a chest from award to reward on the list in the player data. A won mission or a direct call
 * reaches Append, StartChestTimer stores the moment the chest becomes ready, and OpenChest either
 * offers to open it at once or passes it to Open, which pays out and removes it. Paying and
 * watching a video both work by moving the ready moment earlier. Changes are saved locally before
 * the events or screens that show them. Positions in the list shift when a chest is removed, so an
 * index or pointer must not be kept across an opening.
 */
#include "progression/play/ChestManager.h"

#include <cmath>
#include <exception>
#include <limits>

#include "campaign/ActiveMissionData.h"
#include "campaign/MissionController.h"
#include "campaign/Saturating.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/i18n/Tr.h"
#include "progression/cards/EnumNames.h"
#include "progression/cards/ProgressSave.h"
#include "services/analytics/Analytics.h"

using progression::UtcClock;

ChestManager* ChestManager::instance = nullptr;
ChestType ChestManager::lastAdd = ChestType::NONE;
engine::Event<ChestType> ChestManager::E_AddChest;
engine::Event<> ChestManager::E_StartOpenChest;
engine::Event<ChestType, const std::vector<CardData>&, int32_t> ChestManager::E_OpenChest;
// Statics outlive the scene's objects, so the reset also drops the event subscribers and screen
// callbacks that could refer to destroyed ones.
static const engine::StaticReset resetStatics("ChestManager", [] {
    ChestManager::instance = nullptr;
    ChestManager::lastAdd = ChestType::NONE;
    ChestManager::E_AddChest.Clear();
    ChestManager::E_StartOpenChest.Clear();
    ChestManager::E_OpenChest.Clear();
    ChestManager::screens = {};
});

namespace {
constexpr float kFirstWinChestChance = 0.2f;
constexpr int32_t kAlwaysChestUpToLevel = 4;
constexpr auto kFastOpenShift = std::chrono::days{180};

// The first row with s < value < s + weight, s the weights of the rows before it.
template <class Row, class Kind>
Kind WeightedPick(float value, const std::vector<Row>& rows, Kind (*kindOf)(const Row&), Kind none) {
    // Both bounds are strict. With weights 0.5, 0.3 and 0.2, a value of 0.6 picks the second row
    // (0.5 to 0.8), while 0, exactly 0.5 or anything past the sum picks none. A row of weight 0
    // can never match.
    float s = 0;
    for (const Row& row : rows) {
        if (value > s && value < s + row.dropChange) return kindOf(row);
        s += row.dropChange;
    }
    return none;
}
}  // namespace

void ChestManager::Awake() {
    if (instance && instance != this) {
        engine::Debug::LogError("Chest manager instance in set. Destroy dublicate " + gameObject()->name);
        engine::GameObject::Destroy(gameObject());
    } else {
        instance = this;
    }
    if (!chestConfigSO) engine::Debug::LogError("ChestConfigSO not set!!!");
    if (!playerDataSO) engine::Debug::LogError("PlayerDataSO not set!!!");
    // Removing before adding keeps a single subscription if Awake runs again; a second one would
    // award two chests for one win.
    MissionController::E_MissionSuccess.Remove(this, &ChestManager::CheckAddChest);
    MissionController::E_MissionSuccess.Add(this, &ChestManager::CheckAddChest);
}

void ChestManager::OnDestroy() {
    MissionController::E_MissionSuccess.Remove(this, &ChestManager::CheckAddChest);
    // A duplicate destroyed by Awake also comes through here and must not clear the pointer to the
    // live manager.
    if (instance == this) instance = nullptr;
}

std::vector<ChestData>& ChestManager::GetChestInventory() const { return playerDataSO->userChestData; }

bool ChestManager::InList(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < playerDataSO->userChestData.size();
}

bool ChestManager::Full() const { return playerDataSO->userChestData.size() > CHEST_INVENTORY_SIZE - 1; }

// The first row of the type wins. The result points into the config's own list, and callers must
// handle null, which stands for NONE as well as for a missing row.
const ChestConfig* ChestManager::GetChestConfig(ChestType type) const {
    if (type == ChestType::NONE || !chestConfigSO) return nullptr;
    for (const ChestConfig& config : chestConfigSO->chestConfigs)
        if (config.chestType == type) return &config;
    return nullptr;
}

namespace {

// A timer past this is a typo in a balance document; without the clamp 1e30 seconds would be
// cast to an integer undefined (it wrote the year -19744).
constexpr float kMaxSecondForOpen = 10.0f * 365 * 24 * 3600;

float ClampedTimer(float secondForOpen) {
    // NaN has to be caught first: every comparison with it is false, so std::min would hand it
    // back.
    if (std::isnan(secondForOpen)) return 0;
    return std::min(secondForOpen, kMaxSecondForOpen);
}

void WarnNoConfig(ChestType type) {
    engine::Debug::LogWarning("[ChestManager] No ChestConfig for chest " + progression::ChestTypeName(type) +
                              ": it stays in the list until its config is back");
}

}  // namespace

// Compares addresses, not contents, so two chests of the same type stay distinct and a copy of a
// record gives -1.
int32_t ChestManager::GetChestIndex(const ChestData* chestData) const {
    const auto& list = playerDataSO->userChestData;
    for (size_t i = 0; i < list.size(); ++i)
        if (&list[i] == chestData) return static_cast<int32_t>(i);
    return -1;
}

engine::ui::SpriteRef ChestManager::GetChestIcon(ChestType type) const {
    for (const ChestIcons& entry : chestIcons)
        if (entry.chestType == type) return entry.icon;
    return nullptr;
}

std::string ChestManager::GetChestName(ChestType type) const {
    for (const ChestIcons& entry : chestIcons)
        if (entry.chestType == type) return entry.name;
    return engine::i18n::Mark("OPEN CHEST");
}

ChestType ChestManager::GetChestType(float value) const {
    if (!chestConfigSO) return ChestType::NONE;
    return WeightedPick<ChestDropConfig, ChestType>(
        value, chestConfigSO->chestDropConfigs, [](const ChestDropConfig& r) { return r.chestType; }, ChestType::NONE);
}

ArmiesType ChestManager::GetArmiesByChange(float value, const std::vector<CardDropConfig>& dropConfigs) {
    return WeightedPick<CardDropConfig, ArmiesType>(
        value, dropConfigs, [](const CardDropConfig& r) { return r.armiesType; }, ArmiesType::NONE);
}

// Open uses this as the upper end of its random range, so the card weights need not add up to 1.
// Without a config the sum is 0.
float ChestManager::GetMaxSum(const ChestData& chestData) const {
    float sum = 0;
    if (const ChestConfig* config = GetChestConfig(chestData.chestType))
        for (const CardDropConfig& row : config->cardDropConfigs) sum += row.dropChange;
    return sum;
}

int32_t ChestManager::OpenNowPrice(const ChestData& chestData, const ChestConfig& config) {
    if (!chestData.IsUnlocking()) return 0;
    // From the exact time left: on whole seconds the price would jump a second early.
    const auto left = chestData.openTime() - UtcClock::Exact();
    const float minutes = static_cast<float>(left.count()) / 60000.0f;
    // For example, 90 seconds left at 3 diamonds a minute is 1.5 * 3 = 4.5, so the price is 5.
    const float price = std::ceil(minutes * config.fastOpenMinuteCost);
    if (!(price > 0)) return 0;  // NaN or a negative cost
    // As a float the int32_t maximum becomes 2147483648, so the test must be >= to keep that value
    // away from the cast, which could not hold it.
    if (price >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(price);
}

ChestData* ChestManager::Find(const ChestHandle& handle) const {
    if (handle.empty()) return nullptr;
    for (ChestData& chest : playerDataSO->userChestData)
        if (handle.Names(chest)) return &chest;
    return nullptr;
}

void ChestManager::CheckAddChest() {
    // Cleared before any early return, so a win that gives no chest does not show the chest of an
    // earlier one.
    lastAdd = ChestType::NONE;
    if (ActiveMissionData::levelId != playerDataSO->lastLevel()) return;  // only the frontier mission
    const float r = engine::Random::value();
    // Level 4 gives a chest whatever r is; level 5 needs r below 0.2. A full list or a draw
    // without a type leaves lastAdd at NONE.
    if (r < kFirstWinChestChance || playerDataSO->lastLevel() <= kAlwaysChestUpToLevel) lastAdd = AddChest();
}

// Callers have already checked for room and for a real type. Adding to the vector may move its
// records, so ChestData pointers taken earlier must not be used afterwards.
void ChestManager::Append(ChestType type) {
    playerDataSO->userChestData.push_back(ChestData{type, {}});
    progression::SaveLocal();  // before anything shows the new chest
    E_AddChest.Invoke(type);
    const std::string name = progression::ChestTypeName(type);
    services::Analytics::Instance().LogEvent("Add_cheast", "type", name);
    engine::Debug::Log("Add chest " + name);
    progression::UploadToCloud();
}

ChestType ChestManager::AddChest() {
    if (Full()) return ChestType::NONE;
    const ChestType type = GetChestType(engine::Random::value());
    if (type == ChestType::NONE) return ChestType::NONE;
    Append(type);
    return type;
}

bool ChestManager::AddChest(ChestType type) {
    if (Full() || type == ChestType::NONE || !GetChestConfig(type)) return false;
    Append(type);
    return true;
}

// A chest whose timer has run out does not count, so a ready chest left unopened does not block
// the next timer.
const ChestData* ChestManager::Unlocking() const {
    for (const ChestData& chest : playerDataSO->userChestData)
        if (chest.IsUnlocking()) return &chest;
    return nullptr;
}

void ChestManager::StartOpenChest(int32_t index) {
    if (!InList(index)) return;
    // Opening removes the chest and the next one slides into its index, so the call below starts
    // that one's timer: with A, B and C, tapping a ready A opens it and starts B. If the tapped
    // chest is still unlocking, OpenChest makes the offer and the timer call is refused.
    if (playerDataSO->userChestData[static_cast<size_t>(index)].IsStarted()) OpenChest(index);
    StartChestTimer(index);
}

progression::Check ChestManager::CanStartChestTimer(int32_t index) const {
    using progression::Check;
    if (Unlocking()) return Check::Refused(engine::i18n::Tr("Another chest is unlocking"));
    if (!InList(index)) return Check::Refused(engine::i18n::Tr("No chest there"));
    if (!GetChestConfig(playerDataSO->userChestData[static_cast<size_t>(index)].chestType))
        return Check::Refused(engine::i18n::Tr("This chest cannot be opened yet"));
    return Check::Done();
}

bool ChestManager::StartChestTimer(int32_t index) {
    if (!CanStartChestTimer(index)) {
        // The check returns only a message for the player, so the reason is worked out again for
        // the log. An index outside the list is refused silently.
        if (const ChestData* busy = Unlocking())
            engine::Debug::Log("\xD0\xA1hest is already opening: " + progression::ChestTypeName(busy->chestType));
        else if (InList(index))
            WarnNoConfig(playerDataSO->userChestData[static_cast<size_t>(index)].chestType);
        return false;
    }
    ChestData& chest = playerDataSO->userChestData[static_cast<size_t>(index)];
    // The config pointer can be used directly because the check above has just found it.
    const float secondForOpen = ClampedTimer(GetChestConfig(chest.chestType)->secondForOpen);
    // The timer starts from the exact moment of the tap; the stored moment drops the fraction.
    const auto timer = std::chrono::milliseconds(static_cast<int64_t>(static_cast<double>(secondForOpen) * 1000.0));
    // Rounding down makes the chest ready up to a second early, never late: a tap at 12:00:00.7
    // with a 60 second timer stores 12:01:00.
    chest.openTime(std::chrono::floor<std::chrono::seconds>(UtcClock::Exact() + timer));
    if (secondForOpen <= 0) {
        // No timer to wait for: the chest opens on the tap itself.
        Open(index);
        // Open does its own saving and reporting, so E_StartOpenChest is not raised for a chest
        // without a wait. The chest reference is no longer valid here.
        return true;
    }
    progression::SaveLocal();
    progression::UploadToCloud();
    E_StartOpenChest.Invoke();
    return true;
}

progression::Check ChestManager::CanOpenChest(int32_t index) const {
    using progression::Check;
    if (!InList(index)) return Check::Refused(engine::i18n::Tr("No chest there"));
    const ChestData& chest = playerDataSO->userChestData[static_cast<size_t>(index)];
    if (UtcClock::Exact() < chest.openTime()) return Check::Refused(engine::i18n::Tr("The chest is still unlocking"));
    if (!GetChestConfig(chest.chestType)) return Check::Refused(engine::i18n::Tr("This chest cannot be opened yet"));
    return Check::Done();
}

void ChestManager::OpenChest(int32_t index) {
    if (!InList(index)) return;
    const ChestData& chest = playerDataSO->userChestData[static_cast<size_t>(index)];
    // Tests the time itself instead of calling CanOpenChest, because a chest that is still
    // unlocking leads to the offer and not to a plain refusal.
    if (UtcClock::Exact() < chest.openTime()) {
        // Calling an empty std::function throws, so each screen callback is tested before use.
        if (screens.offerOpenNow) screens.offerOpenNow(chest);  // the open-now offer
        return;
    }
    Open(index);
}

// Expects an index inside the list; the callers have checked it.
void ChestManager::Open(int32_t index) {
    // A copy, because the record is erased below while its type is still needed for the event and
    // the analytics.
    const ChestData chest = playerDataSO->userChestData[static_cast<size_t>(index)];
    // Without its config the chest would open empty and vanish: it waits for the config.
    const ChestConfig* found = GetChestConfig(chest.chestType);
    if (!found) {
        WarnNoConfig(chest.chestType);
        return;
    }
    const ChestConfig& config = *found;

    int32_t d = 0;
    if (config.diamondDropChange > 0 && config.maxDiamond > 0 && engine::Random::value() < config.diamondDropChange) {
        d = engine::Random::Range(config.minDiamond, config.maxDiamond);
        if (d >= 1) playerDataSO->diamonds(playerDataSO->diamonds() + d);
    }

    std::vector<CardData> cards;
    int32_t g = 0;
    for (const CardDropConfig& row : config.cardDropConfigs) {
        // Rows without a guaranteed count add nothing here but still take part in the random draws
        // below.
        if (row.minCount < 1) continue;
        cards.push_back(CardData{row.armiesType, row.minCount, 0});
        g += row.minCount;
    }
    // Random draws fill the gap up to maxCards: guaranteed counts of 3 and 1 with maxCards 6 leave
    // two draws. Guaranteed cards are not cut when they already reach maxCards.
    if (g < config.maxCards) {
        const float maxSum = GetMaxSum(chest);
        for (int32_t k = 0; k < config.maxCards - g; ++k) {
            const ArmiesType kind = GetArmiesByChange(engine::Random::Range(0.0f, maxSum), config.cardDropConfigs);
            // A draw that hits no row is not repeated, so the chest may hold fewer cards than
            // maxCards.
            if (kind == ArmiesType::NONE) continue;
            // Joins a drawn card to the entry of its kind, so the reward lists it with a count
            // instead of as another entry.
            auto it = std::find_if(cards.begin(), cards.end(), [&](const CardData& c) { return c.armiesType == kind; });
            if (it != cards.end()) ++it->cardsCount;
            else cards.push_back(CardData{kind, 1, 0});
        }
    }

    // Kinds the player already owns grow in count; new kinds are appended as their own entries.
    for (const CardData& card : cards) {
        auto& owned = playerDataSO->userCardData;
        auto it = std::find_if(owned.begin(), owned.end(), [&](const CardData& c) { return c.armiesType == card.armiesType; });
        if (it != owned.end()) it->cardsCount += card.cardsCount;
        else owned.push_back(card);
    }

    // Erased after the reward is added and before the save, so one save holds both; a save in
    // between could keep the reward and the chest together.
    playerDataSO->userChestData.erase(playerDataSO->userChestData.begin() + index);
    // The reward shows once the opened chest is on disk, so a game killed at once keeps it.
    const ChestType openedType = chest.chestType;
    // The callback holds copies because it may run after this method has returned. It ignores the
    // save's result, so the reward is shown either way.
    progression::SaveLocal([openedType, cards, d](bool) { E_OpenChest.Invoke(openedType, cards, d); });

    const std::string name = progression::ChestTypeName(chest.chestType);
    // The reward is already granted, so a failure in analytics or upload is logged and goes no
    // further; StartOpenChest can still go on to the next timer.
    try {
        services::Analytics::Instance().LogEvent("Open_chest", "type", name);
        engine::Debug::Log("Open chest " + name);
        progression::UploadToCloud();
    } catch (const std::exception&) {
        engine::Debug::LogError("OpenChest send analytic or save to cloud ERROR!!!");
    }
}

progression::Check ChestManager::CanFastOpenChest(const ChestData* chestData, int32_t openCost) const {
    using progression::Check;
    // The address is looked up in the list before the record is read, so a pointer that matches no
    // current chest is refused without being dereferenced.
    if (!chestData || GetChestIndex(chestData) < 0) return Check::Refused(engine::i18n::Tr("No chest there"));
    // A chest whose timer has not started has no ready moment to move (the offer is only made
    // for unlocking chests).
    if (!chestData->IsStarted()) return Check::Refused(engine::i18n::Tr("Start the chest's timer first"));
    return Check::Diamonds(playerDataSO->diamonds(), openCost);
}

void ChestManager::FastOpenChest(ChestData* chestData, int32_t openCost) {
    if (!CanFastOpenChest(chestData, openCost)) return;
    const int32_t index = GetChestIndex(chestData);
    // Moves the ready moment into the past so that OpenChest takes its normal path: a chest with
    // two hours left counts as ready about 180 days ago. The price is taken before that call, so
    // the save made on opening stores payment and reward together.
    chestData->openTime(chestData->openTime() - kFastOpenShift);
    playerDataSO->diamonds(playerDataSO->diamonds() - openCost);
    if (screens.closeOpenNowOffer) screens.closeOpenNowOffer();
    OpenChest(index);
}

progression::Check ChestManager::CanSubstractOpenChestTime(const ChestData* chestData) const {
    using progression::Check;
    if (!chestData || GetChestIndex(chestData) < 0) return Check::Refused(engine::i18n::Tr("No chest there"));
    if (!chestData->IsStarted()) return Check::Refused(engine::i18n::Tr("Start the chest's timer first"));
    return Check::Done();
}

void ChestManager::SubstractOpenChestTime(ChestData* chestData, int32_t minute) {
    if (!CanSubstractOpenChestTime(chestData)) return;
    // A ready moment of 15:00 less 30 minutes becomes 14:30. If that has already passed, the chest
    // is ready but not opened here; that takes another tap.
    chestData->openTime(chestData->openTime() - std::chrono::minutes(minute));
    progression::SaveLocal();  // the video's time off, before the list shows it
    if (screens.refreshChestList) screens.refreshChestList();
    if (screens.closeOpenNowOffer) screens.closeOpenNowOffer();
}
