#pragma once
// The campaign's sources still include the progression's headers by their old place; this
// forwards to the header's home until they include it there.
#include "progression/achievements/AchievementManager.h"
