#pragma once
// The campaign screen's fixed sizes, rp: the bars that frame the map and the map templates'
// own size (assets/maps are drawn on 1080 x 1320).

namespace scenes::campaign::metrics {

inline constexpr float kSafeTop = 96, kSafeBottom = 64;
inline constexpr float kTopBar = 208;     // the year row and the stock row
inline constexpr float kBottomBar = 128;  // end of year, upgrades, the video
inline constexpr float kMapWidth = 1080, kMapHeight = 1320;

}  // namespace scenes::campaign::metrics
