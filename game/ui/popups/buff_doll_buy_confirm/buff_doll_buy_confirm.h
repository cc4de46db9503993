#pragma once

#include "game/ui/popup/args/buff_doll_buy_confirm_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"
#include "game/ui/popups/pick/pick_confirm.h"

namespace packbound::ui::popups {

/// A buff doll from the shop, with what every doll does: it asks for the doll's kind and leaves the buying to the row
/// that asked.
class buff_doll_buy_confirm : public popup_taking<buff_doll_buy_confirm_arg, pick_confirm_base> {
public:
    buff_doll_buy_confirm();

    bool show(popup_arg in_arg = {}) override;

protected:
    /// Kept before the show, so that the build's own later show without an argument still knows them.
    void set_arg(const buff_doll_buy_confirm_arg& in_arg) override;

private:
    /// It loads with the circle and its atlas alone.
    bool rescales_on_init() const override { return false; }
    void init_notes() override;
    void on_confirm() override { confirm_with(callback_); }
    void onHide() override;
    void on_dispose() override;

    int item_index_ = -1;
    engine::callback<> callback_;
};

} // namespace packbound::ui::popups
