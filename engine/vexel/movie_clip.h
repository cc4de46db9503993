#pragma once

#include <vector>

#include "engine/vexel/image.h"

namespace engine {

// Shows frames one after another. It starts playing and looping, and runs by itself while it is on the stage.
class movie_clip : public image {
public:
    // Sent when a clip that does not loop has shown its last frame for its full time.
    static constexpr event<> COMPLETE{"complete"};

    movie_clip(const std::vector<texture*>& in_frames, double in_fps);

    // Goes on from where it stands; a finished clip starts over.
    void play();
    // Holds the current frame.
    void pause() { playing_ = false; }
    // Holds the first frame.
    void stop();
    bool is_playing() const { return playing_; }

    // Whether it starts over at its end.
    void set_loop(bool in_loop) { loop_ = in_loop; }
    // Frames a second.
    double fps() const { return fps_; }
    void set_fps(double in_fps) { fps_ = in_fps; }
    // The frame shown, from 0.
    int current_frame() const;
    void set_current_frame(int in_frame);
    int num_frames() const { return static_cast<int>(frames_.size()); }

protected:
    void init() override;
    void on_dispose() override;

private:
    void advance(double in_seconds);
    void seek(double in_playhead);

    std::vector<ref<texture>> frames_;
    double fps_;
    double playhead_ = 0;
    bool playing_ = true;
    bool loop_ = true;
};

} // namespace engine
