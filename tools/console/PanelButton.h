#pragma once
// A tab of the debug console: opens its panel through the CanvasSwitcher.

#include "engine/core/Component.h"
#include "tools/console/ECanvasType.h"

class PanelButton : public engine::Component {
public:
    ECanvasType type = ECanvasType::LOGER;

    void ClickAction();
};
