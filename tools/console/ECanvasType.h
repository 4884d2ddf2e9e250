#pragma once
// The debug console's panels.

enum class ECanvasType : int { LOGER = 0, PROFILE = 1, CHEATS = 2, STATE = 3 };
