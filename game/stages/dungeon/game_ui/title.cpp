#include "game/stages/dungeon/game_ui/title.h"

#include "game/logic/util/text_format.h"

namespace packbound::stages::dungeon {

namespace {

constexpr double TITLE_ABOVE_CENTER = 100;

} // namespace

title::title(const engine::texture_atlas* in_atlas, int in_dungeon_index)
    : atlas_word(in_atlas, fill_text("word/title/{0}", in_dungeon_index), TITLE_ABOVE_CENTER) {}

} // namespace packbound::stages::dungeon
