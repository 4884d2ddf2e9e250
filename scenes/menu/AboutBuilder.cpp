// The About screen, opened from the settings: who makes the game, its version, and the fonts
// and libraries it is built from with their licences (whose texts are installed beside the
// game, in share/doc/realms).

#include "engine/core/Application.h"
#include "engine/i18n/Tr.h"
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

// The names stay as their makers write them; what each is for and its licence are translated
// where the row is shown.
struct Credit {
    const char* name;
    const char* use;
    const char* licence;
};
using engine::i18n::Mark;
using engine::i18n::Tr;

// What ships inside or beside the game, and under which terms.
constexpr Credit kFonts[] = {
    {"DejaVu Sans", Mark("figures, buttons and text"), Mark("Bitstream Vera licence; DejaVu changes in the public domain")},
    {"EB Garamond", Mark("titles and names"), Mark("SIL Open Font License 1.1")},
};
constexpr Credit kLibraries[] = {
    {"SDL2, SDL2_ttf, SDL2_image", Mark("window, sound, text and pictures"), Mark("zlib licence")},
    {"Fontconfig", Mark("finding the fonts"), Mark("MIT-style licence")},
    {"OpenSSL", Mark("save ciphers and secure connections"), Mark("Apache License 2.0")},
    {"curl", Mark("connections to the game's services"), Mark("curl licence (MIT-style)")},
    {"JSON for Modern C++", Mark("balance and save documents"), Mark("MIT licence")},
};

void CreditRows(GameObject* parent, const char* name, const std::string& heading, const Credit* first,
                const Credit* last) {
    kit::Heading(parent, std::string("Text_") + name, heading);
    for (const Credit* c = first; c != last; ++c) {
        Image* card = kit::Panel(parent, std::string("Credit_") + c->name, kit::PanelStyle::Night);
        GameObject* row = card->gameObject();
        kit::ColumnOn(row, 4, {24, 16, 24, 16});
        kit::Flexible(row, 1, 0);
        kit::Body(row, "Text_Name", c->name);
        kit::Caption(row, "Text_Use", Tr(c->use));
        kit::Caption(row, "Text_Licence", Tr(c->licence), kit::Theme::gold);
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
    GameObject* body = ScreenFrame(screen, Tr("About"), close);
    screen->AddComponent<BackHandler>()->onBack.AddListener(close);
    kit::ColumnOn(body, kit::Theme::gap);
    GameObject* content = ScrollingColumn(body, "Scroll_About");

    kit::Heading(content, "Text_Game", "Realms");
    kit::Body(content, "Text_Version", Tr("Version {version}", {{"version", Application::version()}}));
    kit::Body(content, "Text_Makers", Tr("Made by the Realms maintainers."));
    kit::Caption(content, "Text_Licence",
                 Tr("The game's code and art are free software under the GNU General Public License, "
                    "version 3 or later."));
    CreditRows(content, "Fonts", Tr("Fonts"), std::begin(kFonts), std::end(kFonts));
    CreditRows(content, "Libraries", Tr("Libraries"), std::begin(kLibraries), std::end(kLibraries));
    kit::Caption(content, "Text_Texts", Tr("The full licence texts are installed with the game, in share/doc/realms."));
    screen->SetActive(false);
    return screen;
}

}  // namespace scenes::menu
