/*
 * Runs a cloud that stays hidden until a roll lets it cross the field, and pays something for a
 * touch on the way. A lucky check_appear moves the state machine into the flight state, whose
 * entry calls show; entering the idle state calls hide. on_touch tries the special drop first and
 * pays gold when that gives nothing, then tells the flight to hurry. The appearance flag, the
 * special flag and the touch count last from one reset to the next.
 */
#include "game/obj/reward_maker/reward_maker.h"

#include "engine/runtime/random.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/util/util.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::obj {
namespace {

using reward_maker_states::state_idle;
using reward_maker_states::state_move;

constexpr double APPEAR_CHANCE = 0.1;
constexpr double GOLD_BOX_CHANCE = 0.05;
constexpr double RUBY_CHANCE = 0.03;

int roll_gold_box() {
    using namespace logic::stage_data;
    switch (stage_data_manager::getInstance().current_level()) {
    case stage_data_enum::LEVEL_HARD: return game_util::rand_int(2000, 1000);
    case stage_data_enum::LEVEL_VERY_HARD: return game_util::rand_int(2500, 1500);
    default: return game_util::rand_int(1000, 500);
    }
}

// Once an appearance, by luck, a gold box or else one ruby; false when neither comes.
bool drop_special(bool& io_did_take_special_item, const position& in_source, double in_offset) {
    // Once a box or a ruby has come, no more luck is rolled and later touches go on to gold until
    // the flag is cleared.
    if (io_did_take_special_item) return false;
    auto& rewards = reward_manager::getInstance();
    if (engine::random() <= GOLD_BOX_CHANCE) {
        io_did_take_special_item = true;
        rewards.dispatch_make_reward(reward_enum::TYPE_GOLD_BOX, 0, roll_gold_box(), in_source.x(), in_source.y(),
                                     in_offset, false);
        return true;
    }
    // Reached only when the gold box missed, so with an even roll from 0 to 1 the ruby's real
    // chance is 0.95 * 0.03, about 2.9 percent a touch.
    if (engine::random() <= RUBY_CHANCE) {
        io_did_take_special_item = true;
        rewards.dispatch_make_reward(reward_enum::TYPE_RUBY, 0, 1, in_source.x(), in_source.y(), in_offset, false);
        return true;
    }
    return false;
}

} // namespace

void reward_maker::init() {
    state_machine_.change_state(&engine::instance<state_idle>());
    picture_ = reward_cloud::init_picture(this, "character_cloud");
    add_event_listener(engine::TOUCH, this, &reward_maker::on_touch);
}

void reward_maker::on_dispose() {
    remove_event_listener(engine::TOUCH, this);
    picture_ = deco_util::clear_deco(picture_);
    state_machine_.reset();
    did_appear_ = false;
    did_take_special_item_ = false;
    total_touch_ = 0;
    engine::sprite::on_dispose();
}

bool reward_maker::update(double in_elapsed_time) {
    if (!visible()) return false;
    state_machine_.update(in_elapsed_time);
    return true;
}

bool reward_maker::reset() {
    did_appear_ = false;
    total_touch_ = 0;
    did_take_special_item_ = false;
    state_machine_.change_state(&engine::instance<state_idle>());
    return true;
}

bool reward_maker::check_appear() {
    // The flag is set by show, not by the roll, so a failed roll leaves the cloud free to try
    // again at the next call.
    if (did_appear_) return false;
    if (!reward_cloud::roll_appearance(APPEAR_CHANCE)) {
        state_machine_.change_state(&engine::instance<state_idle>());
        return false;
    }
    return state_machine_.change_state(&engine::instance<state_move>());
}

bool reward_maker::set_speed_very_fast() {
    // The flight state is one shared instance, so its speed may be changed only while this cloud
    // is really in it.
    if (!visible() || state_machine_.current_state() != &engine::instance<state_move>()) return false;
    return engine::instance<state_move>().set_runaway();
}

bool reward_maker::show() {
    did_appear_ = true;
    reward_cloud::show(this, picture_);
    return true;
}

bool reward_maker::hide() {
    reward_cloud::hide(this, picture_);
    return true;
}

void reward_maker::on_touch(const engine::touch_event& in_touch) {
    // The count goes up at the end, so counts 0 to 30 still pay and touch 32 is the first to be
    // ignored; an ignored touch does not hurry the cloud either.
    if (!ui_util::is_touch_began(in_touch, this) || total_touch_ > MAX_TOUCH) return;
    const position source = reward_cloud::drop_source(*this);
    if (!drop_special(did_take_special_item_, source, reward_cloud::random_drop_offset()))
        reward_manager::getInstance().dispatch_make_reward_gold(source.x(), source.y());
    if (state_machine_.current_state() == &engine::instance<state_move>()) engine::instance<state_move>().did_touch();
    ++total_touch_;
}

} // namespace packbound::obj
