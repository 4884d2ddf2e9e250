/*
 * Polls the queue of player notices from a component on the popup service and shows each one in
 * the service's info popup, building the service and that popup only where the scene lacks them.
 * Closing a notice merely hides the popup, and the next poll that finds it hidden takes the next
 * notice. Each part is looked for before it is made, so placing the notices again reuses what is
 * there.
 */
#include "scenes/NoticePrefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "persistence/PlayerNotices.h"
#include "scenes/kit/Kit.h"
#include "ui/ShowPopup.h"

namespace scenes {

using namespace engine;
using namespace engine::ui;

namespace {

// Shows the next waiting notice whenever the info notice is closed.
class NoticeShower : public Component {
public:
    void Update() override {
        ShowPopup* popups = ShowPopup::instance;
        // A notice is taken only once the popup exists and is hidden. Until then it stays in the
        // queue, neither lost nor replacing the one being read.
        if (!popups || !popups->infoPopup || popups->infoPopup->activeSelf() || !persistence::HasNotice()) return;
        if (auto text = persistence::TakeNotice()) ShowPopup::Info(engine::i18n::Tr(*text));
    }
};

void CloseNotice() { ShowPopup::HideInfo(); }

}  // namespace

void PlaceNotices() {
    // The scene's popup service, which may not have woken yet while the scene is being built.
    ShowPopup* service = ShowPopup::instance;
    if (!service)
        if (GameObject* existing = GameObject::Find("Popups")) service = existing->GetComponent<ShowPopup>();
    if (!service) {
        AwakeBatch batch;
        GameObject* layer = GameObject::Create("Popups");
        RectTransform::Ensure(layer)->Stretch();
        auto* canvas = layer->AddComponent<Canvas>();
        canvas->scaleMode = Canvas::ScaleMode::Expand;
        canvas->sortingOrder = 100;
        GameObject* tint = kit::Fill(layer, "Tint");
        tint->AddComponent<Image>()->color = kit::Theme::tint;
        tint->AddComponent<Button>()->onClick.AddListener(CloseNotice);
        tint->SetActive(false);
        service = layer->AddComponent<ShowPopup>();
        service->tint = tint;
    }
    // Checked apart from the service, because a scene's own service may come without an info
    // popup. The new one goes beside the tint, under the same parent, or under the service itself
    // when there is no tint or it has no parent.
    if (!service->infoPopup) {
        GameObject* tint = service->tint;
        GameObject* layer = tint && tint->parent() ? tint->parent() : service->gameObject();
        AwakeBatch batch;
        GameObject* root = GameObject::Create("Popup_Info", layer);
        RectTransform::Ensure(root)->Stretch();
        GameObject* frame = kit::Centered(root, "Frame", {840, 400});
        kit::StylePanel(frame->AddComponent<Image>(), kit::PanelStyle::Dusk);
        frame->GetComponent<Image>()->color.a = 1;
        kit::ColumnOn(frame, kit::Theme::gap, kit::Pad(kit::Theme::padding))->fitHeight = true;
        kit::Body(frame, "Text", "");  // the first label: the notice's text
        kit::PrimaryButton(frame, "Button_Ok", engine::i18n::Tr("OK"))->onClick.AddListener(CloseNotice);
        root->AddComponent<BackHandler>()->onBack.AddListener(CloseNotice);
        // Must start hidden: NoticeShower takes an active popup for a notice still being read and
        // would hold the queue back.
        root->SetActive(false);
        service->infoPopup = root;
    }
    // Sits on the service's object, not on the popup, which is inactive between notices and so
    // could not run the poll.
    if (!service->gameObject()->GetComponent<NoticeShower>()) service->gameObject()->AddComponent<NoticeShower>();
}

}  // namespace scenes
