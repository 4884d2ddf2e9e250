/*
 * Turns the engine's log events into stored entries, and the entries into rows. HandleLog stores
 * and counts an entry, AddRow decides whether it gets a row, and the recycling list calls back
 * into Bind to fill the row objects it has. Rows and rowOfStack_ refer to items and slots by
 * index, so removing or reordering entries has to be followed by FillLog, which rebuilds both.
 */
#include "tools/console/LogController.h"

#include "engine/core/StaticReset.h"

using engine::LogType;

namespace {
bool IsErrorKind(LogType t) { return t == LogType::Error || t == LogType::Assert || t == LogType::Exception; }
}  // namespace

void LogController::Awake() {
    instance = this;
    ClearLog();
}

void LogController::OnEnable() {
    // Removing first keeps one subscription however often this runs; a second would store and
    // count every message twice.
    engine::Debug::E_LogMessage.Remove(this, &LogController::HandleLog);
    engine::Debug::E_LogMessage.Add(this, &LogController::HandleLog);
}

void LogController::OnDisable() { engine::Debug::E_LogMessage.Remove(this, &LogController::HandleLog); }

void LogController::OnDestroy() {
    // Another controller may have taken over instance in its Awake, so only the current holder
    // clears it.
    if (instance == this) instance = nullptr;
}

engine::ui::RecyclingList* LogController::List() {
    if (engine::ui::RecyclingList* l = list_.get()) return l;
    engine::GameObject* content = logContent.get();
    if (!content) return nullptr;
    auto* l = content->GetComponent<engine::ui::RecyclingList>();
    if (!l) l = content->AddComponent<engine::ui::RecyclingList>();
    l->rowHeight = rowHeight;
    // The list belongs to logContent's object, so the callbacks hold a Ref and check it instead of
    // keeping a bare this.
    l->makeRow = [self = engine::Ref<LogController>(this)](engine::GameObject*) -> engine::GameObject* {
        LogController* log = self.get();
        LogSlot* slot = log ? log->GetSlot(LogItem{}) : nullptr;
        return slot ? slot->gameObject() : nullptr;
    };
    l->bindRow = [self = engine::Ref<LogController>(this)](engine::GameObject* row, size_t index) {
        if (const LogController* log = self.get()) log->Bind(row, index);
    };
    list_ = l;
    return l;
}

void LogController::HandleLog(const std::string& logString, const std::string& stackTrace, LogType type) {
    items.push_back(LogItem{logString, logString + "\n\n" + stackTrace, type});
    if (type == LogType::Log) {
        ++logCount_;
    } else if (type == LogType::Warning) {
        ++warningCount_;
    } else if (IsErrorKind(type)) {
        ++errorCount_;
    }
    AddMessage(items.back());
    UpdateCount();
    // Raised last, so listeners find the entry stored and the rows and counters up to date.
    E_MesageResive.Invoke();
}

bool LogController::Shows(LogType type) const {
    if (type == LogType::Warning) return showWarningType_;
    if (type == LogType::Log) return showLogType_;
    if (IsErrorKind(type)) return showErrorType_;
    return false;
}

size_t LogController::AddRow(size_t item) {
    const LogItem& entry = items[item];
    if (colapse_) {
        // With collapse on, a stack that already has a row only raises that row's count: three
        // equal entries leave one Row with count 3, still pointing at the first of them.
        if (auto it = rowOfStack_.find(entry.stack); it != rowOfStack_.end()) {
            ++slots[it->second].count;
            return it->second;
        }
    }
    if (!Shows(entry.type)) return kNoRow;
    // The size before the push is the index the new row is about to get.
    if (colapse_) rowOfStack_.emplace(entry.stack, slots.size());
    slots.push_back(Row{item, 1});
    return slots.size() - 1;
}

