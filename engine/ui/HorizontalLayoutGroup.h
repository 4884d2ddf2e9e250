#pragma once
// Lines the children up from left to right.

#include "engine/ui/LinearLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace engine::ui
