#pragma once
// The points of an object's life and of the frame at which OnEventFunctionComponent can fire.
// Both are bit flags: a component may listen at several points at once (Created | Destroyed).

namespace Quarn::Utils::Components {

enum class EventFunctions : int {
    None = 0,
    Created = 1,    // the object wakes
    Enabled = 2,    // the object becomes active
    Started = 4,    // the object's first frame
    Disabled = 8,   // the object becomes inactive
    Destroyed = 16, // the object is destroyed
};

enum class EventFunctionsUpdates : int {
    None = 0,
    FixedStep = 1,   // every fixed step
    EveryFrame = 2,  // every frame
    AfterFrame = 4,  // every frame, after the frame's per-frame work
};

constexpr EventFunctions operator|(EventFunctions a, EventFunctions b) {
    return static_cast<EventFunctions>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr EventFunctions operator&(EventFunctions a, EventFunctions b) {
    return static_cast<EventFunctions>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr EventFunctionsUpdates operator|(EventFunctionsUpdates a, EventFunctionsUpdates b) {
    return static_cast<EventFunctionsUpdates>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr EventFunctionsUpdates operator&(EventFunctionsUpdates a, EventFunctionsUpdates b) {
    return static_cast<EventFunctionsUpdates>(static_cast<int>(a) & static_cast<int>(b));
}

// True when every bit of `flag` is set in `flags` (a None flag is never "set").
constexpr bool HasFlag(EventFunctions flags, EventFunctions flag) {
    return flag != EventFunctions::None && (flags & flag) == flag;
}
constexpr bool HasFlag(EventFunctionsUpdates flags, EventFunctionsUpdates flag) {
    return flag != EventFunctionsUpdates::None && (flags & flag) == flag;
}

}  // namespace Quarn::Utils::Components
