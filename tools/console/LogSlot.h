#pragma once
// One row of the console's log list: the message's first line, a coloured mark for its type
// and, when equal entries are collapsed into it, their count. Tapping it shows its trace.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LogSlot : public engine::Component {
public:
    std::string outputLog;
    std::string stack;
    engine::LogType type = engine::LogType::Log;
    int count = 1;
    engine::Ref<engine::ui::Text> message;
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::ui::Image> icon;

    // Stores the entry, shows it and sets the count to 1.
    void SetData(const std::string& output, const std::string& stackText, engine::LogType logType);
    void SetMessageText();
    void SetIcon();
    // The count shows from 2 on; a single entry shows none.
    void SetCount(int n);
    // The row's tap: its trace goes to the trace view.
    void ClickAction();

    // The mark's colour of a type: warning yellow, log white, error, assert and exception red.
    static engine::Color IconColor(engine::LogType logType);
};
