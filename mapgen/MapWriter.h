#pragma once
// The text of a map file: fixed layout and number format (a tenth at most), so that the same
// map always gives the same bytes.

#include <string>

#include "campaign/MapTemplate.h"

namespace mapgen {

std::string MapText(const MapTemplate& map);

}  // namespace mapgen
