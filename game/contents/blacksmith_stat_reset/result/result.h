#pragma once

#include "game/contents/blacksmith_stat_reset/result/stat/stat.h"

namespace packbound::contents::blacksmith_stat_reset {

namespace result {

/// The new stats of a piece under its name, revealed one line after another; then it tells the screen to go on.
class result : public engine::sprite {
public:
    /// The last line is in.
    static constexpr engine::event<> EVENT_CONTINUE{"event_continue"};

    result() = default;

    /// Null empties it; true.
    bool set_info(const equipment_info* in_piece);
    /// Empties the name and hides every line.
    void reset();
    void play_ani() {
        if (stat_) stat_->play_ani();
    }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    friend void stop_reveal(result& in_page);

    void init() override;
    void on_dispose() override;

    engine::ref<engine::text_field> txt_name_;
    engine::ref<stat::stat> stat_;
};

/// Calls a running reveal off, without telling the screen; a new show of the screen does.
void stop_reveal(result& in_page);

} // namespace result

} // namespace packbound::contents::blacksmith_stat_reset
