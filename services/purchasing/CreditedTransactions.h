#pragma once
// The transaction ids the game has credited, kept in a file in the data folder (one id per
// line, replaced atomically), so a receipt offered twice (a restore, a replay) is credited
// once. Main thread only.

#include <set>
#include <string>

namespace services {

class CreditedTransactions {
public:
    static constexpr const char* kFileName = "credited_transactions.txt";

    // The file in the data folder, or `path`.
    CreditedTransactions();
    explicit CreditedTransactions(std::string path);

    bool Contains(const std::string& transactionId) const { return ids_.count(transactionId) > 0; }
    // Records the id; false when it was credited already (or is empty) or cannot be saved, in
    // which case nothing must be credited.
    bool Record(const std::string& transactionId);
    size_t size() const { return ids_.size(); }

private:
    std::string path_;
    std::set<std::string> ids_;
};

}  // namespace services
