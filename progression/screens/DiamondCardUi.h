#pragma once
// The reward card of diamonds won from a chest: "+" and the amount.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

class DiamondCardUi : public engine::Component {
public:
    engine::Ref<engine::ui::Text> diamondText;
    void SetData(int32_t diamonds);
};
