#pragma once

#include <string>
#include <vector>

#include "engine/runtime/audio.h"

namespace packbound {

/// One sound file: it loads at once, plays any number of passes together, and fades them.
class sound_item : public engine::object {
public:
    enum load_state { STATE_NOT_LOADED, STATE_LOADING, STATE_READY };
    static constexpr int ENDLESS = 0;

    sound_item(int in_type, std::string in_path) : type_(in_type), path_(std::move(in_path)) {}

    /// The sound id; 0 after clear().
    int type() const { return type_; }

    /// While it loads, one play is reserved for the end of the load. False for a file that could not be loaded.
    bool play(double in_volumn, int in_loop_count);
    /// Ends every pass, any fade and a reserved play.
    void stop();

    /// A gain from 0 to 10.
    double volumn() const { return volumn_; }
    void set_volumn(double in_volumn);
    /// From 0 to the volume, then calls back.
    void fade_in(double in_duration, double in_volumn, engine::callback<> in_callback = {});
    /// Stops at the end, then calls back.
    void fade_out(double in_duration, engine::callback<> in_callback = {});

    /// Stops, forgets every setting and drops the file; the item stays silent.
    void clear();

protected:
    void init() override;
    void on_dispose() override { stop(); }

private:
    void on_loaded(bool in_is_ok);
    bool start_pass();

    int type_;
    std::string path_;
    engine::ref<engine::sound> sound_;
    std::vector<engine::ref<engine::sound_channel>> channels_;
    load_state state_ = STATE_LOADING;
    bool is_play_reserved_ = false;
    double volumn_ = 1;
    int loop_count_ = 1;
};

} // namespace packbound
