/*
 * Turns engine log messages into rich text appended to one static string and shows its tail on the
 * label. Init subscribes LogCallback, which compares each message with the previous one and adds
 * either a "+" or a new coloured block. The text keeps growing when there is no label.
 */
#include "tools/console/DebugLogger.h"

#include "engine/core/StaticReset.h"

#include <string_view>

namespace Quarn::Utils::Components::Debug {

namespace {

bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && std::string_view(s).substr(s.size() - end.size()) == end;
}

const char* OpeningTag(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error: return "<color=red>";
        case engine::LogType::Assert: return "<color=blue>";
        case engine::LogType::Warning: return "<color=yellow>";
        case engine::LogType::Exception: return "<color=brown>";
        default: return "<color=white>";
    }
}

}  // namespace

void DebugLogger::Init() {
    if (initilized) return;
    engine::Debug::E_LogMessage.Add(&DebugLogger::LogCallback);
    initilized = true;
}

void DebugLogger::LogCallback(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    // Plain log lines count as repeats whatever their stack trace; for other types the trace must
    // match too, so the same warning from two call sites gets two blocks.
    const bool repeat = condition == prevCondition && type == prevLogType &&
                        (type == engine::LogType::Log || stackTrace == prevStackTrace);
    if (repeat) {
        // The first repeat starts a new row and later ones extend it: three equal messages give
        // the block, then "++".
        text += EndsWith(text, "\n") || EndsWith(text, "+") ? "+" : "\n+";
    } else {
        // Separates blocks with a blank line. The first block gets the two newlines as well, since
        // empty text does not end in one.
        if (!EndsWith(text, "\n")) {
            text += "\n\n";
        } else if (!EndsWith(text, "\n\n")) {
            text += "\n";
        }
        prevCondition = condition;
        prevStackTrace = stackTrace;
        prevLogType = type;
        text += OpeningTag(type);
        text += condition;
        text += "</color>";
        if (type != engine::LogType::Log) {
            text += "\n<color=white>";
            size_t start = 0;
            while (true) {
                // The trace "a\nb" becomes two lines, each indented by three spaces; an empty
                // trace still gives one line of just the indent.
                const size_t end = stackTrace.find('\n', start);
                text += "   ";
                text += stackTrace.substr(start, end == std::string::npos ? std::string::npos : end - start);
                text += "\n";
                if (end == std::string::npos) break;
                start = end + 1;
            }
            text += "</color>";
        }
    }
    if (engine::ui::Text* shown = label.get()) shown->text = ShownText();
}

std::string DebugLogger::ShownText() {
    if (text.size() <= kShownTail) return text;
    // Cut at a line start, so no colour tag is split; a tag opened before the cut and closed
    // after it shows as plain text, which a debug view can live with.
    size_t from = text.size() - kShownTail;
    const size_t line = text.find('\n', from);
    // Skips the whole run of newlines, so the shown text starts with a character and not a blank
    // line. If the tail has no newline, the cut stays inside the line.
    if (line != std::string::npos) from = text.find_first_not_of('\n', line);
    if (from == std::string::npos) return {};
    return text.substr(from);
}

void DebugLogger::ResetForTests() {
    // Must run before the flag is cleared, or the next Init would add the callback on top of this
    // one.
    if (initilized) engine::Debug::E_LogMessage.Remove(&DebugLogger::LogCallback);
    prevCondition.clear();
    prevStackTrace.clear();
    prevLogType = engine::LogType::Assert;
    text.clear();
    initilized = false;
    label = {};
}

}  // namespace Quarn::Utils::Components::Debug

static const engine::StaticReset resetStatics("DebugLogger", [] { Quarn::Utils::Components::Debug::DebugLogger::ResetForTests(); });
