/*
 * Shows a line for a short time on the one registered notice and remembers it as the last line,
 * even when no notice exists to display it.
 */
#include "ui/Notice.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Text.h"
#include "ui/PanelMotion.h"

Notice* Notice::instance = nullptr;

namespace {
std::string& LastLine() {
    static std::string line;
    return line;
}
}  // namespace

void Notice::Show(const std::string& line) {
    LastLine() = line;
    if (instance) instance->Display(line);
}

const std::string& Notice::Last() { return LastLine(); }

void Notice::Awake() {
    if (!instance) instance = this;
    gameObject()->SetActive(false);
}

void Notice::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Notice::Display(const std::string& line) {
    if (text) text->text = line;
    PanelMotion::SetShown(gameObject(), true);
    // The timer of the line before must go, or it would hide this one before its own time is up.
    if (hide_) StopRoutine(hide_);
    // The timer holds a Ref and tests it, since the object may be gone when it fires.
    engine::Ref<engine::GameObject> self(gameObject());
    hide_ = Invoke(
        [self] {
            if (self) PanelMotion::SetShown(self.get(), false);
        },
        kShownSeconds);
}

static const engine::StaticReset resetStatics("Notice", [] {
    Notice::instance = nullptr;
    LastLine().clear();
});
