#pragma once
// One-step initialisation shared by several utility components. Nothing in the game calls it
// through this interface; it is there so scene callback lists can trigger a component's set-up.

namespace Quarn::Utils::Components {

class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Init() = 0;
};

}  // namespace Quarn::Utils::Components
