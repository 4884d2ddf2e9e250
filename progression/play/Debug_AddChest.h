#pragma once
// A debug button: each tap adds a chest of a fixed type.

#include "balance/ChestConfig.h"
#include "engine/core/Component.h"

class Debug_AddChest : public engine::Component {
public:
    ChestType chestType = ChestType::IRON;

    // The button's tap.
    void AddChest();
};
