#include "engine/render/SystemFonts.h"

#include <filesystem>

#include <fontconfig/fontconfig.h>

namespace engine::render {

std::map<std::string, std::string> SystemFontFiles() {
    std::map<std::string, std::string> files;
    // A configuration of our own, let go of at once: the game asks fontconfig once, at start.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return files;
    FcPattern* all = FcPatternCreate();
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* set = FcFontList(config, all, fields)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file) continue;
            const std::filesystem::path path(reinterpret_cast<const char*>(file));
            files.emplace(path.filename().string(), path.string());
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(fields);
    FcPatternDestroy(all);
    FcConfigDestroy(config);
    FcFini();  // fontconfig's own caches, which nothing else in the game uses
    return files;
}

}  // namespace engine::render
