/*
 * Keeps received log messages in items and builds the visible rows from them. With the content on
 * screen, HandleLog adds a row at once; otherwise it sets stale_, and the next Update that finds
 * the content visible rebuilds the list. Filter, collapse and clear changes go through FillLog,
 * which drops the rows and replays items through AddMessage. rowOfStack_ holds indexes into slots,
 * so the two must be cleared and filled together.
 */
#include "tools/console/LogController.h"

#include "engine/core/StaticReset.h"

#include "engine/ui/RectTransform.h"

using engine::LogType;

namespace {
// These three types share one counter and one filter flag.
bool IsErrorKind(LogType t) { return t == LogType::Error || t == LogType::Assert || t == LogType::Exception; }
}  // namespace

void LogController::Awake() {
    instance = this;
    ClearLog();
}

void LogController::OnEnable() {
    // Removing first keeps a single subscription; a second one would list and count each message
    // twice.
    engine::Debug::E_LogMessage.Remove(this, &LogController::HandleLog);
    engine::Debug::E_LogMessage.Add(this, &LogController::HandleLog);
}

void LogController::OnDisable() { engine::Debug::E_LogMessage.Remove(this, &LogController::HandleLog); }

void LogController::OnDestroy() {
    // A controller that woke later may have taken over instance; it stays registered.
    if (instance == this) instance = nullptr;
}

void LogController::Update() {
    if (stale_ && OnScreen()) FillLog();
}

bool LogController::OnScreen() const {
    const engine::GameObject* content = logContent.get();
    return content && content->activeInHierarchy();
}

void LogController::HandleLog(const std::string& logString, const std::string& stackTrace, LogType type) {
    // The message is joined to the trace, so the stack text used as the collapse key differs when
    // either of them differs.
    LogItem item{logString, logString + "\n\n" + stackTrace, type};
    items.push_back(item);
    // Counts cover messages that a filter hides or collapsing merges, so they can exceed the
    // number of rows.
    if (type == LogType::Log) {
        ++logCount_;
    } else if (type == LogType::Warning) {
        ++warningCount_;
    } else if (IsErrorKind(type)) {
        ++errorCount_;
    }
    // If stale_ is still set from an earlier hidden message, the row added here is replaced when
    // Update rebuilds the list.
    if (OnScreen()) {
        AddMessage(items.back());
    } else {
        stale_ = true;
    }
    UpdateCount();
    E_MesageResive.Invoke();
}

bool LogController::Shows(LogType type) const {
    if (type == LogType::Warning) return showWarningType_;
    if (type == LogType::Log) return showLogType_;
    if (IsErrorKind(type)) return showErrorType_;
    return false;
}

void LogController::AddMessage(const LogItem& item) {
    if (colapse_) {
        // Only rows that passed the filter are in the map, and a filter change rebuilds it, so a
        // hit needs no further filter check. Three equal messages give one row whose count is
        // raised twice.
        if (auto it = rowOfStack_.find(item.stack); it != rowOfStack_.end()) {
            if (LogSlot* row = slots[it->second].get()) {
                row->SetCount(row->count + 1);
                return;
            }
        }
    }
    if (!Shows(item.type)) return;
    LogSlot* row = GetSlot(item);
    if (!row) return;
    if (auto* rt = engine::ui::RectTransform::Of(row->gameObject())) {
        rt->SetAnchors({0, 0}, {1, 0});
        rt->pivot = {0.5f, 0};
        // slots does not hold this row yet, so its size is the number of earlier rows: the third
        // row sits at 2 * rowHeight.
        rt->anchoredPosition = {0, rowHeight * static_cast<float>(slots.size())};
        rt->sizeDelta = {0, rowHeight};
    }
    // The index is taken before slots grows. With collapsing off, equal messages get rows of their
    // own, and emplace keeps the entry of the first.
    rowOfStack_.emplace(item.stack, slots.size());
    slots.emplace_back(row);
    row->SetData(item.output, item.stack, item.type);
    SizeContent();
}

LogSlot* LogController::GetSlot(const LogItem& /*item*/) {
    engine::GameObject* content = logContent.get();
    // Without a content object or a row factory no row is made, but the message stays in items and
    // is counted.
    if (!content || !slotPrefab) return nullptr;
    return slotPrefab(content);
}

void LogController::SizeContent() {
    engine::GameObject* content = logContent.get();
    auto* rt = content ? engine::ui::RectTransform::Of(content) : nullptr;
    if (!rt) return;
    rt->SetAnchors({0, 0}, {1, 0});
    rt->pivot = {0.5f, 0};
    // The content is exactly as tall as its rows, so an empty list has height 0.
    rt->sizeDelta = {0, rowHeight * static_cast<float>(slots.size())};
}

void LogController::ClearLog() {
    if (engine::ui::Text* t = traceText.get()) t->text.clear();
    slots.clear();
    rowOfStack_.clear();
    // Destroyed at once, because FillLog puts new rows under the same content right after this.
    if (engine::GameObject* content = logContent.get())
        for (engine::GameObject* child : content->children()) engine::GameObject::DestroyImmediate(child);
    SizeContent();
}

void LogController::FillLog() {
    ClearLog();
    stale_ = false;
    for (const LogItem& item : items) AddMessage(item);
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
    // Assert and Exception flip nothing above, as the error filter answers to Error alone; the
    // list is rebuilt all the same.
    FillLog();
}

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
    items.clear();
    // Zeroed before FillLog, which then has nothing to replay and writes the zeros to the labels.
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
