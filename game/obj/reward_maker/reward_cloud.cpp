/*
 * Helpers for a reward cloud: they make, show and hide its picture, decide whether it may appear
 * and say where its reward falls. They keep no state; the cloud and its picture are passed in each
 * time.
 */
#include "game/obj/reward_maker/reward_cloud.h"

#include "engine/runtime/random.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::obj::reward_cloud {
namespace {

constexpr double DROP_SHIFT = -30;
constexpr double WIDEST_DROP_OFFSET = 40;
// A new player has enough to learn before this stage.
constexpr int FIRST_CLOUDY_STAGE = 11;

// An infinite dungeon always counts and other special modes never do. In the normal mode the stage
// matters only on LEVEL_NORMAL, where stage 10 is refused and stage 11 passes.
bool is_cloudy_battle() {
    const int game_type = game_manager::getInstance().game_type();
    if (game_type != game_enum::GAME_TYPE_NORMAL) return game_type == game_enum::GAME_TYPE_INFINITE_DUNGEON;
    const auto& progress = logic::stage_data::stage_data_manager::getInstance();
    return progress.current_level() != logic::stage_data::stage_data_enum::LEVEL_NORMAL ||
           progress.current_stage() >= FIRST_CLOUDY_STAGE;
}

} // namespace

decoration* init_picture(engine::sprite* in_cloud, const std::string& in_armature_name) {
    return deco_util::init_deco(in_cloud, "kinemo/character/" + in_armature_name, in_armature_name, 0, 0, true);
}

void show(engine::sprite* in_cloud, decoration* in_picture) {
    in_cloud->set_visible(true);
    if (in_picture) in_picture->show();
}

void hide(engine::sprite* in_cloud, decoration* in_picture) {
    if (in_picture) in_picture->hide();
    in_cloud->set_visible(false);
}

// Outside a cloudy battle no random number is drawn.
bool roll_appearance(double in_chance) { return is_cloudy_battle() && engine::random() <= in_chance; }

position drop_source(const engine::sprite& in_cloud) {
    // The middle of the cloud, moved by the shift on both axes: at x 100 with a width of 80 the
    // reward starts at 110.
    return {in_cloud.x() + in_cloud.width() / 2 + DROP_SHIFT, in_cloud.y() + in_cloud.height() / 2 + DROP_SHIFT};
}

double random_drop_offset() { return engine::random() * WIDEST_DROP_OFFSET; }

} // namespace packbound::obj::reward_cloud
