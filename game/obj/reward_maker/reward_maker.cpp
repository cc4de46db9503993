#include "game/obj/reward_maker/reward_maker.h"

#include "engine/runtime/random.h"
#include "game/logic/enums.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/util/util.h"
#include "game/obj/reward/logic/reward_manager.h"

namespace packbound::obj {
namespace {

constexpr double APPEAR_CHANCE = 0.1;
constexpr double GOLD_BOX_CHANCE = 0.05;
constexpr double RUBY_CHANCE = 0.03;
constexpr int MAX_TOUCH = 30;
constexpr double VEL_NORMAL = 50;
constexpr double VEL_FAST = 150;
constexpr double VEL_VERY_FAST = 700;
constexpr double START_X = 800;
constexpr double END_X = -100;

int roll_gold_box() {
    using namespace logic::stage_data;
    switch (stage_data_manager::getInstance().current_level()) {
    case stage_data_enum::LEVEL_HARD: return game_util::rand_int(2000, 1000);
    case stage_data_enum::LEVEL_VERY_HARD: return game_util::rand_int(2500, 1500);
    default: return game_util::rand_int(1000, 500);
    }
}

} // namespace

bool reward_maker::check_appear() {
    if (!roll_appearance(APPEAR_CHANCE)) return false;
    base_y_ = game_util::rand_number(enums::HEIGHT() - 800, std::max(enums::HEIGHT() - 1100, 150.0));
    speed_ = VEL_NORMAL;
    set_position(START_X, base_y_);
    return true;
}

bool reward_maker::set_speed_very_fast() {
    if (visible()) speed_ = VEL_VERY_FAST;
    return visible();
}

void reward_maker::reset() {
    reward_cloud::reset();
    total_touch_ = 0;
    did_take_special_item_ = false;
}

void reward_maker::fly(double in_elapsed_time, double in_swing) {
    set_position(x() - speed_ * in_elapsed_time, base_y_ + in_swing);
    if (x() <= END_X) set_visible(false);
}

void reward_maker::on_touch() {
    if (total_touch_ > MAX_TOUCH) return;
    ++total_touch_;
    speed_ = std::max(speed_, VEL_FAST);
    if (!drop_special(random_drop_offset())) reward_manager::getInstance().dispatch_make_reward_gold(drop_source());
}

bool reward_maker::drop_special(double in_offset) {
    if (did_take_special_item_) return false;
    reward_data reward{reward_enum::TYPE_RUBY, 0, 1};
    if (engine::random() <= GOLD_BOX_CHANCE)
        reward = {reward_enum::TYPE_GOLD_BOX, 0, static_cast<double>(roll_gold_box())};
    else if (engine::random() > RUBY_CHANCE)
        return false;
    did_take_special_item_ = true;
    reward_manager::getInstance().dispatch_make_reward({reward, drop_source(), in_offset});
    return true;
}

} // namespace packbound::obj
