// The chest list of the menu: three tile places in a row on a dusk panel; a tile shows the
// chest, its state and its timer, and pulses once the chest is ready.

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/screens/ChestList.h"
#include "progression/play/ChestManager.h"
#include "progression/screens/ChestUI.h"
#include "scenes/between/Between.h"
#include "scenes/between/ProgressionArt.h"
#include "scenes/kit/Kit.h"

namespace scenes::between {

using namespace engine;
using namespace engine::ui;

namespace {

// Three tiles and their gaps fit the menu's narrowest middle (984 rp).
constexpr Vec2 kTile{304, 136};
constexpr float kTileGap = 16;

// The 1 Hz pulse of a ready chest: half a second out, half a second back.
void AuthorPulse(Animator* animator) {
    Tween out;
    out.duration = 0.5f;
    out.ease = Ease::EaseInOut;
    out.animateScale = true;
    out.scaleFrom = {1, 1};
    out.scaleTo = {1.08f, 1.08f};
    Tween back = out;
    back.scaleFrom = out.scaleTo;
    back.scaleTo = {1, 1};
    animator->unscaledTime = true;
    animator->AddParameter("Ready", Animator::ParamType::Bool);
    animator->AddState({"Idle", {}, {}, {}, {}});
    animator->AddState({"PulseOut", out, {}, "PulseBack", {}});
    animator->AddState({"PulseBack", back, {}, "PulseOut", {}});
    animator->AddTransition("Idle", "PulseOut", {{"Ready", Animator::Compare::If}});
}

GameObject* ChestTilePrefab(GameObject* parent) {
    // The chest at the left, its state and timer beside it.
    GameObject* go = GameObject::Create("Chest", parent);
    RectTransform::Ensure(go)->Stretch();
    auto* face = go->AddComponent<Image>();
    kit::StylePanel(face, kit::PanelStyle::Night);
    auto* tile = go->AddComponent<ChestUI>();

    GameObject* icon = GameObject::Create("Icon", go);
    RectTransform::Ensure(icon)->Place({0, 0.5f}, {12, 0}, {80, 80});
    auto* image = icon->AddComponent<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    tile->icon = image;
    tile->readyPulse = icon->AddComponent<Animator>();
    AuthorPulse(tile->readyPulse);

    auto text = [go](const std::string& name, int size, Color color, float y) {
        Text* t = kit::Label(go, name, "", size, kit::Theme::sansFace, color);
        RectTransform::Ensure(t->gameObject())->Place({0, 0.5f}, {100, y}, {kTile.x - 108, 40});
        t->bold = true;
        t->wrap = false;
        t->overflow = Text::Overflow::Shrink;
        // A language longer than Russian sets a tile's words smaller than the house's smallest
        // text rather than cut them: three tiles across leave no wider place.
        t->minFontSize = 24;
        t->alignment = TextAnchor::MiddleLeft;
        return t;
    };
    // The chest's name on top, in the book face of names (narrower than the sans, so a longer
    // name in another language still fits), then what a tap does ("Open now", "Get reward") and
    // the time.
    tile->chestName = text("Text_Name", kit::Theme::caption, kit::Theme::parchment, -40);
    tile->chestName->bold = false;
    tile->chestName->font = kit::Theme::bookFace;
    tile->title = text("Text_Title", kit::Theme::caption, kit::Theme::gold, 0);
    tile->time = text("Text_Time", kit::Theme::caption, kit::Theme::parchment, 40);
    tile->time->tabularDigits = true;

    auto* button = go->AddComponent<Button>();
    button->targetGraphic = face;
    button->pressedSink = {0, kit::Theme::pressedSink};
    Ref<ChestUI> self = tile;
    button->onClick.AddListener([self] {
        if (ChestUI* t = self.get()) t->ClickAction();
    });
    return go;
}

}  // namespace

GameObject* BuildChestList(GameObject* parent) {
    EnsureProgressionManagers();
    // A strip as wide as three tiles under the top bar; the row inside moves so the tiles drawn
    // stay centred.
    const float width = 3 * kTile.x + 2 * kTileGap;
    const float height = kTile.y + 2 * kTileGap;
    GameObject* holder = GameObject::Create("Chests", parent);
    RectTransform::Ensure(holder)->Place({0.5f, 0}, {0, 0}, {width, height});
    RectTransform::Of(holder)->pivot = {0.5f, 0};
    kit::Size(holder, width, height);
    kit::Flexible(holder, 0, 0);
    // No panel of its own: the tiles stand on the map like its markers, and only they take taps.

    GameObject* row = GameObject::Create("Panel_Chests", holder);
    RectTransform::Ensure(row)->Place({0.5f, 0.5f}, {0, 0}, {width, kTile.y});
    std::vector<Ref<GameObject>> slots;
    for (int i = 0; i < ChestManager::CHEST_INVENTORY_SIZE; ++i) {
        GameObject* slot = GameObject::Create("ChestSlot_" + std::to_string(i), row);
        RectTransform::Ensure(slot)->Place({0, 0.5f}, {i * (kTile.x + kTileGap), 0}, kTile);
        slots.push_back(slot);
    }

    AwakeBatch batch;
    auto* list = holder->AddComponent<ChestList>();
    list->chestPrefab = &ChestTilePrefab;
    list->chestSlots = slots;
    list->panel = row;
    list->hideWhenEmpty = holder;
    // By number of tiles: the row slides right by half a tile and gap for each missing tile.
    const float step = (kTile.x + kTileGap) / 2;
    list->chestPanelPos = {0, 2 * step, step, 0};
    return holder;
}

}  // namespace scenes::between