void LogController::AddMessage(const LogItem& item) {
    // The entry's place in items: the newest in the usual case.
    size_t index = items.size();
    // Matches by address, not content, so equal entries are told apart and a copy from outside
    // items adds nothing.
    for (size_t i = items.size(); i-- > 0;)
        if (&items[i] == &item) {
            index = i;
            break;
        }
    if (index == items.size()) return;
    // The row count before and after tells the outcomes apart: 7 to 8 gives the list a new length,
    // 7 to 7 refreshes one row.
    const size_t shown = slots.size();
    const size_t row = AddRow(index);
    engine::ui::RecyclingList* list = List();
    if (!list || row == kNoRow) return;
    if (slots.size() != shown) {
        list->SetCount(slots.size());
    } else {
        list->RefreshRow(row);  // a collapsed row counted one more
    }
}

LogSlot* LogController::GetSlot(const LogItem& /*item*/) {
    engine::GameObject* content = logContent.get();
    if (!content || !slotPrefab) return nullptr;
    return slotPrefab(content);
}

LogSlot* LogController::SlotAt(size_t row) const {
    const engine::ui::RecyclingList* list = list_.get();
    engine::GameObject* go = list ? list->RowObject(row) : nullptr;
    return go ? go->GetComponent<LogSlot>() : nullptr;
}

void LogController::Bind(engine::GameObject* row, size_t index) const {
    LogSlot* slot = row->GetComponent<LogSlot>();
    if (!slot || index >= slots.size()) return;
    const Row& shown = slots[index];
    const LogItem& item = items[shown.item];
    slot->SetData(item.output, item.stack, item.type);
    // Has to follow SetData, which sets the count back to 1.
    slot->SetCount(shown.count);
    if (slotShown) slotShown(slot, index);
}

void LogController::ClearLog() {
    if (engine::ui::Text* t = traceText.get()) t->text.clear();
    slots.clear();
    rowOfStack_.clear();
    if (engine::ui::RecyclingList* list = List()) list->SetCount(0);
}

// Replays the entries through AddRow under the current filters. With collapse off and warnings
// hidden, a log, a warning and a log give two rows, for items 0 and 2.
void LogController::FillLog() {
    ClearLog();
    for (size_t i = 0; i < items.size(); ++i) AddRow(i);
    if (engine::ui::RecyclingList* list = List()) list->SetCount(slots.size());
    UpdateCount();
}

void LogController::Open() { FillLog(); }

void LogController::FilterClick(LogType type) {
    if (type == LogType::Log) {
        showLogType_ = !showLogType_;
    } else if (type == LogType::Warning) {
        showWarningType_ = !showWarningType_;
    } else if (type == LogType::Error) {
        showErrorType_ = !showErrorType_;
    }
    FillLog();
}

// Assert and Exception report false here, although Shows passes them under the error filter.
bool LogController::GetFilterState(LogType type) const {
    if (type == LogType::Log) return showLogType_;
    if (type == LogType::Warning) return showWarningType_;
    if (type == LogType::Error) return showErrorType_;
    return false;
}

void LogController::ColapseClick() {
    colapse_ = !colapse_;
    FillLog();
}

void LogController::ClearClick() {
    // The entries go first, since FillLog rebuilds the rows from whatever items still holds; it
    // also writes the zeroed counters to their labels.
    items.clear();
    logCount_ = warningCount_ = errorCount_ = 0;
    FillLog();
}

void LogController::ShowTrace(const std::string& trace) {
    if (engine::ui::Text* t = traceText.get()) t->text = trace;
}

int LogController::CountByType(LogType type) const {
    if (type == LogType::Log) return logCount_;
    if (type == LogType::Warning) return warningCount_;
    if (IsErrorKind(type)) return errorCount_;
    return 0;
}

void LogController::UpdateCount() {
    if (engine::ui::Text* t = LogCountText.get()) t->text = std::to_string(logCount_);
    if (engine::ui::Text* t = WarningCountText.get()) t->text = std::to_string(warningCount_);
    if (engine::ui::Text* t = ErrorCountText.get()) t->text = std::to_string(errorCount_);
}

static const engine::StaticReset resetStatics("LogController", [] {
    LogController::instance = nullptr;
    LogController::E_MesageResive.Clear();
});
