#include "game/obj/reward_maker/reward_cloud.h"

#include "engine/runtime/random.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::obj {
namespace {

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

// Each kind's first state has hidden it already.
void reward_cloud::init() {
    picture_ = deco_util::init_deco(this, "kinemo/character/" + armature_name_, armature_name_, 0, 0, true);
    add_event_listener(engine::TOUCH, this, [this](const engine::touch_event& in_touch) {
        if (ui_util::is_touch_began(in_touch, this)) on_touch();
    });
}

void reward_cloud::on_dispose() {
    remove_event_listener(engine::TOUCH, this);
    stop_listening();
    picture_ = deco_util::clear_deco(picture_);
    release_states();
    did_appear_ = false;
    clear_flags();
    engine::sprite::on_dispose();
}

bool reward_cloud::reset() {
    did_appear_ = false;
    return true;
}

bool reward_cloud::show() {
    did_appear_ = true;
    set_visible(true);
    if (picture_) picture_->show();
    return true;
}

bool reward_cloud::hide() {
    if (picture_) picture_->hide();
    set_visible(false);
    return true;
}

bool reward_cloud::roll_appearance(double in_chance) { return is_cloudy_battle() && engine::random() <= in_chance; }

position reward_cloud::drop_source() const { return {x() + width() / 2 + DROP_SHIFT, y() + height() / 2 + DROP_SHIFT}; }

double reward_cloud::random_drop_offset() { return engine::random() * WIDEST_DROP_OFFSET; }

} // namespace packbound::obj
