#pragma once
// Puts the on-screen log on its label: Init registers `_label` as the logger's label and
// starts the logger. It runs Init itself when it starts, unless its build removed it.

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "tools/IInitable.h"
#include "tools/console/DebugBase.h"

namespace Quarn::Utils::Components::Debug {

class DebugLoggerInstance : public DebugBase, public IInitable {
public:
    engine::Ref<engine::ui::Text> _label;

    void Init() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Quarn::Utils::Components::Debug
