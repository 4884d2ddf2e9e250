#pragma once
// The plain plan a new player follows: each year it sends villagers into the free land its
// regions border, then stacks the cheapest production upgrade of each target's resource for as
// long as it can pay. It raises no other army and makes no offer. It acts through the
// campaign's commands and draws no random numbers.

#include "campaign/EFactoryType.h"

namespace sim {

class PlainPlayer {
public:
    void PlayYear();

private:
    static void StackCheapest(EFactoryType kind);
};

}  // namespace sim
