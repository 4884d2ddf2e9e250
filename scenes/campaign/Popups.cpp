// The popups of the campaign screen (ShowPopup): the tint, the notice that a purchase offer was
// refused, and the info notice. Each notice is a ModalPopup, which shows and hides itself.

#include "campaign/CampaignRules.h"
#include "engine/i18n/Format.h"
#include "engine/i18n/Tr.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/campaign/CampaignScreen.h"
#include "scenes/kit/Kit.h"
#include "ui/ShowPopup.h"
#include "ui/ModalPopup.h"
#include "ui/PanelMotion.h"

namespace scenes::campaign {

using namespace engine;
using namespace engine::ui;
using engine::i18n::Number;
using engine::i18n::Tr;

namespace {

GameObject* Overlay(const std::string& name, int order) {
    GameObject* root = GameObject::Create(name);
    RectTransform::Ensure(root)->Stretch();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::Expand;
    canvas->sortingOrder = order;
    return root;
}

void TapTint() {
    if (ShowPopup::instance) ShowPopup::instance->TintClickAction();
}

// A centred frame that grows with its text; Escape runs `back`.
GameObject* Notice(const std::string& name, const std::function<void()>& back) {
    GameObject* root = Overlay(name, kPopupLayer);
    GameObject* frame = kit::Centered(root, "Frame", {840, 400});
    kit::StylePanel(frame->AddComponent<Image>(), kit::PanelStyle::Dusk);
    frame->GetComponent<Image>()->color.a = 1;
    kit::ColumnOn(frame, kit::Theme::gap, kit::Pad(kit::Theme::padding))->fitHeight = true;
    PanelMotion::Add(root, frame);
    root->AddComponent<BackHandler>()->onBack.AddListener(back);
    root->AddComponent<ModalPopup>();
    root->SetActive(false);
    return frame;
}

}  // namespace

void Popups() {
    GameObject* tint = Overlay("Tint", kTintLayer);
    GameObject* shade = kit::Fill(tint, "Shade");
    shade->AddComponent<Image>()->color = kit::Theme::tint;
    shade->AddComponent<Button>()->onClick.AddListener(TapTint);
    // The tint fades with the notices over it, and covers the screen at every moment.
    PanelMotion::AddFade(tint, shade);

    GameObject* refused = Notice("Popup_DiplomationFail", TapTint);
    kit::Heading(refused, "Text_Title", Tr("Offer refused"));
    kit::Body(refused, "Text",
              Tr("The rival keeps the region. A rival sells only for more than {gold} gold, and never for less than "
                 "the region is worth to it plus its own treasury.",
                 {{"gold", Number(CampaignRules::kLeastOffer - 1)}}));
    kit::Caption(refused, "Text_Close", Tr("Tap anywhere to close"), kit::Theme::neutral);
    // Anywhere includes the notice itself (the lesson lights only the notice).
    refused->AddComponent<Button>()->onClick.AddListener(TapTint);

    GameObject* info = Notice("Popup_Info", [] { ShowPopup::HideInfo(); });
    kit::Body(info, "Text", "");  // the first label: the notice's text
    const Ref<ModalPopup> infoPopup = info->parent()->GetComponent<ModalPopup>();
    OnTap(kit::PrimaryButton(info, "Button_Ok", Tr("OK")), [infoPopup] {
        if (ModalPopup* popup = infoPopup.get()) popup->Hide();
    });

    GameObject* owner = GameObject::Create("ShowPopup");
    owner->SetActive(false);  // wakes with its references set
    auto* popups = owner->AddComponent<ShowPopup>();
    popups->tint = tint;
    popups->diplomationFailPopup = refused->parent();
    popups->infoPopup = info->parent();
    owner->SetActive(true);
}

}  // namespace scenes::campaign
