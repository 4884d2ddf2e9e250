#include "tools/ChainOfEnable.h"

namespace Quarn::Utils::Components {

void ChainOfEnable::Awake() {
    // A copy: an OnEnable down the chain may edit the list.
    const auto objects = order;
    for (const auto& object : objects)
        if (object) object->SetActive(true);
}

}  // namespace Quarn::Utils::Components
