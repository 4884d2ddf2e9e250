#pragma once
// The sandbox store's own record of its transactions ("sandbox_store.json" in the data folder):
// every confirmed purchase with its receipt, and whether the game has finished it. Unfinished
// purchases are offered again at start-up and on restore, as a real store does after a crash
// between payment and credit. Main thread only.

#include <string>
#include <vector>

namespace services {

struct LedgerEntry {
    std::string transactionId;
    std::string productId;
    std::string receipt;
    bool finished = false;
};

class SandboxLedger {
public:
    static constexpr const char* kFileName = "sandbox_store.json";

    explicit SandboxLedger(std::string path);

    const std::vector<LedgerEntry>& entries() const { return entries_; }
    void Add(LedgerEntry entry);
    // Marks the transaction finished; false when there is no such transaction.
    bool Finish(const std::string& transactionId);

private:
    void Save() const;

    std::string path_;
    std::vector<LedgerEntry> entries_;
};

}  // namespace services
