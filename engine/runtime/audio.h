#pragma once

#include "engine/runtime/callback.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Opens the sound device. Without one, or before this call, everything plays silently.
bool open_audio();
void close_audio();
// How many passes have been asked of the sounds whose file names begin with `in_prefix`, since the program started,
// whether or not a channel was free for them.
int passes_asked(std::string_view in_prefix);

class sound_channel;

// One MP3 file.
class sound : public object {
public:
    static constexpr int ENDLESS = -1;

    sound();
    ~sound() override;

    // Reads and decodes a baked file, kept for the sound's life, and answers on a later turn whether it could.
    void load(const std::string& in_name, callback<bool> in_done);
    // Plays it `in_passes` times without a gap, at a gain from 0 to 10. Null before it is loaded or when every channel
    // is busy.
    sound_channel* play(double in_gain, int in_passes = 1, callback<> in_on_complete = {});

private:
    friend class sound_channel;
    struct samples;

    std::string name_;
    bool is_loaded_ = false;
    // Null without a sound device, which plays every pass silently.
    std::shared_ptr<samples> samples_;
};

// One sounding pass of a sound. The mixer owns it until it ends; hold it in a `ref` or a `weak`.
class sound_channel : public object {
public:
    sound_channel(std::shared_ptr<sound::samples> in_samples, int in_passes, callback<> in_on_complete);

    double gain() const { return gain_; }
    void set_gain(double in_gain);
    // Ends it without the completion callback.
    void stop() { dispose(); }
    bool is_playing() const { return !disposed(); }

protected:
    void on_dispose() override;

private:
    friend class sound;

    void poll();

    std::shared_ptr<sound::samples> samples_;
    callback<> on_complete_;
    double gain_ = 1;
    double silent_end_ms_;
    int lane_ = -1;
};

} // namespace engine
