/*
 * Shows the duel's pause button and reports a press as the shared back button event through
 * game_manager, so pausing itself is left to whoever listens there.
 */
#include "game/stages/pvp_hero/game_ui/hud/btn_pause.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::pvp_hero::game_ui::hud {
void btn_pause::init_btn() {
    const engine::texture_atlas* const atlas = common_atlas();
    // Without the common atlas the button is still set up, with a null texture.
    btn_ = ui_util::init_btn_using_texture(this, atlas ? atlas->get_texture(embed_image_common_name::btn_pvp) : nullptr,
                                           nullptr, {this, &btn_pause::onClick}, 0, 0, true);
}

void btn_pause::onClick() {
    play_click();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_BACK_BTN);
}

} // namespace packbound::stages::pvp_hero::game_ui::hud
