#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/audio.h"

namespace packbound {

/// One sound file: it loads at once, plays any number of passes together, and fades them.
class sound_item : public engine::object {
public:
    static constexpr std::int32_t STATE_NOT_LOADED = 0;
    static constexpr std::int32_t STATE_LOADING = 1;
    static constexpr std::int32_t STATE_READY = 2;

    /// Starts loading the file at once.
    sound_item(std::int32_t in_type, const std::string& in_path);

    /// While it loads, one play is reserved for the end of the load. False for a file that could not be loaded. A loop
    /// count of 0 starts a new pass whenever one ends.
    bool play(double in_volumn, std::int32_t in_loop_count);
    /// Ends every pass, any fade and a reserved play.
    void stop();

    void set_volumn(double in_volumn);
    /// From 0 to the volume, then calls back.
    void fade_in(double in_duration, double in_volumn, engine::callback<> in_callback);
    /// Stops at the end, then calls back.
    void fade_out(double in_duration, engine::callback<> in_callback);

    /// Stops, forgets every setting and drops the file; the item stays silent.
    void clear();

    /// A gain from 0 to 10.
    double volumn() const { return volumn_; }
    /// The fades' property: written as given, without clamping, and applied to every pass.
    void volumn(double in_volumn);
    /// The sound id; 0 after clear().
    std::int32_t type() const { return type_; }

protected:
    void on_dispose() override { stop(); }

private:
    friend struct sound_probe;

    enum class pass_kind { new_play, reserved, next };

    void on_loaded(bool in_is_ok);
    bool start_pass(pass_kind in_kind);
    void on_pass_complete();

    std::int32_t type_;
    std::int32_t state_ = STATE_NOT_LOADED;
    engine::ref<engine::sound> sound_;
    bool is_play_reserved_ = false;
    double volumn_ = 1;
    double tween_target_volumn_ = 1;
    std::int32_t loop_count_ = 1;
    std::vector<engine::ref<engine::sound_channel>> vec_sound_channel_;
};

} // namespace packbound
