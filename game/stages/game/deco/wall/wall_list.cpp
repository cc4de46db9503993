#include "game/stages/game/deco/wall/wall_list.h"

#include <algorithm>

#include "game/logic/enums.h"
#include "game/logic/util/util.h"

namespace packbound::stages {
namespace {

// The last wall must have come this far down before the next is made.
constexpr double WALL_CLEARANCE = 100;

} // namespace

engine::ref<wall_abstract> wall_factory::make(unsigned in_type) const {
    if (in_type == wall_enum::TYPE1) return engine::make<wall_type1>();
    engine::ref<wall_abstract> wall = engine::make<wall_type2>();
    wall->set_x(enums::WIDTH() - wall->width());
    return wall;
}

double wall_vec::draw_interval() const { return game_util::rand_number(1000, 0); }

bool wall_vec::wants_piece() {
    if (vec_.empty()) return true;
    if (!vec_.back()) {
        vec_.pop_back();
        return false;
    }
    return vec_.back()->y() >= WALL_CLEARANCE;
}

engine::ref<engine::display_object> wall_vec::make_piece() { return factory_.make(type_); }

// Walls that have not come into view yet would stand in the middle of whatever comes next.
bool wall_vec::set_enable_make_new_item(bool in_is_enable) {
    side_column::set_enable_make_new_item(in_is_enable);
    if (in_is_enable) return true;
    const auto is_out_of_view = [](const engine::weak<engine::display_object>& in_piece) {
        return !in_piece || in_piece->y() + in_piece->height() <= 0;
    };
    for (auto found = std::ranges::find_if(vec_, is_out_of_view); found != vec_.end();
         found = std::ranges::find_if(vec_, is_out_of_view)) {
        if (*found) (*found)->dispose();
        vec_.erase(found);
    }
    return true;
}

void wall_list::init() {
    side_list::init();
    left_ = add_child(engine::make<wall_vec>(wall_enum::TYPE1).get());
    right_ = add_child(engine::make<wall_vec>(wall_enum::TYPE2).get());
}

} // namespace packbound::stages
