#pragma once
// The console's log list. It keeps every entry of the engine's log since it woke, and shows
// them as rows, filtered by type (log; warning; error, assert and exception together) and,
// with `colapse` on, with equal entries (same message and trace) in one row with a count.
// The counters count every entry received, whatever the filters. A tapped row's trace goes
// to the trace view.
//
// It lives on the console's kept object, so it hears the log while the console is closed.
// The rows shown are plain data (`slots`: an entry and how many equal ones it stands for);
// only the rows in view exist as objects, made from the template by a recycling list on
// `logContent` and handed other rows as the list scrolls. A long game costs a screenful of
// row objects while the list is open, and none until it first shows.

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
#include "engine/ui/RecyclingList.h"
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
    // Called after a row object takes row `row` (a row object shows many rows in turn): the
    // look that depends on the place, such as alternating backgrounds.
    std::function<void(LogSlot* slot, size_t row)> slotShown;
    float rowHeight = 96;  // canvas units

    // A row shown: the entry (an index into items) and, with collapse on, its count.
    struct Row {
        size_t item = 0;
        int count = 1;
    };

    std::vector<LogItem> items;
    std::vector<Row> slots;  // the rows shown, top to bottom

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
    // Empties the trace view and forgets every row at once.
    void ClearLog();
    // Adds the item's row (or, collapsed, raises the count of its equal row); it must be one
    // of items.
    void AddMessage(const LogItem& item);
    // A new row object (none when the list has no content or template); the recycling list
    // asks for one when the view needs more rows than it has.
    LogSlot* GetSlot(const LogItem& item);
    // The object showing row `row`, while that row is in view.
    LogSlot* SlotAt(size_t row) const;
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Shows(engine::LogType type) const;
    static constexpr size_t kNoRow = static_cast<size_t>(-1);
    // Adds the item's row, or counts it on its collapsed row, without telling the list
    // (FillLog tells it once); returns the row changed, or kNoRow when the item is not shown.
    size_t AddRow(size_t item);
    void Bind(engine::GameObject* row, size_t index) const;
    engine::ui::RecyclingList* List();

    bool showLogType_ = true;
    bool showWarningType_ = true;
    bool showErrorType_ = true;
    bool colapse_ = false;
    int logCount_ = 0, warningCount_ = 0, errorCount_ = 0;
    std::unordered_map<std::string, size_t> rowOfStack_;  // collapse: a stack's row in slots
    engine::Ref<engine::ui::RecyclingList> list_;
};
