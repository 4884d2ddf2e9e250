#include "tools/console/DebugLoggerInstance.h"

#include "tools/console/DebugLogger.h"

namespace Quarn::Utils::Components::Debug {

void DebugLoggerInstance::Init() {
    // A removed log stays removed, whoever calls Init (a chain of initialisers in its first frame).
    if (removed()) return;
    DebugLogger::label = _label;
    DebugLogger::Init();
    if (engine::ui::Text* shown = _label.get()) shown->text = DebugLogger::ShownText();
}

void DebugLoggerInstance::Start() { Init(); }

void DebugLoggerInstance::OnDestroy() {
    // The logger keeps accumulating; it just has nowhere to show the text any more.
    if (DebugLogger::label.get() == _label.get()) DebugLogger::label = {};
}

}  // namespace Quarn::Utils::Components::Debug
