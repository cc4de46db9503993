#include "game/stages/pvp_hero/game_ui/word/word.h"

#include "game/stages/game/game_ui/hud_kit.h"

namespace packbound::stages::pvp_hero::game_ui::word {
namespace {

constexpr const char* TITLE_FRAME = "word/title";

} // namespace

title::title(const engine::texture_atlas* in_atlas) : atlas_word(in_atlas, TITLE_FRAME, 0) {}

result_fail::result_fail() : picture_word(stages::game_ui::frames::word_lose) {}

} // namespace packbound::stages::pvp_hero::game_ui::word
