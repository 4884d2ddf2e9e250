/*
 * Moves a save out to a file and back in. Export packs the shared player data and offers it;
 * Import takes a file, Taken checks it and holds it in pending_, then Confirm writes it or Cancel
 * drops it. The transfer and the write answer through callbacks that may come after the panel is
 * gone, so they hold a weak pointer to life_ and test it before touching a member. Export and
 * Import both wait for DataCashe to be initialized, as packing and checking use its key and salt.
 */
#include "ui/SaveTransferPanel.h"

#include <ctime>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "persistence/PersistantSave.h"
#include "progression/records/PlayerDataSO.h"
#include "services/common/FileTransfer.h"

using engine::i18n::Tr;
using Quarn::Utils::PersistantSave::PersistantSave;

namespace {

// An exported save is a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxSaveFileBytes = 4 * 1024 * 1024;

// "realms-save-20270103-0142.realms": sorts by time, and says when it was made.
std::string ExportName() {
    // UTC, so exports made in different time zones still sort by when they were made. Two exports
    // within the same minute get the same name.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M", &utc);
    return std::string(persistence::kSaveFilePrefix) + "-" + stamp + persistence::kSaveFileExtension;
}

}  // namespace

void SaveTransferPanel::Awake() {
    if (confirm) confirm->SetActive(false);
}

// An import already being written is left alone: its callback clears pending_ itself.
void SaveTransferPanel::OnDisable() {
    // A screen closed on a waiting import drops it: it is asked again next time.
    if (!applying_) Cancel();
}

void SaveTransferPanel::LateUpdate() {
    // 0 means nothing is due. A count of 2 falls to 1 on the first pass and returns, then to 0 on
    // the second and scrolls the nearest list above.
    if (revealIn_ == 0 || --revealIn_ > 0) return;
    // The question stands at the foot of the settings: the list scrolls down to it.
    for (engine::GameObject* go = gameObject(); go; go = go->parent())
        if (auto* scroll = go->GetComponent<engine::ui::ScrollView>()) return scroll->verticalNormalizedPosition(0);
}

void SaveTransferPanel::Say(const std::string& line) {
    if (status) status->text = line;
    // The line answers a tap on the card, at the foot of the settings: it is scrolled into view.
    if (!line.empty()) revealIn_ = 2;
}

void SaveTransferPanel::Export() {
    if (!PersistantSave::DataCashe::initialized()) return Say(Tr("Your save is not ready yet. Try again in a moment."));
    const std::string bytes = persistence::PackSave(PlayerDataSO::Shared(), PersistantSave::DataCashe::key(),
                                                    PersistantSave::DataCashe::hashSalt());
    const std::string name = ExportName();
    std::weak_ptr<char> life = life_;
    services::FileTransfer::Instance().Offer(name, bytes, [this, life, name](services::OfferedFile offered) {
        if (life.expired()) return;
        if (!offered.ok) {
            engine::Debug::LogError("[Save] The export was not written: " + offered.error);
            return Say(Tr("The save could not be exported: the file could not be written."));
        }
        engine::Debug::Log("[Save] Exported to " + (offered.where.empty() ? name : offered.where));
        if (offered.where.empty()) return Say(Tr("Your save is downloaded as {file}.", {{"file", name}}));
        Say(Tr("Your save is exported to {file}.", {{"file", offered.where}}));
    });
}

void SaveTransferPanel::Import() {
    if (!PersistantSave::DataCashe::initialized()) return Say(Tr("Your save is not ready yet. Try again in a moment."));
    // Drops an import still waiting, so that its question does not stand there while another file
    // is taken.
    Cancel();
    std::weak_ptr<char> life = life_;
    services::FileTransfer& transfer = services::FileTransfer::Instance();
    if (transfer.UsesDownloadFolder())
        Say(Tr("Looking for the newest exported save in {folder}.", {{"folder", services::DownloadFolder()}}));
    transfer.Take(persistence::kSaveFilePrefix, persistence::kSaveFileExtension, kMaxSaveFileBytes,
                  [this, life](services::TakenFile taken) {
                      if (!life.expired()) Taken(taken.ok, taken.name, taken.bytes, taken.error);
                  });
}

void SaveTransferPanel::Taken(bool found, const std::string& name, const std::string& bytes, const std::string& error) {
    // Both failures have found false, and the error text tells them apart: empty when there was no
    // file to take, filled when reading one failed.
    if (!found && error.empty()) {
        return Say(Tr("No exported save was found in {folder}. Put the file exported on the other device there and try again.",
                      {{"folder", services::DownloadFolder()}}));
    }
    if (!found) {
        engine::Debug::LogError("[Save] The import was not read: " + error);
        return Say(Tr("The file {file} could not be read.", {{"file", name}}));
    }
    persistence::CheckedSave checked =
        persistence::CheckSave(bytes, PersistantSave::DataCashe::key(), PersistantSave::DataCashe::hashSalt());
    if (!checked.ok()) {
        engine::Debug::LogWarning("[Save] Import of " + name + " refused: " + checked.detail);
        return Say(checked.refusal);
    }
    // Stored after the checks, so a refused file leaves nothing for Confirm to act on.
    pending_ = std::move(checked);
    Say("");
    if (confirmText)
        confirmText->text = Tr("Importing {file} replaces your progress. Your current progress is kept as a backup.",
                               {{"file", name}});
    if (confirm) confirm->SetActive(true);
    // Say("") clears the old line without asking for a scroll, so the question asks for its own.
    revealIn_ = 2;
}

void SaveTransferPanel::Confirm() {
    if (!waitingForWord() || applying_) return;
    // Set before ApplySave: a callback run within that call would otherwise clear the flag first,
    // and it would then stay set.
    applying_ = true;
    if (confirm) confirm->SetActive(false);
    std::weak_ptr<char> life = life_;
    persistence::ApplySave(pending_, [this, life](bool written, const std::string& keptIn) {
        if (life.expired()) return;
        applying_ = false;
        // Cleared after a failure too, so another try starts from Import.
        pending_ = {};
        if (!written) return Say(Tr("The save could not be imported; your progress is as it was."));
        engine::Debug::Log("[Save] Imported; the progress before it is kept in " + keptIn);
        Say(Tr("Save imported."));
        // Comes last, as the handler may open the game again and take this panel with it.
        if (onImported) onImported();
    });
}

void SaveTransferPanel::Cancel() {
    pending_ = {};
    if (confirm) confirm->SetActive(false);
}
