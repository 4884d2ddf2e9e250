/*
 * Fills and draws one row of the log list. SetData stores the entry and redraws the row from the
 * stored fields, and a tap hands the stored trace to the LogController, or does nothing when there
 * is none.
 */
#include "tools/console/LogSlot.h"

#include "tools/console/LogController.h"

// The fields are set first because SetMessageText and SetIcon read them, not the arguments.
void LogSlot::SetData(const std::string& output, const std::string& stackText, engine::LogType logType) {
    outputLog = output;
    stack = stackText;
    type = logType;
    SetMessageText();
    SetIcon();
    SetCount(1);
}

// Without a line break, find returns npos and substr keeps the whole text.
void LogSlot::SetMessageText() {
    // A row is one line high: the first line stands for the entry, the trace view holds all.
    if (engine::ui::Text* t = message.get()) t->text = outputLog.substr(0, outputLog.find('\n'));
}

engine::Color LogSlot::IconColor(engine::LogType logType) {
    switch (logType) {
        case engine::LogType::Warning: return engine::Color{1, 0.92f, 0.016f, 1};
        case engine::LogType::Error:
        case engine::LogType::Assert:
        case engine::LogType::Exception: return engine::Color{1, 0, 0, 1};
        default: return engine::Color::White();
    }
}

void LogSlot::SetIcon() {
    if (engine::ui::Image* i = icon.get()) i->color = IconColor(type);
}

void LogSlot::SetCount(int n) {
    count = n;
    if (engine::ui::Text* t = countText.get()) t->text = n >= 2 ? std::to_string(n) : std::string();
}

void LogSlot::ClickAction() {
    if (LogController::instance) LogController::instance->ShowTrace(stack);
}
