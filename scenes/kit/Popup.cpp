/*
 * Builds modal popups and runs their opening and closing. MakePopup hangs a canvas, tint and frame
 * under the root canvas, wires Back and a tap on the tint to Close, and leaves the object inactive
 * until Open. The flag open_ goes false as soon as closing starts, so the end of the closing
 * motion can tell a finished close from one overtaken by a new Open. MakeConfirm fills such a
 * popup with a question and two buttons that both close it.
 */
#include "scenes/kit/Popup.h"

#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Panel.h"
#include "scenes/kit/Texts.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

using namespace engine;
using namespace engine::ui;

namespace {
Tween TintFade(bool in) {
    Tween t = in ? Tween::PanelOpen() : Tween::PanelClose();
    t.animateScale = false;  // the tint covers the screen at every moment of the motion
    return t;
}
}  // namespace

// Found by child name on each call, so "Frame" and "Tint" must keep the names MakePopup gives
// them.
GameObject* Popup::frame() const { return gameObject()->FindChild("Frame"); }
GameObject* Popup::tint() const { return gameObject()->FindChild("Tint"); }

void Popup::Open() {
    open_ = true;
    gameObject()->SetActive(true);
    if (auto* back = gameObject()->GetComponent<BackHandler>()) back->enabled(true);
    Tweener::Play(tint(), TintFade(true));
    Tweener::Play(frame(), Tween::PanelOpen());
}

void Popup::Close() {
    if (!open_) return;
    // Cleared before the motion starts, so a second Close during the fade returns at once and
    // starts no second motion.
    open_ = false;
    if (auto* back = gameObject()->GetComponent<BackHandler>()) back->enabled(false);
    Tweener::Play(tint(), TintFade(false));
    // The popup may be destroyed before the motion ends; the Ref then gives null and Hidden is
    // skipped.
    Ref<Popup> self = this;
    Tweener::Play(frame(), Tween::PanelClose(), [self] {
        if (Popup* p = self.get()) p->Hidden();
    });
}

void Popup::Hidden() {
    if (open_) return;  // opened again while it was closing
    // Deactivated before onClosed, so a listener that calls Open again leaves the popup showing.
    gameObject()->SetActive(false);
    onClosed.Invoke();
}

Popup* MakePopup(GameObject* parent, const std::string& name, const std::string& title, float width,
                 int sortingOrder) {
    // The tint covers the whole screen, not only the safe area the caller may be in.
    Canvas* screen = parent ? Canvas::RootOf(parent) : nullptr;
    GameObject* go = GameObject::Create(name, screen ? screen->gameObject() : parent);
    RectTransform::Ensure(go)->Stretch();
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    auto* popup = go->AddComponent<Popup>();
    auto* back = go->AddComponent<BackHandler>();
    Ref<Popup> self = popup;
    back->onBack.AddListener([self] {
        if (Popup* p = self.get()) p->Close();
    });

    GameObject* tintObject = Fill(go, "Tint");
    tintObject->AddComponent<Image>()->color = Theme::tint;
    auto* tap = tintObject->AddComponent<Button>();
    tap->pressedSink = {0, 0};
    tap->pressedTint = Color::White();
    tap->onClick.AddListener([self] {
        // closeOnTint is read at the tap, not here, so MakeConfirm can still switch it off after
        // the popup is built.
        if (Popup* p = self.get(); p && p->closeOnTint) p->Close();
    });

    Image* panel = Panel(go, "Frame", PanelStyle::Dusk);
    // Over the screen's own controls the 92 % dusk of map panels lets their labels show
    // through the frame; a popup's frame is solid.
    panel->color.a = 1;
    RectTransform* rt = RectTransform::Of(panel->gameObject());
    // The 200 is only a starting height; fitHeight below replaces it, while the width stays as
    // given.
    rt->Place({0.5f, 0.5f}, {0, 0}, {width, 200});
    // The frame grows about its centre to wrap whatever the caller puts in it.
    auto* column = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->padding = Pad(Theme::margin);
    column->spacing = 24;
    column->childControlWidth = column->childControlHeight = true;
    column->fitHeight = true;
    if (!title.empty()) Heading(panel->gameObject(), "Title", title)->alignment = TextAnchor::MiddleCenter;
    go->SetActive(false);
    return popup;
}

Popup* MakeConfirm(GameObject* parent, const std::string& name, const std::string& title, const std::string& stake,
                   const std::string& stayLabel, const std::string& goLabel, std::function<void()> go,
                   int sortingOrder) {
    Popup* ask = MakePopup(parent, name, title, 888, sortingOrder);
    ask->closeOnTint = false;
    Body(ask->frame(), "Text", stake)->alignment = TextAnchor::MiddleCenter;
    GameObject* row = Row(ask->frame(), "Buttons", Theme::gap)->gameObject();
    Size(row, -1, Theme::buttonHeight);
    Ref<Popup> popup(ask);
    Button* stay = SecondaryButton(row, "Button_Stay", stayLabel);
    Button* leave = PrimaryButton(row, "Button_Go", goLabel);
    // With the default gap and padding each gets (888 - 2 * 48 - 16) / 2 = 388 rp, however long
    // its label is.
    for (Button* b : {stay, leave}) {  // two equal halves
        Size(b->gameObject(), 0, -1);
        Flexible(b->gameObject(), 1, 1);
    }
    stay->onClick.AddListener([popup] {
        if (popup) popup->Close();
    });
    // The choice runs right after Close, while the closing motion still plays, so it comes before
    // onClosed. An empty `go` just closes.
    leave->onClick.AddListener([popup, go = std::move(go)] {
        if (popup) popup->Close();
        if (go) go();
    });
    return ask;
}

}  // namespace scenes::kit
