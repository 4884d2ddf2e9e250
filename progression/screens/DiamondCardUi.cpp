#include "progression/screens/DiamondCardUi.h"

#include <string>

#include "engine/ui/Text.h"

void DiamondCardUi::SetData(int32_t diamonds) {
    if (diamondText) diamondText->text = "+" + std::to_string(diamonds);
}
