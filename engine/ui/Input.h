#pragma once
// Touch and key input as game code reads it. The front end feeds raw events; the mouse is
// touch 0 (fingerId 0) while its left button is down. Positions are screen pixels, x right and
// y down. Phases follow a touch's life: Began the frame it lands, Moved or Stationary while
// it is down, Ended the frame it lifts (Canceled when the window loses it).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // Unique for each touch from landing to lifting, so the event system never takes one
    // touch for two even when the same finger lands again.
    uint64_t serial = 0;
};

// Keys the game listens for (values are the SDL keycodes of the same keys, so the front end
// passes them through; printable keys are their ASCII code).
enum class KeyCode : int32_t {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    BackQuote = 96, Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Right = 0x4000004F, Left = 0x40000050, Down = 0x40000051, Up = 0x40000052,
    AndroidBack = 0x4000010E,  // the phone's back button (SDL's AC Back)
    F11 = 0x40000044,
    LeftAlt = 0x400000E2, RightAlt = 0x400000E6,
};

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);   // went down this frame
    static bool GetKeyUp(KeyCode k);     // went up this frame
    // Went down this frame or repeated while held (the system's key repeat), for editing keys.
    static bool GetKeyRepeat(KeyCode k);
    // Uses up this frame's press of a key: GetKeyDown and GetKeyRepeat read false from here
    // on (the Back stack, so that one Escape closes one layer).
    static void UseKey(KeyCode k);
    // UTF-8 text typed this frame (for input fields).
    static const std::string& inputString();
    // Text being composed by an input method (not yet committed), and where its cursor is
    // (in code points); empty when none.
    static const std::string& compositionString();
    static int compositionCursor();

    static Vec2 mousePosition();
    // Whether a mouse has been fed since the last Reset (phones have none).
    static bool mousePresent();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The wheel turned this frame, in notches (y up is away from the player, as SDL reports it),
    // and where the pointer stood when it turned.
    static Vec2 mouseScrollDelta();
    static Vec2 mouseScrollPosition();

    // --- fed by the front end (or by tests) ---
    // Call once before feeding a frame's events: drops ended touches, turns Began/Moved into
    // Stationary and clears the per-frame key flags.
    static void BeginFrame();
    static void TouchDown(int fingerId, Vec2 pos);
    static void TouchMove(int fingerId, Vec2 pos);
    static void TouchUp(int fingerId, Vec2 pos);
    static void CancelAllTouches();
    static void KeyDown(KeyCode k);
    static void KeyUp(KeyCode k);
    static void KeyRepeat(KeyCode k);
    static void TextInput(const std::string& utf8);
    static void TextEditing(const std::string& utf8, int cursor);
    static void MouseMove(Vec2 pos);
    static void MouseButton(int button, bool down, Vec2 pos);
    static void MouseWheel(Vec2 notches, Vec2 pos);
    static void Reset();
};
// Feeding notes: a touch that lands and lifts within one frame is reported once, Ended, and
// still makes a tap. The front end feeds either touches or the mouse, not both: the mouse's
// left button is finger 0.

}  // namespace engine::ui
