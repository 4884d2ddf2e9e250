#pragma once
// What a child asks of the layout group it sits in. Each size is in canvas units, and a
// negative value leaves it unset:
//   min        the group never makes the child smaller than this;
//   preferred  the size the child gets when there is room;
//   flexible   a weight: room beyond the preferred sizes is shared in proportion to it.
// ignoreLayout takes the child out of the group altogether (a badge placed by hand over a
// row, the tutorial's pointer).
//
// Without a LayoutElement a child that is itself a layout group asks for what its own
// children need; a Text asks for its text's size (its height at the width it is given, so a
// row can fit its text); anything else asks for nothing and takes a flexible weight of 1,
// sharing the room evenly.

#include "engine/core/Component.h"

namespace engine::ui {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine::ui
