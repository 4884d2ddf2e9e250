/*
 * Holds the shared tap event and registers a reset that clears its listeners.
 */
#include "engine/ui/ControlTap.h"

#include "engine/core/StaticReset.h"

namespace engine::ui {

Event<> ControlTap::onTap;
static const StaticReset resetOnTap("ControlTap.onTap", [] { ControlTap::onTap.Clear(); }, StaticReset::Stage::Engine);

}  // namespace engine::ui
