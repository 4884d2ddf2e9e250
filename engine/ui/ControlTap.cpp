#include "engine/ui/ControlTap.h"

namespace engine::ui {

Event<> ControlTap::onTap;

}  // namespace engine::ui
