/*
 * Builds the duel's two words as one centred picture each and leaves raising them to `show`: a
 * true visibility flag is ignored, a false one hides. The title waits to be hidden, while the lost
 * word, marked fleeting, calls `hide` with its hold time once its show tween completes.
 */
#include "game/stages/pvp_hero/game_ui/word/word.h"

#include "game/stages/game/game_ui/hud_kit.h"
#include "game/stages/game/game_ui/word/word.h"

namespace packbound::stages::pvp_hero::game_ui::word {
namespace {

constexpr const char* TITLE_FRAME = "word/title";
constexpr double HOLD_SECONDS = 1;

} // namespace

title::title(const engine::texture_atlas* in_atlas)
    : img_(stages::game_ui::add_centred_picture(this, in_atlas, TITLE_FRAME, 0)) {}

void title::set_visible(bool in_is_visible) {
    if (!in_is_visible) hide();
}

void title::on_dispose() {
    img_ = kit::clear(img_.get());
    ui_sprite::on_dispose();
}

result_fail::result_fail() : img_(stages::game_ui::add_frame(this, stages::game_ui::frames::word_lose)) {
    stages::game_ui::center_on_screen(this, 0);
    set_fleeting(true);
}

void result_fail::set_visible(bool in_is_visible) {
    if (!in_is_visible) hide();
}

void result_fail::onCompleteShowTween() { hide(HOLD_SECONDS); }

void result_fail::on_dispose() {
    img_ = kit::clear(img_.get());
    ui_sprite::on_dispose();
}

} // namespace packbound::stages::pvp_hero::game_ui::word
