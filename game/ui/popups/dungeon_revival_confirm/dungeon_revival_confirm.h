#pragma once

#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/dungeon_revival_confirm_arg.h"
#include "game/ui/screen.h"

namespace packbound {
class decoration;
class user_pic;
} // namespace packbound

namespace packbound::ui::popups {

/// Offers the fallen party of a dungeon mode a revival for Starstones, priced by the act in which it fell. It always
/// answers: with a revival, or with the mode's failed run.
class dungeon_revival_confirm : public popup_with<dungeon_revival_confirm_arg, panel_popup> {
public:
    bool show(popup_arg in_arg = {}) override;

protected:
    void init() override;
    void init_contents() override;
    void keep_close(engine::button* in_close) override { close_ = in_close; }
    void onClose() override;
    void onHide() override;
    void on_dispose() override;

private:
    /// The price table's product for a fall in that act: the fifth and any other number share the last.
    static int shop_type_of(int in_act);
    void revive();

    /// The price shown and charged, and the price table's product that stands for this revival.
    int ruby_price_ = 0;
    int product_ = -1;

    engine::ref<engine::button> close_;
    engine::ref<decoration> deco_;
    engine::ref<user_pic> ruby_;
    engine::ref<engine::text_field> price_;
};

} // namespace packbound::ui::popups
