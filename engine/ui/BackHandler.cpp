/*
 * Keeps the enabled handlers in the order they were enabled and passes a back press to the newest
 * usable one. The stack holds plain pointers that it does not own, so OnDisable must take a
 * handler off before it goes away.
 */
#include "engine/ui/BackHandler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/StaticReset.h"

namespace engine::ui {

namespace {
uint64_t g_nextEnable = 1;
std::vector<BackHandler*>& Stack() {
    static std::vector<BackHandler*> stack;
    return stack;
}
// Disabling takes a handler off; this only drops what a torn-down scene could leave behind.
const StaticReset resetStack("BackHandler.stack", [] {
    Stack().clear();
    g_nextEnable = 1;
}, StaticReset::Stage::Engine);
}  // namespace

void BackHandler::OnEnable() {
    enabledAt_ = g_nextEnable++;
    Stack().push_back(this);
}

void BackHandler::OnDisable() { std::erase(Stack(), this); }

BackHandler* BackHandler::Top() {
    auto& stack = Stack();
    // Searches from the newest down; destroyed or inactive entries are passed over but stay on the
    // stack.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (!(*it)->destroyed() && (*it)->isActiveAndEnabled()) return *it;
    return nullptr;
}

bool BackHandler::HandleBack() {
    BackHandler* top = Top();
    if (!top) return false;
    Guard("BackHandler.onBack", [top] { top->onBack.Invoke(); });
    return true;
}

}  // namespace engine::ui
