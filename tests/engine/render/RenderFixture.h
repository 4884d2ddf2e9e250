#pragma once
// A scene drawn offscreen and read back as pixels: fonts ready, a canvas on a small screen,
// the engine cleared after each case.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameTest.h"

namespace test {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

// Reads a pixel of an RGBA32 (or any) surface.
inline Rgba PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    std::memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Rgba c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Channels within `tol` of each other.
inline bool Near(Rgba a, Rgba b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// A unique scratch folder under the system's temp folder, removed at the end.
class ScratchDir {
public:
    ScratchDir() {
        path_ = std::filesystem::temp_directory_path() /
                ("realms-render-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
};

class RenderTest : public test::GameTest {
protected:
    // Screen of the tests: a quarter of the reference (scale 0.25), small and quick.
    static constexpr int kW = 270, kH = 480;

    void SetUp() override {
        GameTest::SetUp();
        std::string error;
        ASSERT_TRUE(engine::render::Fonts::Init(error)) << error;
        engine::render::TextMeasure::Install();
        engine::ui::Canvas::SetScreenSize(kW, kH);
    }

    // A canvas whose whole area is `background`.
    engine::GameObject* MakeCanvas(engine::Color background) {
        engine::GameObject* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::ui::Canvas>();
        engine::GameObject* bg = engine::GameObject::Create("Background", go);
        engine::ui::RectTransform::Ensure(bg)->Stretch();
        bg->AddComponent<engine::ui::Image>()->color = background;
        return go;
    }

    // A child of `size` canvas units with its top-left at `pos`.
    static engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vec2 pos, engine::Vec2 size) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        engine::ui::RectTransform::Ensure(go)->Place({0, 0}, pos, size);
        return go;
    }
};

}  // namespace test
