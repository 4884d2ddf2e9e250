#pragma once
// The game's typeface: DejaVu Sans and DejaVu Sans Bold from the system package
// (fonts-dejavu-core), or from the folder named by REALMS_FONT_DIR. One TTF_Font is opened
// per pixel size and weight and kept until Shutdown.

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

class Fonts {
public:
    // Starts SDL_ttf and finds both faces. On failure returns false and sets `error` to one
    // line that lists every path searched.
    static bool Init(std::string& error);
    static bool ready();

    // The face at a pixel size (clamped to 1..512); nullptr before Init succeeded.
    static TTF_Font* Get(int pixelSize, bool bold);

    // Closes every font and SDL_ttf.
    static void Shutdown();

    // The folders searched, in order: REALMS_FONT_DIR alone when it is set, else the
    // usual system locations.
    static std::vector<std::string> SearchDirs();

    static constexpr const char* kRegularFile = "DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
};

}  // namespace engine::render
