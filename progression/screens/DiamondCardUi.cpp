/*
 * Fills the label with a plus sign and the amount, 50 reading "+50".
 */
#include "progression/screens/DiamondCardUi.h"

#include <string>

#include "engine/i18n/Format.h"
#include "engine/ui/Text.h"

void DiamondCardUi::SetData(int32_t diamonds) {
    if (diamondText) diamondText->text = "+" + engine::i18n::Number(static_cast<long long>(diamonds));
}
