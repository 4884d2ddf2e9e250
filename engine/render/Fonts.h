#pragma once
// The game's typefaces, from Debian packages: the clear sans of figures, buttons and body
// text (DejaVu Sans, fonts-dejavu-core) and the book face of titles and names (EB Garamond,
// fonts-ebgaramond), both with Latin and Cyrillic, each in regular and bold, found through
// fontconfig wherever the system (or a sandbox) keeps them. REALMS_FONT_DIR names one folder
// to take them all from instead. One TTF_Font is opened per face, pixel size
// and weight, and kept until Shutdown.
//
// Glyphs a face lacks come from the next face of its fallback chain (book, then sans), and
// tabular digits stand on the widest digit's advance: Shape splits a run into the pieces
// that are drawn, and Measure adds up their advances, so layout and drawing agree.

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

class Fonts {
public:
    enum class Face { Sans = 0, Book = 1 };
    static constexpr int kFaces = 2;

    // Starts SDL_ttf and finds every face. On failure returns false and sets `error` to one
    // line that names every face missing and lists every path searched.
    static bool Init(std::string& error);
    static bool ready();

    // The face named by a label ("" and "sans": Sans; "book": Book; anything else: Sans).
    static Face FaceNamed(const std::string& name);
    // The face at a pixel size (clamped to 1..512); nullptr before Init succeeded.
    static TTF_Font* Get(int pixelSize, bool bold);
    static TTF_Font* Get(Face face, int pixelSize, bool bold);

    // One piece of a run as drawn: its font, its text, and for a tabular digit the fixed
    // advance it is centred in (0: its own advance).
    struct Piece {
        TTF_Font* font = nullptr;
        std::string text;
        int cell = 0;
    };
    static void Shape(const std::string& text, Face face, int pixelSize, bool bold, bool tabular, std::vector<Piece>& out);
    // The advance of a run in pixels, as Shape lays it out.
    static int Measure(const std::string& text, Face face, int pixelSize, bool bold, bool tabular);

    // Closes every font and SDL_ttf.
    static void Shutdown();

    // The folder named by REALMS_FONT_DIR when it is set (then fontconfig is not asked), else
    // none.
    static std::vector<std::string> SearchDirs();

    static constexpr const char* kRegularFile = "DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
    static constexpr const char* kBookRegularFile = "EBGaramond12-Regular.otf";
    static constexpr const char* kBookBoldFile = "EBGaramond12-Bold.otf";
};

}  // namespace engine::render
