#pragma once

#include "engine/runtime/callback.h"

namespace engine {
class object;
}

namespace packbound::stages::picture_book {

// The steps that the prologue and the story stage share around the story book.

/// Opens the book at that scene.
void open(int in_scene);
/// The story music at its own volume, over whatever plays.
void play_music();
/// Records the scene as seen, then closes the curtain and goes on.
void record_and_close(int in_scene, engine::callback<> in_then);
/// Hears the story music's request and the end of the book, once until `stop_hearing`; the flag records it.
void hear(bool& io_is_hearing, engine::callback<> in_on_music, engine::callback<> in_on_end);
/// Stops hearing both for that stage.
void stop_hearing(const engine::object* in_stage, bool& io_is_hearing);
/// Takes the book down, even while it still fades.
void take_down();

} // namespace packbound::stages::picture_book
