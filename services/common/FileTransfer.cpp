#include "services/common/FileTransfer.h"

#include "engine/core/StaticReset.h"

namespace services {

namespace {

std::unique_ptr<FileTransfer>& Installed() {
    static std::unique_ptr<FileTransfer> transfer;
    return transfer;
}
// A test's double goes with its test; the platform's is made again on first use.
const engine::StaticReset resetInstalled("FileTransfer", [] { Installed().reset(); });

}  // namespace

FileTransfer& FileTransfer::Instance() {
    auto& transfer = Installed();
    if (!transfer) transfer = MakePlatformFileTransfer();
    return *transfer;
}

void FileTransfer::Install(std::unique_ptr<FileTransfer> transfer) { Installed() = std::move(transfer); }

}  // namespace services
