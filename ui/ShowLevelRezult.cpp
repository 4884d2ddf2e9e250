/*
 * Shows a mission's outcome by switching parts of the screen on and off. Callers reach it through
 * `instance`, which is set in Start, so before then there is nothing for them to call.
 */
#include "ui/ShowLevelRezult.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

ShowLevelRezult* ShowLevelRezult::instance = nullptr;
static const engine::StaticReset resetStatics("ShowLevelRezult", [] { ShowLevelRezult::instance = nullptr; });

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void ShowLevelRezult::ShowRezult(bool victory, int gemCount) {
    Show(canvas, true);
    const bool gems = gemCount > 0;
    Show(gemZone, gems);
    Show(gemSmallReward, gems);
    // A gemCount of 5 writes "+5" to both labels; 0 or less leaves their old text behind the
    // hidden blocks.
    if (gems) {
        if (gemText) gemText->text = "+" + std::to_string(gemCount);
        if (gemSmallText) gemSmallText->text = "+" + std::to_string(gemCount);
    }
    Show(victoryTitle, victory);
    Show(defeatTitle, !victory);
}

void ShowLevelRezult::Start() { instance = this; }

void ShowLevelRezult::OnDestroy() {
    if (instance == this) instance = nullptr;
}
