#pragma once
// The console's log list. It keeps every entry of the engine's log since it woke, and shows
// them as rows, filtered by type (log; warning; error, assert and exception together) and,
// with `colapse` on, with equal entries (same message and trace) in one row with a count.
// The counters count every entry received, whatever the filters. A tapped row's trace goes
// to the trace view.
//
// It lives on the console's kept object, so it hears the log while the console is closed.
// Rows are made only while the list is on screen: a closed list just keeps the entries and is
// rebuilt from them when it shows again, so a long session costs nothing until looked at.
// Rows are placed one under another by the list itself, a fixed height each, and the list's
// scroll view draws only those in view; thousands of rows stay cheap.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "tools/console/LogSlot.h"

class LogController : public engine::Component {
public:
    struct LogItem {
        std::string output;
        std::string stack;  // the message, two line breaks and the trace
        engine::LogType type = engine::LogType::Log;
    };

    static inline LogController* instance = nullptr;
    // Raised after each new entry.
    static inline engine::Event<> E_MesageResive;

    engine::Ref<engine::GameObject> logContent;  // the rows' parent: the list's scroll content
    engine::Ref<engine::ui::Text> traceText;
    engine::Ref<engine::ui::Text> LogCountText;
    engine::Ref<engine::ui::Text> WarningCountText;
    engine::Ref<engine::ui::Text> ErrorCountText;
    // The row template: builds a row under the parent and returns its LogSlot.
    std::function<LogSlot*(engine::GameObject* parent)> slotPrefab;
    float rowHeight = 96;  // canvas units

    std::vector<LogItem> items;
    std::vector<engine::Ref<LogSlot>> slots;

    bool showLogType() const { return showLogType_; }
    void showLogType(bool on) { showLogType_ = on; }
    bool showWarningType() const { return showWarningType_; }
    void showWarningType(bool on) { showWarningType_ = on; }
    bool showErrorType() const { return showErrorType_; }
    void showErrorType(bool on) { showErrorType_ = on; }
    bool colapse() const { return colapse_; }
    void colapse(bool on) { colapse_ = on; }

    void Open();
    // Flips the filter of a type (error stands for error, assert and exception), then refills.
    void FilterClick(engine::LogType type);
    bool GetFilterState(engine::LogType type) const;
    void ColapseClick();
    // Forgets every entry.
    void ClearClick();
    // Rebuilds the rows from the entries.
    void FillLog();
    void ShowTrace(const std::string& trace);
    void UpdateCount();
    // Entries received of a type; error counts error, assert and exception together.
    int CountByType(engine::LogType type) const;
    // Empties the trace view and removes every row at once.
    void ClearLog();
    void AddMessage(const LogItem& item);
    // A new row for the item (none when the list has no content or template).
    LogSlot* GetSlot(const LogItem& item);
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool Shows(engine::LogType type) const;
    bool OnScreen() const;
    void SizeContent();

    bool showLogType_ = true;
    bool showWarningType_ = true;
    bool showErrorType_ = true;
    bool colapse_ = false;
    bool stale_ = false;  // entries arrived while the list was off screen
    int logCount_ = 0, warningCount_ = 0, errorCount_ = 0;
    std::unordered_map<std::string, size_t> rowOfStack_;  // collapse: a stack's row in slots
};
