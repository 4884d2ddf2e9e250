#pragma once
// The scene's toast (ui/Toast.h): a night pill over everything, `bottom` rp above the
// safe area's bottom edge (above the bar that holds the controls, never on it), taking no taps.

namespace engine {
class GameObject;
}

namespace scenes {

engine::GameObject* BuildToast(float bottom);

}  // namespace scenes
