#pragma once
// The loader behind engine::ui::SpriteAssets: SDL_image rasterises SVG files at the size
// asked for (IMG_LoadSizedSVG_RW) and reads PNGs (scaled to that size when they differ).
// Its SVG support draws no <text> and fills bounding-box gradients flat, so the game's art
// keeps to paths, shapes and user-space gradients.

namespace engine::render {

// Installs the loader (cheap; the front end calls it once at start).
void InstallArtLoader();

}  // namespace engine::render
