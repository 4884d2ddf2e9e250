/*
 * Loads the credited ids into a set at construction and rewrites the whole file for each new one.
 */
#include "services/purchasing/CreditedTransactions.h"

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
    // An id with a line break would be read back as two ids, so it is refused.
    if (transactionId.empty() || transactionId.find('\n') != std::string::npos || Contains(transactionId)) return false;
    std::string text;
    for (const auto& id : ids_) text += id + "\n";
    text += transactionId + "\n";
    std::string error;
    // The file is written before the set changes: after a failed write the id counts as uncredited
    // and can be offered again.
    if (!WriteFileAtomic(path_, text, &error)) {
        engine::Debug::LogError("[Purchasing] " + error);
        return false;
    }
    ids_.insert(transactionId);
    return true;
}

}  // namespace services
