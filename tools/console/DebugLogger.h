#pragma once
// The on-screen log's text: every line of the engine's log as rich text, an immediate repeat
// shown as one more "+" instead of the line again. The text grows for the whole run; the
// label shows its newest part (kShownTail bytes, cut at a line), since a label re-laid out
// from megabytes of text on every line would cost a frame each time.

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Quarn::Utils::Components::Debug {

class DebugLogger {
public:
    static inline std::string prevCondition;
    static inline std::string prevStackTrace;
    static inline engine::LogType prevLogType = engine::LogType::Assert;
    static inline std::string text;
    static inline bool initilized = false;

    // The label the text is shown on (none: the text only accumulates).
    static inline engine::Ref<engine::ui::Text> label;

    static constexpr size_t kShownTail = 16 * 1024;

    // Subscribes LogCallback to the engine's log, the first time only.
    static void Init();
    static void LogCallback(const std::string& condition, const std::string& stackTrace, engine::LogType type);

    // What the label shows: the whole text, or its last kShownTail bytes from a line start.
    static std::string ShownText();

    // The state of a new process (unsubscribed, empty).
    static void ResetForTests();
};

}  // namespace Quarn::Utils::Components::Debug
