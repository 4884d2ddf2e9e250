#pragma once
// A scene-configured callback list taking one flag (a console switched on or off, for example).

#include "engine/core/SceneEvent.h"

namespace Quarn::Utils::Components {

using BoolEvent = engine::SceneEvent<bool>;

}  // namespace Quarn::Utils::Components
