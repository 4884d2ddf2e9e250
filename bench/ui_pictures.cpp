// Writes one picture per engine UI capability into a folder, to look at:
//   panels.png        panels of the house look (rim inside the corners, soft shadow), a gold
//                     and a disabled button, a nine-slice frame
//   icon-sizes.png    one SVG icon rasterised at 48 and 192 pixels, and a missing one
//   faces.png         the book face and the sans, Latin and Cyrillic, tabular figures
//   arrow.png         a march arrow turned by 0, 30 and 135 degrees, and turned text
//   rounded-list.png  a list scrolled under the corners of a rounded panel: without corner caps
//                     (rows poke out) and with them (cut to the panel's rounded inside)
//   shape-WxH.png     the same screen at 540x960, 1080x2340 and 1536x2048 (expand canvas)
// Usage: ui_pictures OUT_DIR

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArtLoader.h"
#include "engine/render/Fonts.h"
#include "engine/render/Offscreen.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipCorners.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteAssets.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using namespace engine::ui;

const Color kNight = Color::FromBytes(0x1f, 0x1b, 0x3a);
const Color kNight2 = Color::FromBytes(0x2a, 0x23, 0x50);
// The fourth byte is alpha: 235 of 255 is about 92 percent, so a little of the backdrop shows
// through these panels.
const Color kDusk = Color::FromBytes(0x3b, 0x2f, 0x5c, 235);
const Color kParchment = Color::FromBytes(0xef, 0xe2, 0xc4);
const Color kInk = Color::FromBytes(0x2b, 0x21, 0x18);
const Color kGold = Color::FromBytes(0xe8, 0xb6, 0x4c);

// Places a child by its parent's corner: Place takes the anchor first, and {0, 0} makes x and y
// offsets inside the parent. A label given a panel as parent therefore counts from that panel, not
// from the canvas. Shapes passes {0.5, 0.5} instead to centre its map.
GameObject* Box(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform::Ensure(go)->Place({0, 0}, {x, y}, {w, h});
    return go;
}

// The text gets an object of its own, and the component is returned so that a caller can go on
// adjusting it, as Faces does with tabularDigits.
Text* Label(GameObject* parent, const std::string& s, float x, float y, float w, float h, int size, Color c,
            const char* face = "", TextAnchor a = TextAnchor::MiddleLeft) {
    auto* t = Box(parent, "Text", x, y, w, h)->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    t->font = face;
    t->alignment = a;
    return t;
}

// Gives all panels one radius, rim and shadow. The Image is returned because callers change or
// reuse these values: Panels clears the shadow under its buttons, and RoundedList derives its caps
// from cornerRadius and outlineWidth.
Image* Panel(GameObject* parent, float x, float y, float w, float h, Color fill) {
    auto* img = Box(parent, "Panel", x, y, w, h)->AddComponent<Image>();
    img->color = fill;
    img->cornerRadius = 24;
    img->outlineColor = Color::FromBytes(0x1a, 0x15, 0x30);
    img->outlineWidth = 4;
    img->shadowColor = Color{0, 0, 0, 0.55f};
    img->shadowBlur = 24;
    img->shadowOffset = {0, 12};
    return img;
}

// Starts a fresh scene for one picture. The stretched background is added before the canvas is
// returned, so it comes ahead of everything the caller adds. Only Shapes asks for expand; the
// other pictures keep the canvas's default scale mode.
GameObject* Canvas1080(Color background, bool expand = false) {
    GameObject* go = GameObject::Create("Canvas");
    auto* c = go->AddComponent<Canvas>();
    if (expand) c->scaleMode = Canvas::ScaleMode::Expand;
    auto* bg = GameObject::Create("Background", go);
    RectTransform::Ensure(bg)->Stretch();
    bg->AddComponent<Image>()->color = background;
    return go;
}

