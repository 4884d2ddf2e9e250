// Writes pictures of every widget of the kit, to look at, at the three phone shapes:
//   kit-WxH.png        every widget on one screen
//   kit-popup-WxH.png  the same screen with a popup open over its tint
// for 540x960 (9:16), 1080x2340 (9:19.5) and 1536x2048 (3:4).
// Usage: kit_pictures OUT_DIR

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/Support.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Icon.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/ListRow.h"
#include "scenes/kit/Panel.h"
#include "scenes/kit/Popup.h"
#include "scenes/kit/Progress.h"
#include "scenes/kit/Screen.h"
#include "scenes/kit/Switch.h"
#include "scenes/kit/Tabs.h"
#include "scenes/kit/Texts.h"
#include "scenes/kit/Theme.h"

namespace {

using namespace engine;
using namespace engine::ui;
using namespace scenes::kit;

// Every widget, laid out by the kit's own groups.
Popup* BuildScreen() {
    // Builds the whole screen in one pass and returns the popup without opening it, so the caller
    // can take a picture of the plain screen first and call Open() afterwards.
    GameObject* content = Screen(nullptr, "KitScreen");
    GameObject* page = ColumnOn(content, Theme::gap)->gameObject();

    Title(page, "Title", "The Realm of Dusk");

    ToggleGroup* tabs = TabBar(page, "TabBar");
    Tab(tabs, "Tab_Armies", "Armies");
    Tab(tabs, "Tab_Boosts", "Boosts");
    Tab(tabs, "Tab_Store", "Store");

    Image* dusk = Panel(page, "Panel_Dusk", PanelStyle::Dusk);
    ColumnOn(dusk->gameObject(), Theme::gap, Pad(Theme::padding));
    Flexible(dusk->gameObject(), 1, 0);
    Heading(dusk->gameObject(), "Heading", "Dusk panel heading");
    // The text mixes Latin and Cyrillic letters, so one picture shows both scripts in the body
    // style.
    Body(dusk->gameObject(), "Body", "Body text wraps at the panel's width. Недостаточно ресурсов!");
    GameObject* figures = RowOn(GameObject::Create("Figures", dusk->gameObject()), 24)->gameObject();
    Flexible(figures, 1, 0);
    Icon(figures, "Icon_Gold", "resource-gold", 56);
    Figure(figures, "Figure_Gold", "1204", Theme::gold);
    Icon(figures, "Icon_Food", "resource-food", 56);
    Figure(figures, "Figure_Food", "-38", Theme::bad);
    Icon(figures, "Icon_Pop", "resource-population", 56);
    Figure(figures, "Figure_Pop", "+12", Theme::good);
    Caption(dusk->gameObject(), "Caption", "Caption: 32 rp, the smallest but one", Theme::neutral);
    ProgressBar(dusk->gameObject(), "ProgressBar", 0.62f);

    GameObject* buttons = RowOn(GameObject::Create("Buttons", page), Theme::gap)->gameObject();
    Flexible(buttons, 1, 0);
    PrimaryButton(buttons, "Button_Build", "Build");
    SecondaryButton(buttons, "Button_Cancel", "Cancel");
    // A button that can't be pressed, so the disabled look stands beside the two enabled ones.
    PrimaryButton(buttons, "Button_Locked", "Locked")->interactable = false;

    GameObject* icons = RowOn(GameObject::Create("IconButtons", page), Theme::gap)->gameObject();
    Flexible(icons, 1, 0);
    // Each id serves twice, as the icon to draw and as the end of the object's name: "ui-pause"
    // gives "Button_ui-pause".
    for (const char* id : {"ui-settings", "ui-pause", "ui-info", "ui-store", "ui-close"})
        IconButton(icons, std::string("Button_") + id, id);
    // The badge's parent is the button itself, not the row, so it belongs to that button instead
    // of taking a place among the icons.
    Badge(IconButton(icons, "Button_Cards", "ui-cards")->gameObject(), "Badge", "3");
    Spacer(icons);

    GameObject* row1 = ListRow(page, "Row_Archers", "army-archers", "Archers", "Power 14 · 30 gold, 10 wood");
    // A row's own control goes under its child named "Trailing"; the name here must match the one
    // ListRow gives that child.
    PrimaryButton(row1->FindChild("Trailing"), "Button_Raise", "Raise");
    GameObject* row2 = ListRow(page, "Row_Chest", "chest-iron", "Iron chest", "Opens in 02:59:12");
    Figure(row2->FindChild("Trailing"), "Text_Cost", "40", Theme::gold)->wrap = false;
    // The id must stay one that no icon has, or the placeholder drops out of the picture.
    ListRow(page, "Row_Missing", "no-such-icon", "A wrong icon id shows the placeholder");

    Image* card = Panel(page, "Panel_Parchment", PanelStyle::Parchment);
    ColumnOn(card->gameObject(), 0, {Theme::padding, Theme::padding, 8, 8});
    Flexible(card->gameObject(), 1, 0);
    Switch(card->gameObject(), "Switch_Music", "Music", true)->interactable = true;
    Switch(card->gameObject(), "Switch_Effects", "Effects", false);
    // Recolours only the texts that exist by now, so it has to come after both switches; a text
    // added to the card below this loop would keep its own colour.
    for (Text* t : card->gameObject()->GetComponentsInChildren<Text>()) t->color = Theme::ink;

    Popup* popup = MakePopup(content, "Popup_Info", "Not enough gold");
    Body(popup->frame(), "Text", "A region costs 120 gold. Earn more this year, or watch a video.");
    GameObject* actions = RowOn(GameObject::Create("Actions", popup->frame()), Theme::gap)->gameObject();
    SecondaryButton(actions, "Button_Close", "Close");
    PrimaryButton(actions, "Button_Video", "Watch");
    return popup;
}

// Takes both pictures of one shape from a single build of the screen. The canvas and the drawing
// target get the same size before anything is built: 540 by 960 ends in kit-540x960.png and
// kit-popup-540x960.png.
bool Shape(const std::string& dir, Vec2Int s) {
    Canvas::SetScreenSize(s.x, s.y);
    render::Offscreen target(s.x, s.y);
    Popup* popup = BuildScreen();
    bench::Ticks(3);
    const std::string shape = bench::ShapeName(s);
    bool ok = bench::SavePicture(target, dir + "/kit-" + shape + ".png");
    // Opened only once the plain picture is saved; the ticks that follow let the opening play
    // before the second one.
    popup->Open();
    bench::Ticks(20);
    // The save stands left of && so it runs even when the first picture failed, while that failure
    // still reaches the result.
    ok = bench::SavePicture(target, dir + "/kit-popup-" + shape + ".png") && ok;
    // Ends this screen before the next shape builds its own; popup must not be used after this.
    Engine::Shutdown();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kit_pictures OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    // Creates missing parent folders too and accepts a folder that already exists; a failure
    // throws.
    std::filesystem::create_directories(dir);
    std::string error;
    // Runs once for all shapes, before the first screen is built, though each shape ends with an
    // engine shutdown.
    if (!bench::StartDrawing(error, bench::Art::Loaded)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    bool ok = true;
    // Shape comes first so that one failed shape doesn't skip the rest; the exit code is 1 if at
    // least one failed.
    for (Vec2Int s : bench::kPhoneShapes) ok = Shape(dir, s) && ok;
    return ok ? 0 : 1;
}
