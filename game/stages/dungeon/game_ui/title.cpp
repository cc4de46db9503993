/*
 * Places the picture chosen by the dungeon index 100 units above the centre, then lets a HUD
 * visibility change hide it but never bring it back.
 */
#include "game/stages/dungeon/game_ui/title.h"

#include "game/logic/util/text_format.h"
#include "game/stages/game/game_ui/word/word.h"

namespace packbound::stages::dungeon {

namespace {

constexpr double TITLE_ABOVE_CENTER = 100;

} // namespace

title::title(const engine::texture_atlas* in_atlas, int in_dungeon_index) {
    game_ui::add_centred_picture(this, in_atlas, fill_text("word/title/{0}", in_dungeon_index), TITLE_ABOVE_CENTER);
}

void title::set_visible(bool in_is_visible) {
    if (!in_is_visible) hide();
}

} // namespace packbound::stages::dungeon
