#pragma once
// The hidden way into the debug console: a row of invisible buttons (OpenDebugerButton) must
// be pressed in index order 0, 1, 2, ...; any press out of order starts the sequence over,
// and the last one shows the pin pad.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class OpenDebuger : public engine::Component {
public:
    static inline OpenDebuger* instance = nullptr;

    std::vector<bool> checks;  // its length is the length of the sequence
    engine::Ref<engine::GameObject> passwordCanvas;

    // The press of the button at `index`; an index outside the sequence starts it over.
    void SetCheck(int index);
    // When every step is pressed: shows the pin pad, starts over and reports the opening.
    void Validate();
    bool Check() const;
    void ClearChecks();

    void Awake() override;
    void OnDestroy() override;
};
