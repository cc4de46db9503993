#include "game/stages/pvp_hero/game_ui/hud/btn_pause.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/ui/screen.h"

namespace packbound::stages::pvp_hero::game_ui::hud {
void btn_pause::init_btn() {
    const engine::texture_atlas* const atlas = common_atlas();
    make_btn(atlas ? atlas->get_texture(embed_image_common_name::btn_pvp) : nullptr);
}

void btn_pause::onClick() { game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_BACK_BTN); }

} // namespace packbound::stages::pvp_hero::game_ui::hud
