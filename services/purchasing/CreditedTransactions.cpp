/*
 * Keeps the credited ids in a set in memory and rewrites the complete file for each new one. The
 * disk comes first and the set second, so an id counts as credited only once it has been written.
 * A credit still under way lives in a separate two-line file, which BeginCredit writes, Pending
 * reads and EndCredit removes; none of these touches the set.
 */
#include "services/purchasing/CreditedTransactions.h"

#include <cstdio>
#include <sstream>

#include "engine/core/Debug.h"
#include "services/common/Files.h"
#include "services/common/ServiceSettings.h"

namespace services {

CreditedTransactions::CreditedTransactions() : CreditedTransactions(JoinPath(DataFolder(), kFileName)) {}

CreditedTransactions::CreditedTransactions(std::string path) : path_(std::move(path)) {
    if (const auto text = ReadWholeFile(path_)) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) ids_.insert(line);
    }
}

bool CreditedTransactions::Record(const std::string& transactionId) {
    // An id holding a newline would load back as two ids at the next start.
    if (transactionId.empty() || transactionId.find('\n') != std::string::npos || Contains(transactionId)) return false;
    std::string text;
    {
        std::lock_guard lock(mutex_);
        for (const auto& id : ids_) text += id + "\n";
    }
    text += transactionId + "\n";
    std::string error;
    // On failure the set stays as it was, so the same id can be recorded later.
    if (!WriteFileAtomic(path_, text, &error)) {
        engine::Debug::LogError("[Purchasing] " + error);
        return false;
    }
    std::lock_guard lock(mutex_);
    ids_.insert(transactionId);
    return true;
}

bool CreditedTransactions::BeginCredit(const std::string& transactionId, const std::string& token) {
    if (transactionId.find('\n') != std::string::npos || token.find('\n') != std::string::npos) return false;
    std::string error;
    if (!WriteFileAtomic(path_ + ".pending", transactionId + "\n" + token + "\n", &error)) {
        engine::Debug::LogError("[Purchasing] " + error);
        return false;
    }
    return true;
}

std::optional<CreditedTransactions::PendingCredit> CreditedTransactions::Pending() const {
    const auto text = ReadWholeFile(path_ + ".pending", 4096);
    if (!text) return std::nullopt;
    std::istringstream in(*text);
    PendingCredit pending;
    // Both lines must be present and the id non-empty, while an empty token still counts.
    if (!std::getline(in, pending.transactionId) || !std::getline(in, pending.token) || pending.transactionId.empty())
        return std::nullopt;
    return pending;
}

void CreditedTransactions::EndCredit() { std::remove((path_ + ".pending").c_str()); }

}  // namespace services
