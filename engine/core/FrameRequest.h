#pragma once
// Asks the front end for frames. On a still screen the frame loop rests and waits for input or
// the next due routine or timer; anything that changes what is drawn without input (a tween, a
// glide, a blinking caret, a countdown) asks for the next frame while it runs, so that it moves
// on time and the game sleeps again once it has settled.

namespace engine {

// Asks for another frame as soon as possible. Cheap; call it every frame while animating.
void RequestFrame();

// True when a frame was asked for since the last call; clears the request.
bool TakeFrameRequest();

}  // namespace engine