// Runs two rounds of tick and render and saves the result of the second, so whatever a component
// prepares during the first frame is in place by then. The path goes to stdout only after a
// successful write; a failure goes to stderr and returns false.
bool Save(int w, int h, const std::string& path) {
    render::Offscreen target(w, h);
    Engine::Tick(1.0f / 60);
    target.Render();
    Engine::Tick(1.0f / 60);
    target.Render();
    std::string error;
    if (!target.SavePng(path, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

// Coordinates are canvas units on a width of 1080: the panel at x 96 is 888 wide and leaves 96 on
// the right too. Saved at 540 pixels wide, two units make one pixel.
void Panels(const std::string& dir) {
    GameObject* c = Canvas1080(kNight2);
    Panel(c, 96, 160, 888, 520, kDusk);
    Label(c, "Dusk panel", 144, 200, 700, 90, 52, kParchment, Text::kBookFace);
    Label(c, "A 4 rp rim inside the 24 rp corners, and a soft shadow.", 144, 300, 800, 120, 40, kParchment);
    auto* gold = Panel(c, 144, 500, 360, 120, kGold);
    gold->shadowColor = Color::Clear();
    // The label is as large as the button, 360 x 120 at offset 0, so centring the text in its own
    // box centres it on the button.
    Label(gold->gameObject(), "Build", 0, 0, 360, 120, 44, kInk, "", TextAnchor::MiddleCenter);
    gold->gameObject()->AddComponent<Button>();
    auto* off = Panel(c, 576, 500, 360, 120, kGold);
    off->shadowColor = Color::Clear();
    Label(off->gameObject(), "Locked", 0, 0, 360, 120, 44, kInk, "", TextAnchor::MiddleCenter);
    off->gameObject()->AddComponent<Button>()->interactable = false;
    Panel(c, 96, 760, 888, 400, kParchment);
    Label(c, "Parchment card", 144, 800, 700, 90, 52, kInk, Text::kBookFace);
    // A nine-slice frame: an 24-pixel sprite with 8-pixel corners, stretched over 800 x 200.
    auto frame = std::make_shared<Sprite>("frame", 24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // The thresholds split the 24 pixels into 8 + 8 + 8 both ways. Pixel (3, 3) is a
            // corner and turns gold, (12, 3) is only an edge and gets the darker gold, and (12,
            // 12) is the middle and gets the night colour.
            const bool edge = x < 8 || y < 8 || x >= 16 || y >= 16;
            const bool corner = (x < 8 || x >= 16) && (y < 8 || y >= 16);
            frame->SetPixel(x, y, corner ? kGold : edge ? Color::FromBytes(0xc4, 0x91, 0x3a) : kNight);
        }
    // The borders must equal the 8-pixel bands painted above; with any other value the stretched
    // parts would cut into the corners or leave some edge pixels unstretched.
    frame->borderLeft = frame->borderTop = frame->borderRight = frame->borderBottom = 8;
    auto* sliced = Box(c, "Frame", 140, 1240, 800, 200)->AddComponent<Image>();
    sliced->sprite = frame;
    Label(c, "Nine-slice: the corners keep their size", 180, 1240, 720, 200, 36, kParchment);
    Save(540, 960, dir + "/panels.png");
    Engine::Shutdown();
}

// Writes its own test SVG into the output folder, so the picture depends on no art from elsewhere,
// and removes it once the picture is saved.
void Icons(const std::string& dir) {
    const std::string svg = dir + "/chest-test.svg";
    // The stream is a temporary: it is closed at the end of this statement, so the whole file is
    // on disk before the loads below read it.
    std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96">
  <rect x="10" y="34" width="76" height="50" rx="6" fill="#a86b3a" stroke="#2b2118" stroke-width="6"/>
  <path d="M10 40 Q48 4 86 40 Z" fill="#c4874e" stroke="#2b2118" stroke-width="6" stroke-linejoin="round"/>
  <rect x="40" y="46" width="16" height="20" rx="3" fill="#e8b64c" stroke="#2b2118" stroke-width="4"/>
</svg>)";
    GameObject* c = Canvas1080(kNight2);
    // A box of 96 units covers 48 pixels in the 540-pixel picture, which matches the 48-pixel
    // raster; likewise 384 units below match 192 pixels. Neither icon is scaled again when drawn,
    // so the picture shows the rasteriser's own output.
    auto* small = Box(c, "Small", 120, 200, 96, 96)->AddComponent<Image>();
    small->sprite = SpriteAssets::Load(svg, 48, 48);
    auto* large = Box(c, "Large", 320, 200, 384, 384)->AddComponent<Image>();
    large->sprite = SpriteAssets::Load(svg, 192, 192);
    auto* missing = Box(c, "Missing", 800, 200, 160, 160)->AddComponent<Image>();
    // Nothing writes this file, so the box shows how an Image looks when its sprite could not be
    // loaded.
    missing->sprite = SpriteAssets::Load(dir + "/no-such-icon.svg", 80, 80);
    Label(c, "48 px, 192 px, and a missing file", 120, 640, 900, 80, 40, kParchment);
    Save(540, 960, dir + "/icon-sizes.png");
    std::filesystem::remove(svg);
    Engine::Shutdown();
}

void Faces(const std::string& dir) {
    GameObject* c = Canvas1080(kParchment);
    Label(c, "The Realm of Dusk", 96, 120, 900, 110, 72, kInk, Text::kBookFace);
    Label(c, "Королевство заката", 96, 240, 900, 110, 72, kInk, Text::kBookFace);
    Label(c, "Gold 1,204 · Wood 387", 96, 400, 900, 80, 44, kInk);
    Label(c, "Недостаточно ресурсов!", 96, 500, 900, 80, 40, kInk);
    // This line and the next show the same digits in the same face and size, so a difference in
    // the width of 1111 against 8888 comes from tabularDigits alone.
    auto* prop = Label(c, "1111 / 8888 (book, own figures)", 96, 640, 900, 80, 44, kInk, Text::kBookFace);
    (void)prop;
    auto* tab = Label(c, "1111 / 8888 (book, tabular)", 96, 740, 900, 80, 44, kInk, Text::kBookFace);
    tab->tabularDigits = true;
    // The label asks for the book face, so the picture shows whether glyphs can be taken from
    // another face in the middle of a line.
    Label(c, "Arrows from the sans: \xE2\x9E\x94 \xE2\x86\x92", 96, 860, 900, 80, 44, kInk, Text::kBookFace);
    Save(540, 960, dir + "/faces.png");
    Engine::Shutdown();
}

void Arrows(const std::string& dir) {
    GameObject* c = Canvas1080(kNight2);
    // Points are in the units of the 220 x 100 box made below: the shaft runs from y 30 to 70, the
    // head starts at x 150, and the tip is at (220, 50), halfway down the right side. A change to
    // the box size needs new points.
    const std::vector<Vec2> arrow = {{0, 30}, {150, 30}, {150, 0}, {220, 50}, {150, 100}, {150, 70}, {0, 70}};
    float y = 120;
    for (float angle : {0.0f, 30.0f, 135.0f}) {
        // The box is centred on the 1080 width (430 + 220 + 430), and the tops fall at 120, 420
        // and 720.
        GameObject* go = Box(c, "Arrow", 430, y, 220, 100);
        auto* rt = RectTransform::Of(go);
        rt->rotation = angle;
        auto* img = go->AddComponent<Image>();
        img->polygon = arrow;
        img->color = Color::FromBytes(0x4c, 0xaf, 0x50);
        img->outlineColor = kInk;
        img->outlineWidth = 6;
        y += 300;
    }
    auto* tilted = Panel(c, 240, 1200, 600, 200, kDusk);
    // Only the panel is turned. The label is its child and has no rotation of its own, so the
    // picture shows whether text follows its parent.
    RectTransform::Of(tilted->gameObject())->rotation = -6;
    Label(tilted->gameObject(), "Tilted card and its text", 40, 0, 520, 200, 44, kParchment, Text::kBookFace,
          TextAnchor::MiddleCenter);
    Save(540, 960, dir + "/arrow.png");
    Engine::Shutdown();
}

// A log list inside a rounded panel with a rim: the viewport sits inside the rim, and the caps
// take the rim's colour and the radius of the panel's inside (24 rp corners less the 4 rp rim).
void RoundedList(GameObject* c, float x, const char* title, bool caps) {
    Label(c, title, x, 140, 440, 80, 40, kParchment);
    Image* panel = Panel(c, x, 240, 440, 900, kParchment);
    // The inset of 4 on each side equals the panel's rim: 440 - 8 = 432 and 900 - 8 = 892. Rows
    // therefore never cover the straight parts of the rim, only its corners.
    GameObject* view = Box(panel->gameObject(), "List", 4, 4, 432, 892);
    auto* scroll = view->AddComponent<ScrollView>();
    // The content's height must match the loop below: 40 rows of 90 make 3600 units, of which the
    // viewport shows 892.
    GameObject* content = Box(view, "Content", 0, 0, 432, 40 * 90.0f);
    scroll->content = RectTransform::Of(content);
    for (int i = 0; i < 40; ++i) {
        auto* row = Box(content, "Row", 0, 90.0f * static_cast<float>(i), 432, 90)->AddComponent<Image>();
        row->color = i % 2 ? kGold : Color::FromBytes(0xc4, 0x91, 0x3a);
        Label(row->gameObject(), "Turn " + std::to_string(i + 1) + ": the rivals march", 40, 0, 380, 90, 34, kInk);
    }
    // The scroll range is 3600 - 892 = 2708 units. Counted from either end, 0.62 stops inside a
    // row (1679 / 90 = 18.7 or 1029 / 90 = 11.4), so partial rows lie under the corners.
    scroll->verticalNormalizedPosition(0.62f);  // rows cut by the top and bottom corners
    if (!caps) return;
    // The caps are a child of the viewport and not of the content, so they stay put while the rows
    // scroll. They are created after the content, which puts them behind it in child order.
    GameObject* over = GameObject::Create("Corners", view);
    RectTransform::Ensure(over)->Stretch();
    auto* corners = over->AddComponent<ClipCorners>();
    corners->color = panel->outlineColor;
    // Gives 24 - 4 = 20. Reading both values from the panel keeps the caps fitting if its look
    // changes.
    corners->radius = panel->cornerRadius - panel->outlineWidth;
}

void RoundedLists(const std::string& dir) {
    GameObject* c = Canvas1080(kNight2);
    RoundedList(c, 60, "Square clip", false);
    RoundedList(c, 580, "Rounded clip", true);
    Save(540, 960, dir + "/rounded-list.png");
    Engine::Shutdown();
}

void Shapes(const std::string& dir) {
    for (Vec2Int s : {Vec2Int{540, 960}, Vec2Int{1080, 2340}, Vec2Int{1536, 2048}}) {
        // The screen size is static and is set before the canvas is built, so that each layout
        // starts from the shape it is saved at.
        Canvas::SetScreenSize(s.x, s.y);
        GameObject* c = Canvas1080(kNight, true);
        GameObject* safe = GameObject::Create("Safe", c);
        safe->AddComponent<SafeArea>();
        auto* top = Panel(safe, 0, 0, 0, 160, kDusk);
        // Panel placed the bar by a corner; this and the following lines tie it to the top edge
        // instead. With anchors from 0 to 1 across, a size delta of 0 in x means the full width of
        // the safe area, which is why Panel was given width 0.
        RectTransform::Of(top->gameObject())->Stretch(0, 0, 0, 0);
        RectTransform::Of(top->gameObject())->SetAnchors({0, 0}, {1, 0});
        RectTransform::Of(top->gameObject())->sizeDelta.y = 160;
        RectTransform::Of(top->gameObject())->pivot = {0.5f, 0};
        RectTransform::Of(top->gameObject())->anchoredPosition = {0, 0};
        Label(top->gameObject(), "Year 1203   Gold 1,204", 40, 0, 900, 160, 44, kParchment);
        auto* bottom = Panel(safe, 0, 0, 0, 160, kGold);
        auto* brt = RectTransform::Of(bottom->gameObject());
        brt->SetAnchors({0, 1}, {1, 1});
        // A pivot at the bottom edge makes the bar extend upward from the bottom anchor; the top
        // bar uses 0 to extend downward.
        brt->pivot = {0.5f, 1};
        brt->sizeDelta = {0, 160};
        brt->anchoredPosition = {0, 0};
        Label(bottom->gameObject(), "End the year", 0, 0, 984, 160, 52, kInk, Text::kBookFace, TextAnchor::MiddleCenter);
        // Replaces the fixed 984 x 160 box, so the caption stays centred on the bar at whatever
        // width the screen shape gives it.
        RectTransform::Of(bottom->GetComponentInChildren<Text>()->gameObject())->Stretch();
        auto* map = Panel(safe, 0, 0, 984, 1300, kNight2);
        RectTransform::Of(map->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {984, 1300});
        Label(map->gameObject(), "the map scales into the space left over", 40, 40, 900, 80, 40, kParchment);
        Save(s.x, s.y, dir + "/shape-" + std::to_string(s.x) + "x" + std::to_string(s.y) + ".png");
        Engine::Shutdown();
    }
    // Puts the static size back to that of the other pictures, so code run after this function is
    // not left with the last shape, 1536 x 2048.
    Canvas::SetScreenSize(540, 960);
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when the fonts cannot be set up, and 0 once all picture
// functions have run.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ui_pictures OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    // Keeps the engine's log off stderr, which leaves that stream to the messages printed here.
    Debug::SetEchoToStderr(false);
    std::string error;
    if (!render::Fonts::Init(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Text measuring and art loading are set up once, after the fonts and before the first
    // picture, and serve all the scenes built below.
    render::TextMeasure::Install();
    render::InstallArtLoader();
    Panels(dir);
    Icons(dir);
    Faces(dir);
    Arrows(dir);
    RoundedLists(dir);
    Shapes(dir);
    return 0;
}
