#include "game/ui/popups/deck_home/noel.h"

#include "game/ui/util/kinemo/util.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::ui::popups {

noel::noel() {
    // It takes a touch, and a touch on it changes nothing.
    deco_ = deco_util::init_deco(this, "kinemo/deck_home/noel", "noel", 0, 0, true);
}

void noel::show() {
    deco_->show();
    show_msg();
    set_visible(true);
}

void noel::hide() {
    deco_->hide();
    hide_msg();
    set_visible(false);
}

void noel::on_dispose() {
    deco_ = deco_util::clear_deco(deco_.get());
    sprite::on_dispose();
}

} // namespace packbound::ui::popups
