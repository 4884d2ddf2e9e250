#pragma once
// Gives its canvas a drawing layer of its own in the main camera's world: when it wakes, the
// canvas goes to camera space with the scene's main camera (engine/ui/Camera.h), overrides its
// sorting and takes `layer` as its sort order. The map's layers (regions, then the rivers and
// ridges, the army tokens and the names) stack this way.

#include "engine/core/Component.h"

class OwerideCanvasLayers : public engine::Component {
public:
    // The layer is given with the component, since it wakes as it is added to a live object.
    explicit OwerideCanvasLayers(int sortOrder = 0) : layer(sortOrder) {}
    int layer = 0;

    void Awake() override;
};
