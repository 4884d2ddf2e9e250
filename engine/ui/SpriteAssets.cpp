/*
 * Gets sprites from the installed loader and keeps each result by path and clamped size. Failures
 * are kept too, as placeholders, so a bad file is not tried again at that size until the cache is
 * cleared. All calls share one static state, used without a lock.
 */
#include "engine/ui/SpriteAssets.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Debug.h"

namespace engine::ui {

namespace {
struct State {
    SpriteAssets::Loader loader;
    std::map<std::tuple<std::string, int, int>, SpriteRef> cache;
    // Clearing the cache leaves this alone, so a file that fails again is not logged twice.
    std::set<std::string> reported;  // files whose failure was logged
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void SpriteAssets::SetLoader(Loader loader) {
    S().loader = std::move(loader);
    S().cache.clear();
}

bool SpriteAssets::HasLoader() { return static_cast<bool>(S().loader); }

SpriteRef SpriteAssets::Placeholder(int width, int height) {
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    auto s = std::make_shared<Sprite>("missing", width, height);
    // A 64x32 sprite gets 8-pixel squares; tiny ones get 2-pixel squares.
    const int cell = std::max(2, std::min(width, height) / 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool odd = ((x / cell) + (y / cell)) % 2 != 0;
            s->SetPixel(x, y, odd ? Color{1, 0, 1, 1} : Color{0, 0, 0, 1});
        }
    s->placeholder = true;
    // SetPixel raised the version once per pixel; the finished image starts again at 0.
    s->version = 0;
    return s;
}

SpriteRef SpriteAssets::Load(const std::string& path, int width, int height) {
    // Clamped before the key is built, so sizes 0 and 1 share one entry.
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    State& s = S();
    // Each such call makes a new sprite with its own id.
    if (!s.loader) return std::make_shared<Sprite>(path, width, height);
    const auto key = std::make_tuple(path, width, height);
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    std::string error;
    SpriteRef sprite = s.loader(path, width, height, error);
    if (!sprite) {
        if (s.reported.insert(path).second)
            Debug::LogError("[Sprites] Cannot load " + path + (error.empty() ? std::string() : ": " + error));
        sprite = Placeholder(width, height);
    }
    s.cache.emplace(key, sprite);
    return sprite;
}

size_t SpriteAssets::CachedCount() { return S().cache.size(); }
void SpriteAssets::ClearCache() { S().cache.clear(); }

}  // namespace engine::ui
