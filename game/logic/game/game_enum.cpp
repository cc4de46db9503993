/*
 * Holds the two writable values of game_enum in shared instances and derives screen positions from
 * the current height and front row.
 */
#include "game/logic/game/game_enum.h"

#include "engine/runtime/singleton.h"
#include "game/logic/enums.h"

namespace packbound {
namespace {

struct deactivation {
    bool does_not_pause = false;
};

struct rows {
    double pet_top_y = 0;
};

} // namespace

// Returns a reference, so callers change the shared value by assigning to it.
bool& game_enum::DEACTIVATE_NOT_PAUSE() { return engine::instance<deactivation>().does_not_pause; }

double& game_enum::PET_TOP_Y() { return engine::instance<rows>().pet_top_y; }

double game_enum::hero_btm_pos_y() { return enums::HEIGHT() + 200; }

double game_enum::revival_pos_y() { return enums::HEIGHT() + 50; }

// With the front row at 500, a long-range unit runs to 500 + 320 = 820.
double game_enum::get_run_dest_y(int in_range) { return PET_TOP_Y() + get_range(in_range); }

std::string game_enum::loading_img_path() { return img_path("full_img/game/loading.jpg"); }

} // namespace packbound
