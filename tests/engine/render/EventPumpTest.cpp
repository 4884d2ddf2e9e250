// SDL events become engine input and life-cycle notifications, each change once.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/EventPump.h"
#include "engine/ui/Input.h"
#include "tests/support/GameTest.h"

namespace {

using engine::render::EventPump;
using engine::ui::Input;
using engine::ui::TouchPhase;

// Feeds hand-built SDL events to an EventPump and checks the results on two sides: life-cycle
// calls, which a Listener component writes down as words in Heard, and touches and keys, which are
// read from Input. Heard's list is static and outlives a case, so SetUp clears it before creating
// the listener. SetUp also gives the pump its geometry before any event arrives, because the
// expected touch positions depend on it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> h;
    return h;
}

class Listener : public engine::Component {
public:
    void OnApplicationPause(bool paused) override { Heard().push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Heard().push_back(focused ? "focus" : "blur"); }
};

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
SDL_Event AppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

class EventPumpTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Heard().clear();
        engine::GameObject::Create("Listener")->AddComponent<Listener>();
        pump.SetGeometry(2, 2, 1080, 1920);  // a high-density screen: 2 pixels per window unit
    }
    EventPump pump;
};

TEST_F(EventPumpTest, WindowAndAppEventsBecomeOneNotificationPerChange) {
    // Six events give four words. Focus lost is "blur" and minimising is "pause"; entering the
    // background adds nothing, being paused already. Restoring is silent too, the return to the
    // foreground gives "resume", and focus gained gives "focus".
    for (const SDL_Event& e : {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                               AppEvent(SDL_APP_WILLENTERBACKGROUND), WindowEvent(SDL_WINDOWEVENT_RESTORED),
                               AppEvent(SDL_APP_DIDENTERFOREGROUND), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)})
        pump.Handle(e);
    // Restored while still in the background stays paused; the pause ends with the last of the two.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(pump.quitRequested());
    pump.Handle(AppEvent(SDL_QUIT));
    EXPECT_TRUE(pump.quitRequested());
}

TEST_F(EventPumpTest, MouseAndFingersBecomeTouchesInOutputPixels) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    // Mouse positions are in window units, so (100, 50) at 2 pixels per unit becomes (200, 100).
    down.button.x = 100;
    down.button.y = 50;
    pump.Handle(down);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 9001;
    // Finger positions are fractions of the window, scaled by the output size: 0.5 of 1080 is 540
    // and 0.25 of 1920 is 480.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    pump.Handle(finger);

    SDL_Event synthetic = down;  // SDL's mouse copy of a finger must not add a touch
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    pump.Handle(synthetic);

    // Stops the case if a touch is missing, since the lines below read indexes 0 and 1.
    ASSERT_EQ(Input::touchCount(), 2);
    const auto mouse = Input::GetTouch(0), touch = Input::GetTouch(1);
    EXPECT_EQ(mouse.fingerId, 0);
    EXPECT_EQ(mouse.position, (engine::Vec2{200, 100}));
    EXPECT_EQ(mouse.phase, TouchPhase::Began);
    EXPECT_EQ(touch.fingerId, 1) << "the mouse holds 0";
    EXPECT_EQ(touch.position, (engine::Vec2{540, 480}));

    // Starts a new frame, so the release isn't in the same frame as the press. Reusing the finger
    // event keeps its id 9001, which ties the release to the touch already numbered 1; the mouse
    // is still down and keeps index 0.
    Input::BeginFrame();
    finger.type = SDL_FINGERUP;
    pump.Handle(finger);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    pump.Handle(key);
    EXPECT_TRUE(Input::GetKeyDown(engine::ui::KeyCode::Escape));
}

}  // namespace
