#pragma once
// The settings' card for moving progress between devices: "Export save" hands the player a
// file of their save (persistence/SaveTransfer.h), "Import save" takes one, checks it whole and
// asks before it replaces anything. The file goes through the platform's FileTransfer: the
// download folder on the desktop (the card says where), the page's download and file input in
// a browser. Every outcome, a refusal with its reason among them, is one line on the card.
//
//   status         the line of the last outcome
//   confirm        shown while an import waits for the player's word; confirmText says which
//                  file and that it replaces the progress
//   onImported     told once an import is on disk; the scene opens the game again from it

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "persistence/SaveTransfer.h"

namespace engine::ui {
class Text;
}

class SaveTransferPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> status;
    engine::Ref<engine::GameObject> confirm;
    engine::Ref<engine::ui::Text> confirmText;
    std::function<void()> onImported;

    void Export();
    void Import();
    // The player's word on the import waiting for it.
    void Confirm();
    void Cancel();

    bool waitingForWord() const { return pending_.ok() && !pending_.json.empty(); }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Say(const std::string& line);
    void Taken(bool found, const std::string& name, const std::string& bytes, const std::string& error);

    persistence::CheckedSave pending_;
    bool applying_ = false;
    int revealIn_ = 0;  // frames until the question or the answer is scrolled into view (once laid out)
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};
