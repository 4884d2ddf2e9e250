/*
 * Displays one line at a time and hides it with a delayed routine. Show records the line before
 * looking for an instance, so Last works without a toast on screen. Display and Dismiss share
 * `hide_`, the pending hide.
 */
#include "ui/Toast.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Text.h"
#include "ui/PanelMotion.h"

Toast* Toast::instance = nullptr;

namespace {
std::string& LastLine() {
    static std::string line;
    return line;
}
}  // namespace

void Toast::Show(const std::string& line) {
    LastLine() = line;
    if (instance) instance->Display(line);
}

void Toast::Dismiss() {
    if (!instance) return;
    // A hide left pending could cut short a line shown after this one.
    if (instance->hide_) instance->StopRoutine(instance->hide_);
    PanelMotion::SetShown(instance->gameObject(), false);
}

const std::string& Toast::Last() { return LastLine(); }

void Toast::Awake() {
    if (!instance) instance = this;
    gameObject()->SetActive(false);
}

void Toast::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Toast::Display(const std::string& line) {
    if (text) text->text = line;
    PanelMotion::SetShown(gameObject(), true);
    // Restarting the countdown gives the new line its full time.
    if (hide_) StopRoutine(hide_);
    // The routine holds a Ref and tests it, in case the object is gone when the delay ends.
    engine::Ref<engine::GameObject> self(gameObject());
    hide_ = Invoke(
        [self] {
            if (self) PanelMotion::SetShown(self.get(), false);
        },
        kShownSeconds);
}

static const engine::StaticReset resetStatics("Toast", [] {
    Toast::instance = nullptr;
    LastLine().clear();
});
