#pragma once
// One frame as every front end plays it, the window and headless play alike:
//
//   Input::BeginFrame -> feed (the front end's input of this frame) -> Engine::Tick(dt)
//
// and the end of play, which is the same whether the player closed the window or a script
// said `quit`: the quit notification (the game saves), then every scene torn down.
//
// DrawSignature tells a front end whether the picture would change: a fingerprint of
// everything the renderer reads (the draw list, rects, colours, alphas, clips, texts, sprites,
// fills, the screen size). Equal signatures draw equal frames.

#include <cstdint>
#include <functional>

namespace engine::render {

// Plays one frame of `dt` seconds. `feed` gives the frame its input and returns false when
// the front end wants to stop (its window closed). Returns false when the game is to end:
// the front end said so, or the game asked to quit before or during the frame.
bool PlayFrame(float dt, const std::function<bool()>& feed);

// Ends play as a quit does: OnApplicationQuit reaches every component, then the scenes go.
void EndPlay();

uint64_t DrawSignature();

}  // namespace engine::render
