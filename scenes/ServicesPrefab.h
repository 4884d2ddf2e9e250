#pragma once
// The services every scene reaches, on one object "Services" that survives scene changes: the
// game's scene loader (with its loading screen) and the balance manager. Start-up builds it
// once; a scene opened on its own (a picture of "GameMap", a simulated mission) builds it
// itself, so the campaign finds them however it was entered.

namespace engine {
class GameObject;
}

namespace scenes {

// The "Services" object, built on first use. Components already registered elsewhere (a
// scene loader or balance manager of the start-up scene) are not built a second time.
engine::GameObject* EnsureServices();

}  // namespace scenes
