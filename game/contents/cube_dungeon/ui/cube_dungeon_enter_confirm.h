#pragma once

#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/cube_dungeon_arg.h"
#include "game/ui/screen.h"

namespace packbound {
class counts_wait;
class decoration;
class price_line;
} // namespace packbound

namespace packbound::contents::cube_dungeon::ui {

/// The one door into a weekday dungeon: it shows what the entry costs now, takes the payment and sets off.
class cube_dungeon_enter_confirm : public popup_with<cube_dungeon_enter_confirm_arg, panel_popup> {
protected:
    void init() override;
    void init_contents() override;

public:
    bool show(popup_arg in_arg = {}) override;

protected:
    void onHide() override;
    void on_dispose() override;
    /// A touched popup's close is ignored before it clicks.
    bool claims_close_before_sound() const override { return true; }
    /// It clicks, and only then counts as touched.
    bool marks_close_after_sound() const override { return true; }

private:
    void set_cost();
    void on_server_status(bool) { set_cost(); }
    void onEnter();
    void pay_and_enter();

    engine::ref<decoration> deco_;
    engine::ref<price_line> cost_;
    engine::ref<engine::text_field> txt_fix_count_;
    engine::ref<counts_wait> wait_;
    bool waited_ = false;
};

} // namespace packbound::contents::cube_dungeon::ui
