/*
 * Turns elapsed time into a playhead counted in frames and shows the texture under it. The
 * listener added in init drives advance, and the playhead moves only through seek, which keeps the
 * texture in step.
 */
#include "engine/vexel/movie_clip.h"

namespace engine {

movie_clip::movie_clip(const std::vector<texture*>& in_frames, double in_fps)
    : image(nullptr), frames_(in_frames.begin(), in_frames.end()), fps_(in_fps) {}

void movie_clip::init() {
    seek(0);
    add_event_listener(ENTER_FRAME, this, &movie_clip::advance);
}

void movie_clip::on_dispose() {
    playing_ = false;
    frames_.clear();
    image::on_dispose();
}

void movie_clip::play() {
    if (playhead_ >= num_frames()) {
        seek(0);
    }
    playing_ = true;
}

void movie_clip::stop() {
    playing_ = false;
    seek(0);
}

int movie_clip::current_frame() const { return std::max(0, std::min(static_cast<int>(playhead_), num_frames() - 1)); }

void movie_clip::set_current_frame(int in_frame) { seek(in_frame); }

void movie_clip::seek(double in_playhead) {
    playhead_ = in_playhead;
    set_texture(frames_.empty() ? nullptr : frames_[current_frame()].get());
}

void movie_clip::advance(double in_seconds) {
    if (!playing_ || frames_.empty()) {
        return;
    }
    // With 10 frames at 5 a second, 0.2 seconds take the playhead from 9.5 to 10.5: a looping clip
    // wraps to 0.5, another stays on frame 9 and completes.
    const double reached = playhead_ + in_seconds * fps_;
    seek(loop_ ? std::fmod(reached, num_frames()) : reached);
    if (playhead_ >= num_frames()) {
        playing_ = false;
        dispatch_event(COMPLETE);
    }
}

} // namespace engine
