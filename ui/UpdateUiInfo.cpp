#include "ui/UpdateUiInfo.h"

void UpdateUiInfo::UpdateUI() {
    // The population and production figures are written by the campaign screen, which reads
    // the year cycle's queries; until it exists there is nothing to redraw.
}
