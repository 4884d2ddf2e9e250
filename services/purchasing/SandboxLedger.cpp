/*
 * Keeps a list of transactions in memory and mirrors it to one JSON file. The constructor reads
 * the file once; after that the memory copy leads, and each change rewrites the whole file.
 * Entries are added and marked finished but not removed.
 */
#include "services/purchasing/SandboxLedger.h"

#include "engine/core/Debug.h"
#include "engine/json/Tree.h"
#include "services/common/Files.h"

namespace services {

using engine::json::Json;

SandboxLedger::SandboxLedger(std::string path) : path_(std::move(path)) {
    const auto text = ReadWholeFile(path_);
    if (!text) return;
    try {
        const Json tree = engine::json::Parse(*text);
        for (const Json& e : tree.at("transactions")) {
            entries_.push_back({e.at("transactionId").get<std::string>(), e.at("productId").get<std::string>(),
                                e.at("receipt").get<std::string>(), e.at("finished").get<bool>()});
        }
    } catch (const std::exception& e) {
        // Drops the entries read before the fault too: if the third record lacks its receipt, the
        // first two go as well. The file itself stays as it is until the next Save.
        entries_.clear();
        engine::Debug::LogWarning("[Purchasing] " + path_ + " does not read (" + e.what() + "); starting a new ledger");
    }
}

void SandboxLedger::Add(LedgerEntry entry) {
    entries_.push_back(std::move(entry));
    Save();
}

// Finishing a transaction twice also gives true, but only the first time writes the file.
bool SandboxLedger::Finish(const std::string& transactionId) {
    for (auto& e : entries_)
        if (e.transactionId == transactionId) {
            if (!e.finished) {
                e.finished = true;
                Save();
            }
            return true;
        }
    return false;
}

void SandboxLedger::Save() const {
    Json list = Json::array();
    for (const auto& e : entries_)
        list.push_back(Json::object({{"transactionId", e.transactionId},
                                     {"productId", e.productId},
                                     {"receipt", e.receipt},
                                     {"finished", e.finished}}));
    std::string error;
    // A failed write is only logged. The change stays in memory, and the next successful Save
    // carries it to disk.
    if (!WriteFileAtomic(path_, engine::json::Dump(Json::object({{"transactions", list}}), true), &error))
        engine::Debug::LogError("[Purchasing] " + error);
}

}  // namespace services
