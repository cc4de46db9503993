#pragma once

#include "game/stages/game/bg/bg_list.h"

namespace packbound::stages {

namespace blood {

/// The blood difficulty's bridge, scrolled with the field.
class bg : public scrolling_strip {
public:
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Sent once its copies exist.
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

protected:
    void init() override;
    void report_loaded() override { dispatch_event(EVENT_LOADED); }
};

/// The river beneath the bridge, which flows by time.
class bg_btm : public scrolling_strip {
public:
    /// Units per second.
    static constexpr double VEL = 50;

    /// Flows for that many seconds.
    bool move(double in_time_elapsed) { return scrolling_strip::move(VEL * in_time_elapsed); }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Sent once its copies exist.
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

protected:
    void init() override;
    void report_loaded() override { dispatch_event(EVENT_LOADED); }
};

/// A bridge over a flowing river, the same for every stage.
class bg_list : public bg_list_abstract {
public:
    /// The river, then the bridge; both start loading at once.
    void init() override;
    bool reset(double in_intro_pos_y) override;
    /// The one picture serves every stage.
    bool set_bg(int /*in_stage_level*/) override { return true; }
    bool move(double in_move_elapsed) override;
    bool move_btm(double in_time_elapsed) override;

protected:
    void on_dispose() override;

private:
    engine::ref<blood::bg> bg_;
    engine::ref<blood::bg_btm> bg_btm_;
    bool is_loaded_bg_ = false;
    bool is_loaded_bg_btm_ = false;
};

} // namespace blood

} // namespace packbound::stages
