/*
 * Formats chest durations by passing the seconds to the engine's clock formatter.
 */
#include "progression/screens/TimeSpanText.h"

#include "engine/i18n/Format.h"

namespace progression {

std::string TimeSpanText(double seconds) { return engine::i18n::Clock(seconds); }

}  // namespace progression
