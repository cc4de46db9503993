#pragma once

#include "engine/vexel/sprite.h"

namespace engine {
class gauge;
class image;
class text_field;
class texture_atlas;
} // namespace engine

namespace packbound::stages::login {

/// How far the bar may go while one step of the login runs.
class loading_level_data {
public:
    explicit constexpr loading_level_data(int in_max_gauge) : max_gauge_(in_max_gauge) {}
    /// The highest percent.
    constexpr int max_gauge() const { return max_gauge_; }

private:
    int max_gauge_;
};

/// The title screen's progress bar. It creeps on with time, but never past what the current step of the login allows.
class loading_gauge : public engine::sprite {
public:
    enum level {
        LEVEL_NETWORK_STATE_CHECK,
        LEVEL_RESOURCE_LOAD,
        LEVEL_SERVER_MAINTENANCE_CHECK,
        LEVEL_SERVICE_TERMS_SHOW,
        LEVEL_DATA_LOAD,
        LEVEL_SAVE_DATA_LOAD,
        LEVEL_ACCOUNT_MAKE,
        LEVEL_ANE_INIT,
        LEVEL_SERVER_LOGIN,
        LEVEL_ATLAS_LOAD,
        LEVEL_SYNC,
        LEVEL_BASIC_INFO_PACKET_GET,
        LEVEL_ENTER_STAGE,
    };

    explicit loading_gauge(const engine::texture_atlas* in_atlas);

    bool start();
    bool complete();
    void hide();
    /// Lets go of its pictures and starts again from nothing.
    void clear();

    double width() const override { return WIDTH; }

private:
    static constexpr double WIDTH = 293;

    void add_events();
    void remove_events();
    void set_level(int in_level);
    void on_enter_frame();
    void on_work_done();
    void add_time(double in_ms);
    void set_count(int in_count);

    std::vector<loading_level_data> levels_;
    int count_ = 0;
    int level_ = LEVEL_NETWORK_STATE_CHECK;
    const loading_level_data* level_data_ = nullptr;
    double total_ms_ = 0;
    double prev_frame_ms_ = 0;
    engine::ref<engine::image> frame_;
    engine::ref<engine::gauge> bar_;
    engine::ref<engine::text_field> txt_percent_;
    bool did_add_event_ = false;

public:
    /// Milliseconds for each percent.
    static constexpr double COUNT_ADD_INTERVAL = 400;
    /// Above this only `complete` moves it.
    static constexpr int MAX_WAIT_COUNT = 95;
};

} // namespace packbound::stages::login
