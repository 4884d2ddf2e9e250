#pragma once
// What every benchmark and picture program does before and around its frames: drawing made
// ready without a window (fonts, text measuring, optionally the art), the game's scenes
// opened through the scene loader as the player reaches them, frames ticked and drawn into
// an offscreen target, and pictures written out.

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Math.h"
#include "engine/render/Offscreen.h"

namespace bench {

// One frame of play at 60 frames a second.
inline constexpr float kFrame = 1.0f / 60;

// The three phone shapes the pictures are taken at: 9:16, 9:19.5 and 3:4.
inline constexpr engine::Vec2Int kPhoneShapes[] = {{540, 960}, {1080, 2340}, {1536, 2048}};

// Whether the sprites' art is loaded. Benchmarks of screens without art leave it out, so
// their figures do not include rasterising it.
enum class Art { Without, Loaded };

// Quiets the log's echo and makes drawing ready: fonts, text measuring and, when asked, the
// art loader. False with `error` when the fonts cannot be opened.
bool StartDrawing(std::string& error, Art art);

// StartDrawing for a benchmark on the 540 x 960 screen; skips the benchmark when drawing
// cannot start.
bool Ready(benchmark::State& state, Art art);

// Registers every scene and brings up the services the game starts with (balance, player
// data), as start-up does before the first scene change.
void StartGame();

// Asks the scene loader for `scene` and ticks until it is in (at most ten seconds of frames).
void LoadScene(const std::string& scene);

// Ticks `frames` frames without drawing.
void Ticks(int frames);

// The index of the mission whose map has the most regions.
int LargestMapMission();

// Skips the benchmark when the target could not be made; otherwise draws a first frame, so
// the art is rasterised and the textures uploaded before anything is timed.
bool Warm(benchmark::State& state, engine::render::Offscreen& target);

// One frame as the window plays it: the tick, then the drawing.
void Frame(engine::render::Offscreen& target);

// Whether the window would draw this frame again rather than rest: a frame was asked for,
// the picture changed since `lastSignature` (updated), work is waiting on the main thread,
// a scene is loading or a routine is due within the frame.
bool WouldDraw(uint64_t& lastSignature);

// Draws the target and writes it to `path` as PNG, naming the file on stdout; false with a
// message on stderr when it cannot be written.
bool SavePicture(engine::render::Offscreen& target, const std::string& path);

// "WxH", as the pictures' file names carry their shape.
std::string ShapeName(engine::Vec2Int shape);

}  // namespace bench
