#pragma once

#include "game/ui/screen.h"

namespace packbound::ui::popups {

/// Chooses the campaign's difficulty. A change is announced once, when the screen closes.
class level_select : public popup_base {
public:
    bool hide(bool in_use_tween = true) override;

protected:
    void setup() override { make_atlas("popups/level_select/level_select"); }
    void init_contents() override;
    void refresh() override;

private:
    void add_row(int in_level);
    void refresh_rows();
    void on_touch_row(int in_level);

    /// By level.
    std::vector<engine::ref<engine::button>> rows_;
    engine::ref<engine::text_field> txt_help_;
    int origin_level_ = -1;
};

} // namespace packbound::ui::popups
