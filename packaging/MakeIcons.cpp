// Draws the game's SVG icon as a PNG of each size the desktop's icon theme asks for:
//   realms_make_icons ICON.svg OUT_DIR SIZE...
// writes OUT_DIR/<size>x<size>/apps/realms.png, the layout of the hicolor theme.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: realms_make_icons ICON.svg OUT_DIR SIZE...\n");
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "realms_make_icons: '%s' is not a size\n", argv[i]);
            return 2;
        }
        SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
        if (file) SDL_RWclose(file);
        if (!icon) {
            std::fprintf(stderr, "realms_make_icons: cannot read %s: %s\n", argv[1], SDL_GetError());
            return 1;
        }
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = std::filesystem::path(argv[2]) / name / "apps";
        std::filesystem::create_directories(dir);
        const int saved = IMG_SavePNG(icon, (dir / "realms.png").c_str());
        SDL_FreeSurface(icon);
        if (saved != 0) {
            std::fprintf(stderr, "realms_make_icons: cannot write %s: %s\n", (dir / "realms.png").c_str(), SDL_GetError());
            return 1;
        }
    }
    return 0;
}
