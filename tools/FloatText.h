#pragma once
// Floats as the game prints them by default: the shortest text that reads back to the same
// single-precision value, in plain notation from 0.0001 up to nine whole digits and in
// exponent form ("1E-05", "1E+09") beyond, with a dot as the decimal separator.
// 0.5 -> "0.5", 1 -> "1", 0.1f -> "0.1", 123456789 -> "123456790".

#include <string>

namespace tools {

std::string FloatToString(float value);

}  // namespace tools
