#include "game/obj/reward_maker/reward_cloud.h"

#include "engine/runtime/random.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::obj {
namespace {

constexpr double SWING_RANGE = 50;
constexpr double SWING_STEP = 0.1;
constexpr double DROP_SHIFT = -30;
constexpr double WIDEST_DROP_OFFSET = 40;
// A new player has enough to learn before this stage.
constexpr int FIRST_CLOUDY_STAGE = 11;

bool is_cloudy_battle() {
    const int game_type = game_manager::getInstance().game_type();
    if (game_type != game_enum::GAME_TYPE_NORMAL) return game_type == game_enum::GAME_TYPE_INFINITE_DUNGEON;
    const auto& progress = logic::stage_data::stage_data_manager::getInstance();
    return progress.current_level() != logic::stage_data::stage_data_enum::LEVEL_NORMAL ||
           progress.current_stage() >= FIRST_CLOUDY_STAGE;
}

} // namespace

void reward_cloud::init() {
    set_visible(false);
    deco_util::init_deco(this, "kinemo/character/" + armature_name_, 0, 0, {.is_enable_touch_ani = true});
    add_event_listener(engine::TOUCH, this, [this](const engine::touch_event& in_touch) {
        if (ui_util::is_touch_began(in_touch, this)) on_touch();
    });
}

void reward_cloud::reset() {
    did_appear_ = false;
    set_visible(false);
}

bool reward_cloud::roll_appearance(double in_chance) {
    if (did_appear_ || !is_cloudy_battle() || engine::random() > in_chance) return false;
    did_appear_ = true;
    swing_phase_ = 0;
    set_visible(true);
    return true;
}

bool reward_cloud::update(double in_elapsed_time) {
    if (!visible()) return false;
    swing_phase_ += SWING_STEP;
    fly(in_elapsed_time, SWING_RANGE * std::sin(swing_phase_));
    return true;
}

position reward_cloud::drop_source() const { return {x() + width() / 2 + DROP_SHIFT, y() + height() / 2 + DROP_SHIFT}; }

double reward_cloud::random_drop_offset() { return engine::random() * WIDEST_DROP_OFFSET; }

} // namespace packbound::obj
