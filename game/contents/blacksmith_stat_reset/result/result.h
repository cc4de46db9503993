#pragma once

#include "game/contents/blacksmith_stat_reset/overview/overview.h"
#include "game/logic/util/timeout_obj.h"

namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::contents::blacksmith_stat_reset {

using logic::equipment::info::equipment_info;

namespace result {

namespace stat {

/// The result page's stat lines, without options: it reveals them one after another and then tells the page.
class stat : public overview::stat::stat {
public:
    static constexpr double PAUSE_MS = 500;
    static constexpr double FADE_SECONDS = 0.5;
    /// The reveal is over.
    static constexpr engine::event<> EVENT_ANI_COMPLETE{"event_ani_complete"};

    explicit stat(double in_width) : overview::stat::stat(in_width, false) {}

    void play_ani();
    /// Calls a running reveal off, without telling the page.
    void stop();

private:
    void on_dispose() override;
    void reveal_next();

    int index_ = 0;
    timeout_obj pause_;
};

} // namespace stat

/// The new stats of a piece under its name, revealed one line after another; then it tells the screen to go on.
class result : public engine::sprite {
public:
    /// The last line is in.
    static constexpr engine::event<> EVENT_CONTINUE{"event_continue"};

    explicit result(const engine::rect& in_box);

    /// Null empties it; true.
    bool set_info(const equipment_info* in_piece);
    /// Empties the name and hides every line.
    void reset();
    void play_ani() { stat_->play_ani(); }
    /// Calls a running reveal off, without telling the screen.
    void stop() { stat_->stop(); }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    void init() override;

    engine::rect box_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<stat::stat> stat_;
};

} // namespace result
} // namespace packbound::contents::blacksmith_stat_reset
