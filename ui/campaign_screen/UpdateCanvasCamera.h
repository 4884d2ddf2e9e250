#pragma once
// Keeps its canvas bound to the main camera of the scene that is loaded: when it starts it
// listens to the scene loader's E_LoadScene for as long as it lives, and each load puts its
// canvas in camera space, seen through that scene's main camera (engine/ui/Camera.h).

#include "engine/core/Component.h"

class UpdateCanvasCamera : public engine::Component {
public:
    // Camera space, bound to the main camera (none while the scene has none).
    void UpdateCamera();

    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};
