#include "services/common/FileTransfer.h"

namespace services {

namespace {

std::unique_ptr<FileTransfer>& Installed() {
    static std::unique_ptr<FileTransfer> transfer;
    return transfer;
}

}  // namespace

FileTransfer& FileTransfer::Instance() {
    auto& transfer = Installed();
    if (!transfer) transfer = MakePlatformFileTransfer();
    return *transfer;
}

void FileTransfer::Install(std::unique_ptr<FileTransfer> transfer) { Installed() = std::move(transfer); }

}  // namespace services
