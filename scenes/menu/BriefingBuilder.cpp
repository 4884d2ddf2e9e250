// The briefing: a parchment panel over a dimming tint with the mission's start, its year
// limit, its targets, the boost selection and the play button.

#include <string>

#include "engine/i18n/Tr.h"
#include "engine/ui/Animator.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "progression/play/BoostManager.h"
#include "progression/records/PlayerDataSO.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuBuilders.h"
#include "ui/menu/BoostSelector.h"
#include "ui/menu/FillBoostList.h"
#include "ui/menu/MapMissionInfo.h"
#include "ui/PanelMotion.h"

namespace scenes::menu {

using namespace engine;
using namespace engine::ui;

namespace {

// The panel's heading follows the mission it shows.
// Without boosts in the inventory the boost row has nothing to show, so it gives its room
// back and the panel closes up around the count line.
class BriefingLook : public Component {
public:
    Ref<Text> title;
    Ref<GameObject> boostRow;
    // The level index the title was last written for; -1 makes index 0 count as a change.
    int shown = -1;

    void LateUpdate() override {
        if (boostRow) {
            const bool owned = !PlayerDataSO::Shared().boostInventory.empty();
            // Only the tiles are hidden; the count line sits in a row of its own and stays.
            // SetActive is called only when the answer changes, not every frame.
            if (boostRow->activeSelf() != owned) boostRow->SetActive(owned);
        }
        if (!MapMissionInfo::instance || !title || MapMissionInfo::instance->selectedLevel == shown) return;
        shown = MapMissionInfo::instance->selectedLevel;
        // Levels count from 0 and titles from 1, so selectedLevel 0 reads "Mission 1".
        title->text = engine::i18n::Tr("Mission {n}", {{"n", shown + 1}});
    }
};

// Used as MapMissionInfo's slot factory, so the texts start empty. The target's text takes the
// spare width and the progress figure keeps to its own.
GameObject* TargetRow(GameObject* parent) {
    GameObject* row = kit::Row(parent, "Row_Target", kit::Theme::gap, {16, 8, 16, 8})->gameObject();
    kit::Size(row, -1, 80);
    kit::Icon(row, "Image", "ui-info", 56);
    Text* text = kit::Body(row, "Text", "", kit::Theme::ink);
    kit::Flexible(text->gameObject(), 1, 0);
    kit::Caption(row, "Text_Progress", "", kit::Theme::ink);
    auto* info = row->AddComponent<ShowMissionInfo>();
    info->Progress = Art("ui-info", 56);
    info->Susses = Art("ui-check", 56);
    // The rows' icons are set by the row itself; the kit's icon must not draw over them.
    if (auto* look = row->FindChild("Image")->GetComponent<kit::IconSprite>()) GameObject::DestroyImmediate(look);
    return row;
}

// A boost tile of the list: its icon, its name and, from two units up, how many are owned.
GameObject* BoostTile(GameObject* parent, const std::string& name) {
    Image* face = kit::Panel(parent, name, kit::PanelStyle::Dusk);
    GameObject* tile = face->gameObject();
    kit::Size(tile, 200, 200);
    // Set explicitly because the tile is a button and its face has to receive the tap.
    face->raycastTarget = true;
    kit::ColumnOn(tile, 4, kit::Pad(12));
    GameObject* iconObject = GameObject::Create("Icon", tile);
    RectTransform::Ensure(iconObject);
    kit::Size(iconObject, -1, 96);
    auto* icon = iconObject->AddComponent<Image>();
    icon->preserveAspect = true;
    Text* label = kit::Caption(tile, "Text", "");
    label->alignment = TextAnchor::MiddleCenter;
    label->overflow = Text::Overflow::Shrink;
    // The count sits in the tile's corner, outside its column.
    Text* count = kit::Figure(tile, "Text_count", "", kit::Theme::gold);
    // The label may already carry a LayoutElement from the kit; it is reused so that the object
    // does not end up with two.
    auto* element = count->gameObject()->GetComponent<LayoutElement>();
    if (!element) element = count->gameObject()->AddComponent<LayoutElement>();
    // Without this the tile's column would stack the count under the name and override the
    // placement below.
    element->ignoreLayout = true;
    RectTransform::Of(count->gameObject())->Place({1, 0}, {-12, 8}, {80, 52});
    // Same corner as the anchor, so the offset runs from corner to corner and the box stays inside
    // the tile: on a 200 wide tile it spans 108 to 188.
    RectTransform::Of(count->gameObject())->pivot = {1, 0};
    count->alignment = TextAnchor::MiddleRight;
    auto* slot = tile->AddComponent<BoostSlot>();
    slot->icon = icon;
    auto* button = tile->AddComponent<Button>();
    button->targetGraphic = face;
    // The listener holds a Ref, not the bare pointer, so a tap after the slot is gone does
    // nothing.
    button->onClick.AddListener([ref = Ref<BoostSlot>(slot)] {
        if (ref) ref->SelectBtn();
    });
    // A tap while the button is disabled still reaches the slot, through RefusedTap rather than
    // SelectBtn.
    button->onDisabledClick.AddListener([ref = Ref<BoostSlot>(slot)] {
        if (ref) ref->RefusedTap();
    });
    return tile;
}

// Returns the row of tiles (the inventory and the selected boost).
GameObject* BoostList(GameObject* column) {
    LinearLayoutGroup* headRow = kit::Row(column, "Boosts", kit::Theme::gap);
    headRow->childAlignment = TextAnchor::MiddleLeft;
    GameObject* head = headRow->gameObject();
    kit::Size(head, -1, 96);
    Text* count = kit::Body(head, "Text_BoostCount", "", kit::Theme::ink);
    kit::Flexible(count->gameObject(), 1, 0);
    Text* reason = kit::Caption(head, "Text_PickReason", "", kit::Theme::neutral);
    reason->alignment = TextAnchor::MiddleRight;

    GameObject* lists = kit::Row(column, "BoostRow", kit::Theme::gap)->gameObject();
    // As high as one tile, which is 200 by 200.
    kit::Size(lists, -1, 200);
    GameObject* list = kit::Row(lists, "BoostInventory", kit::Theme::gap)->gameObject();
    // The inventory takes the width that the gap and the selected tile leave.
    kit::Flexible(list, 1, 0);
    GameObject* selected = BoostTile(lists, "SelectedBoost");
    selected->GetComponent<Image>()->outlineColor = kit::Theme::gold;

    // On the inventory only, so the selected tile beside it neither slides nor fades with the
    // list.
    auto* animator = list->AddComponent<Animator>();
    // Keeps the motion running when the game's time scale is slowed or at zero.
    animator->unscaledTime = true;
    animator->AddParameter("Show", Animator::ParamType::Trigger);
    animator->AddParameter("Hide", Animator::ParamType::Trigger);
    // Showing slides in from 40 to the left on top of the house opening motion; hiding only fades
    // from 1 to 0 over panelClose, 0.10 s.
    Tween hide;
    hide.duration = kit::Theme::panelClose;
    hide.animateAlpha = true;
    hide.alphaFrom = 1;
    hide.alphaTo = 0;
    Tween show = Tween::PanelOpen();
    show.animateOffset = true;
    show.offsetFrom = {-40, 0};
    animator->AddState({"HideState", hide});
    animator->AddState({"ShowState", show});
    // The trigger and state names must match those added above; they are plain strings that the
    // compiler does not check.
    animator->AddTransition("", "ShowState", {{"Show"}});
    animator->AddTransition("", "HideState", {{"Hide"}});

    // On a parentless object, as is the selector below, so hiding the briefing's canvas does not
    // deactivate it.
    auto* fill = GameObject::Create("FillBoostList")->AddComponent<FillBoostList>();
    fill->content = list;
    // The list's tiles come from the same builder as the selected one, so both carry a BoostSlot
    // and look alike.
    fill->slot = [](GameObject* parent) { return BoostTile(parent, "Boost"); };

    auto* selector = GameObject::Create("BoostSelector")->AddComponent<BoostSelector>();
    selector->boostCountText = count;
    selector->pickReasonText = reason;
    selector->boostListAnimator = animator;
    selector->selectedBoostSlot = selected->GetComponent<BoostSlot>();
    // The caller hands this row to BriefingLook, which hides it while the inventory is empty.
    return lists;
}

}  // namespace

void BuildBriefing(const MenuFrame&) {
    auto* boosts = GameObject::Create("BoostManager")->AddComponent<BoostManager>();
    // An icon is known only by its position once pushed: "boost-start-gold" is 0 and
    // "boost-rate-wood" is 11. Reordering the ids shifts the icons.
    for (const char* id : {"boost-start-gold", "boost-start-wood", "boost-rate-iron", "boost-rate-food", "boost-no-event",
                           "boost-population-growth", "boost-rivals-idle", "boost-rival-sabotage", "boost-start-iron",
                           "boost-start-food", "boost-rate-gold", "boost-rate-wood"})
        boosts->icons.push_back(Art(id, 96));

    // Drawn at 50, under the kit's popups, which default to 100. No background, so what lies
    // behind shows through the tint.
    GameObject* content = kit::Screen(nullptr, "Panel_missionInfo", 50, false);
    // Screen returns the safe area's content; its parent is the canvas, which the tint needs in
    // order to reach the edges of the screen.
    GameObject* canvas = content->parent();
    // Kept outside the canvas, so it stays active when the canvas is switched off at the end.
    auto* info = GameObject::Create("MapMissionInfo")->AddComponent<MapMissionInfo>();
    info->Canvas = canvas;

    GameObject* tint = GameObject::Create("Tint", canvas);
    // Created after "Content", the tint would otherwise draw over the frame and take its taps.
    tint->SetAsFirstSibling();
    RectTransform::Ensure(tint)->Stretch();
    auto* tintImage = tint->AddComponent<Image>();
    tintImage->color = kit::Theme::tint;
    tintImage->raycastTarget = true;
    // Only taps beside the frame get here, since the panel blocks those on it. The tint, Back and
    // the close button all go through HideCanvas.
    tint->AddComponent<Button>()->onClick.AddListener([] {
        if (MapMissionInfo::instance) MapMissionInfo::instance->HideCanvas();
    });
    canvas->AddComponent<BackHandler>()->onBack.AddListener([] {
        if (MapMissionInfo::instance) MapMissionInfo::instance->HideCanvas();
    });

    // As high as what it shows, centred between the house margins: a mission with one target
    // and no boosts gets a short panel, not a tall one with a hole above the play button.
    Image* panel = kit::Panel(content, "Frame", kit::PanelStyle::Parchment);
    GameObject* frame = panel->gameObject();
    auto* frameRect = RectTransform::Of(frame);
    // Anchored to both sides at mid-height: with a zero sizeDelta the width is the content's own,
    // and fitHeight sets the height. The centred pivot makes the frame grow equally up and down.
    frameRect->SetAnchors({0, 0.5f}, {1, 0.5f});
    frameRect->pivot = {0.5f, 0.5f};
    frameRect->anchoredPosition = {0, 0};
    frameRect->sizeDelta = {0, 0};
    // From here on the column stacks its children in the order they are created, so moving a block
    // below moves it on the panel.
    kit::ColumnOn(frame, kit::Theme::gap, kit::Pad(kit::Theme::padding + 8))->fitHeight = true;

    LinearLayoutGroup* headRow = kit::Row(frame, "Head", kit::Theme::gap);
    headRow->childAlignment = TextAnchor::MiddleLeft;
    GameObject* head = headRow->gameObject();
    kit::Size(head, -1, kit::Theme::touchTarget);
    Text* title = kit::Title(head, "Text_Title", engine::i18n::Tr("Mission"), kit::Theme::ink);
    kit::Flexible(title->gameObject(), 1, 0);
    Button* close = kit::IconButton(head, "Button_Close", "ui-close", 56);
    close->onClick.AddListener([] {
        if (MapMissionInfo::instance) MapMissionInfo::instance->HideCanvas();
    });

    info->missionMap = kit::Body(frame, "Text_Map", "", kit::Theme::ink);
    GameObject* start = kit::Row(frame, "Start", kit::Theme::gap)->gameObject();
    info->missionResourses = kit::Body(start, "Text_Resources", "", kit::Theme::ink);
    info->missionProduction = kit::Body(start, "Text_Production", "", kit::Theme::ink);
    // Equal weights, so the resources and the production share the row's spare width evenly.
    kit::Flexible(info->missionResourses->gameObject(), 1, 1);
    kit::Flexible(info->missionProduction->gameObject(), 1, 1);
    info->missionYearsLimit = kit::Body(frame, "Text_YearLimit", "", kit::Theme::ink);
    info->missionYearsLimit->bold = true;

    kit::Heading(frame, "Text_Targets", engine::i18n::Tr("Targets"), kit::Theme::ink);
    GameObject* targets = kit::Column(frame, "Targets", 4, {}, true)->gameObject();
    // The column starts empty; MapMissionInfo gets it together with the function that makes a row
    // for it.
    info->missionContent = targets;
    info->slot = [](GameObject* parent) { return TargetRow(parent); };

    GameObject* boostRow = BoostList(frame);
    Button* play = kit::PrimaryButton(frame, "Button_Play", engine::i18n::Tr("Play"));
    play->onClick.AddListener([] {
        if (MapMissionInfo::instance) MapMissionInfo::instance->OpenLevel();
    });

    // On the canvas rather than the frame, with the title and the boost row passed in, so it needs
    // no lookup by name.
    auto* look = canvas->AddComponent<BriefingLook>();
    look->title = title;
    look->boostRow = boostRow;
    PanelMotion::Add(canvas, frame);
    // Last, once everything is built and wired: the briefing starts hidden.
    canvas->SetActive(false);
}

}  // namespace scenes::menu
