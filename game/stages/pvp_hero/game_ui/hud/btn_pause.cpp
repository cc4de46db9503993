#include "game/stages/pvp_hero/game_ui/hud/btn_pause.h"

#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/ui/screen.h"

namespace packbound::stages::pvp_hero::game_ui::hud {
namespace {

constexpr const char* PAUSE_FACE = "menu/pvp";

} // namespace

void btn_pause::init_btn() {
    const engine::texture_atlas* const atlas = common_atlas();
    make_btn(atlas ? atlas->get_texture(PAUSE_FACE) : nullptr);
}

void btn_pause::onClick() { game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_BACK_BTN); }

} // namespace packbound::stages::pvp_hero::game_ui::hud
