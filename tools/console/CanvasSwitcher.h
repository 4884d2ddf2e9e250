#pragma once
// Shows one panel of the debug console at a time. The tabs (PanelButton) and the console's
// opening ask it for a panel by type.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "tools/console/ECanvasType.h"

class CanvasSwitcher : public engine::Component {
public:
    struct Canvases {
        ECanvasType type = ECanvasType::LOGER;
        engine::Ref<engine::GameObject> canvas;
    };

    static inline CanvasSwitcher* instance = nullptr;
    std::vector<Canvases> canvases;

    // Hides every panel, then shows the first one of `type`.
    void OpenCanvas(ECanvasType type);
    // Shows the first panel of `type` (the others keep their state).
    void ShowCanvas(ECanvasType type);
    void HideCanvases();
    // The panel shown, or none when every panel is hidden.
    engine::GameObject* shown() const;

    void Awake() override;
    void OnDestroy() override;
};
