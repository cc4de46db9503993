/*
 * Shows and fades out the busy animation, and switches touch for the whole root along with it.
 * Touch goes off in show and returns only in finish_hiding, after the fade.
 */
#include "game/loading/loading_circle.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound {
namespace {

constexpr double DRAWN_WIDTH = 182;
constexpr double DRAWN_HEIGHT = 55;
constexpr double HEIGHT_SHARE = 0.75;

void allow_touch(bool in_allowed) {
    if (engine::sprite* const root = game_manager::getInstance().vexel_root()) root->set_touchable(in_allowed);
}

} // namespace

void loading_circle::init() {
    // Centred across, with its middle three quarters down. On a 640 by 960 screen, x is (640 -
    // 182) * 0.5 = 229 and y is 720 - 27.5 = 692.5, cut to 692.
    deco_ = deco_util::init_deco(this, "kinemo/loading/loading", "loading",
                                 std::trunc((enums::WIDTH() - DRAWN_WIDTH) * 0.5),
                                 std::trunc(enums::HEIGHT() * HEIGHT_SHARE - DRAWN_HEIGHT * 0.5), false);
    set_visible(false);
}

void loading_circle::show() {
    engine::kill_tweens_of(this);
    deco_->show();
    allow_touch(false);
    set_alpha(1);
    set_visible(true);
}

void loading_circle::hide() {
    engine::kill_tweens_of(this);
    engine::tween_to(this, HIDE_DURATION).alpha(0).on_complete({this, &loading_circle::finish_hiding});
}

void loading_circle::finish_hiding() {
    deco_->hide();
    allow_touch(true);
    set_visible(false);
}

} // namespace packbound
