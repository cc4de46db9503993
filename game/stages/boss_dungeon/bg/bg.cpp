#include "game/stages/boss_dungeon/bg/bg.h"

#include "engine/runtime/timer.h"
#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"

#include <algorithm>

namespace packbound::stages::boss_dungeon {
namespace {

constexpr double BELOW_BOTTOM = 100;
constexpr double COMPLETE_DELAY_MS = 0.2;
/// Where two pictures meet when they are stacked, so that no seam shows.
constexpr double STACK_OVERLAP = 2;

} // namespace

namespace bg {

bridge_strip::bridge_strip(bridge_list* in_owner, std::string in_folder)
    : owner_(in_owner), bottom_line_(enums::HEIGHT() + BELOW_BOTTOM) {
    path_vec_ = {in_folder + "3.jpg", in_folder + "2.jpg", in_folder + "1.jpg"};
}

void bridge_strip::init() { load_held_paths(); }

void bridge_strip::arrange(const std::vector<engine::image*>& /*in_pictures*/) {
    reset_pos(0);
    loading_manager::getInstance().hide_circle();
}

void bridge_strip::report_loaded() {
    engine::set_timeout({this,
                         [this] {
                             if (bridge_list* const owner = owner_.get()) owner->complete_load();
                         }},
                        COMPLETE_DELAY_MS);
}

bool bridge_strip::reset_pos(double in_start_y) {
    bare_distance_ = 0;
    if (pictures().empty()) return false;
    double cursor = enums::HEIGHT() + in_start_y;
    for (engine::image* const picture : pictures()) {
        cursor -= picture->height();
        picture->set_position(0, cursor);
        cursor += STACK_OVERLAP;
    }
    return true;
}

bool bridge_strip::move(double in_step) {
    if (pictures().empty()) {
        if (!is_loaded()) return false;
        bare_distance_ += in_step;
        if (bare_distance_ < enums::HEIGHT()) return false;
        bare_distance_ = 0;
        game_manager::getInstance().dispatch_event(game_enum::EVENT_MOVE_BRIDGE_END);
        return false;
    }
    engine::image* recycled = nullptr;
    for (engine::image* const picture : pictures()) {
        const double before = picture->y();
        picture->set_y(before + in_step);
        if (picture == pictures().front() && before <= 0 && picture->y() > 0)
            game_manager::getInstance().dispatch_event(game_enum::EVENT_MOVE_BRIDGE_END);
        if (picture->y() > bottom_line_) recycled = picture;
    }
    if (!recycled) return true;
    double top = 0;
    for (const engine::image* const picture : pictures()) top = std::min(top, picture->y());
    recycled->set_y(top - recycled->height());
    return true;
}

void bridge_list::init() {
    set_touchable(false);
    bg_ = add_child(make_bg());
}

bool bridge_list::reset(double in_start_y) {
    set_y(0);
    if (!bg_) return false;
    bg_->set_y(0);
    return bg_->reset_pos(in_start_y);
}

bool bridge_list::move(double in_distance) { return bg_ && bg_->move(in_distance); }

} // namespace bg

} // namespace packbound::stages::boss_dungeon
