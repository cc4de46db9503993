#pragma once

#include "engine/runtime/callback.h"

namespace packbound::stages::picture_book {

// The steps that the prologue and the story stage share around the story book.

/// Opens the book at that scene.
void open(int in_scene);
/// The story music at its own volume, over whatever plays.
void play_music();
/// Records the scene as seen, then closes the curtain and goes on.
void record_and_close(int in_scene, engine::callback<> in_then);
/// Takes the book down, even while it still fades.
void take_down();

} // namespace packbound::stages::picture_book
