#include "tools/console/DebugLoggerInstance.h"

#include "tools/console/DebugLogger.h"

namespace Quarn::Utils::Components::Debug {

void DebugLoggerInstance::Init() {
    DebugLogger::label = _label;
    DebugLogger::Init();
    if (engine::ui::Text* shown = _label.get()) shown->text = DebugLogger::ShownText();
}

void DebugLoggerInstance::Start() {
    if (!removed()) Init();
}

void DebugLoggerInstance::OnDestroy() {
    // The logger keeps accumulating; it just has nowhere to show the text any more.
    if (DebugLogger::label.get() == _label.get()) DebugLogger::label = {};
}

}  // namespace Quarn::Utils::Components::Debug
