#pragma once
// The transaction ids the game has credited, kept in a file in the data folder (one id per
// line, replaced atomically), so a receipt offered twice (a restore, a replay) is credited
// once. The ids may be read and recorded from different threads (a credit is recorded by the
// save writer, after its save).

#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace services {

class CreditedTransactions {
public:
    static constexpr const char* kFileName = "credited_transactions.txt";

    // The file in the data folder, or `path`.
    CreditedTransactions();
    explicit CreditedTransactions(std::string path);

    bool Contains(const std::string& transactionId) const {
        std::lock_guard lock(mutex_);
        return ids_.count(transactionId) > 0;
    }
    // Records the id; false when it was credited already (or is empty) or cannot be saved, in
    // which case nothing must be credited.
    bool Record(const std::string& transactionId);
    size_t size() const {
        std::lock_guard lock(mutex_);
        return ids_.size();
    }

    // A credit on its way to the save: the transaction and a token that tells, at the next
    // start, whether the save holding the credit reached the disk (the caller's choice: the
    // save's digest). Kept beside the file as "<file>.pending" until EndCredit, so a game that
    // stops between saving a credit and recording it can record it then instead of crediting
    // the purchase a second time. False when it cannot be written (then nothing is credited).
    struct PendingCredit {
        std::string transactionId;
        std::string token;
    };
    bool BeginCredit(const std::string& transactionId, const std::string& token);
    std::optional<PendingCredit> Pending() const;
    void EndCredit();

private:
    std::string path_;
    mutable std::mutex mutex_;
    std::set<std::string> ids_;
};

}  // namespace services
