#pragma once
// A scene-configured callback list taking one whole number.

#include "engine/core/SceneEvent.h"

namespace Quarn::Utils::Components {

using IntEvent = engine::SceneEvent<int>;

}  // namespace Quarn::Utils::Components
