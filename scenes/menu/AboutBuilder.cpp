// The About screen, opened from the settings: who makes the game, its version, and the fonts
// and libraries it is built from with their licences (whose texts are installed beside the
// game, in share/doc/realms).

#include "engine/core/Application.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuBuilders.h"
#include "ui/PanelMotion.h"

namespace scenes::menu {

using namespace engine;
using namespace engine::ui;

namespace {

struct Credit {
    const char* name;
    const char* use;
    const char* licence;
};

// What ships inside or beside the game, and under which terms.
constexpr Credit kFonts[] = {
    {"DejaVu Sans", "figures, buttons and text", "Bitstream Vera licence; DejaVu changes in the public domain"},
    {"EB Garamond", "titles and names", "SIL Open Font License 1.1"},
};
constexpr Credit kLibraries[] = {
    {"SDL2, SDL2_ttf, SDL2_image", "window, sound, text and pictures", "zlib licence"},
    {"Fontconfig", "finding the fonts", "MIT-style licence"},
    {"OpenSSL", "save ciphers and secure connections", "Apache License 2.0"},
    {"curl", "connections to the game's services", "curl licence (MIT-style)"},
    {"JSON for Modern C++", "balance and save documents", "MIT licence"},
};

void CreditRows(GameObject* parent, const char* heading, const Credit* first, const Credit* last) {
    kit::Heading(parent, std::string("Text_") + heading, heading);
    for (const Credit* c = first; c != last; ++c) {
        Image* card = kit::Panel(parent, std::string("Credit_") + c->name, kit::PanelStyle::Night);
        GameObject* row = card->gameObject();
        kit::ColumnOn(row, 4, {24, 16, 24, 16});
        kit::Flexible(row, 1, 0);
        kit::Body(row, "Text_Name", c->name);
        kit::Caption(row, "Text_Use", c->use);
        kit::Caption(row, "Text_Licence", c->licence, kit::Theme::gold);
    }
}

}  // namespace

GameObject* BuildAbout(GameObject* settingsScreen) {
    GameObject* screen = kit::Fill(settingsScreen, "AboutScreen");
    PanelMotion::Add(screen);
    const Ref<GameObject> self = screen;
    auto close = [self] {
        if (self) PanelMotion::SetShown(self.get(), false);
    };
    GameObject* body = ScreenFrame(screen, "About", close);
    screen->AddComponent<BackHandler>()->onBack.AddListener(close);
    kit::ColumnOn(body, kit::Theme::gap);
    GameObject* content = ScrollingColumn(body, "Scroll_About");

    kit::Heading(content, "Text_Game", "Realms");
    kit::Body(content, "Text_Version", "Version " + Application::version());
    kit::Body(content, "Text_Makers", "Made by the Realms maintainers.");
    kit::Caption(content, "Text_Licence",
                 "The game's code and art are free software under the GNU General Public License, "
                 "version 3 or later.");
    CreditRows(content, "Fonts", std::begin(kFonts), std::end(kFonts));
    CreditRows(content, "Libraries", std::begin(kLibraries), std::end(kLibraries));
    kit::Caption(content, "Text_Texts", "The full licence texts are installed with the game, in share/doc/realms.");
    screen->SetActive(false);
    return screen;
}

}  // namespace scenes::menu
