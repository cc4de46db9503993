#include "game/stages/game/deco/shadow/shadow_list.h"

#include "engine/runtime/random.h"
#include "game/logic/util/util.h"

namespace packbound::stages {
namespace {

constexpr double SHADOW_ALPHA = 0.3;

} // namespace

double shadow_vec::draw_interval() const { return game_util::rand_number(600, 300); }

bool shadow_vec::wants_piece() { return engine::random() <= 0.5; }

engine::ref<engine::display_object> shadow_vec::make_piece() {
    return make_side_shadow("deco/shadow/type2", is_left_side_, SHADOW_ALPHA, 1);
}

void shadow_list::init() {
    side_list::init();
    shadow_left_ = add_child(engine::make<shadow_vec>(true).get());
    shadow_right_ = add_child(engine::make<shadow_vec>(false).get());
}

} // namespace packbound::stages
