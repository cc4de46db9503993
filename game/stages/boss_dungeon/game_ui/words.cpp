/*
 * Draws the act word with its number, and the title word, from the mode's atlas. Without an atlas
 * the pictures are left out, but the number is still written.
 */
#include "game/stages/boss_dungeon/game_ui/words.h"

#include "game/stages/game/game_ui/hud_kit.h"

namespace packbound::stages::boss_dungeon::game_ui::word {
namespace {

constexpr engine::rect NUMBER_BOX{240, 0, 200, 200};
constexpr double NUMBER_SIZE = 55;
constexpr double TITLE_ABOVE_BOTTOM = 800;

} // namespace

act::act(const engine::texture_atlas* in_atlas) {
    if (in_atlas) img_act_ = ui_util::init_img(this, in_atlas, "word/act", 0, 0);
    txt_act_ = ui_util::init_text(this, NUMBER_BOX.x, NUMBER_BOX.y, NUMBER_BOX.width, NUMBER_BOX.height, NUMBER_SIZE,
                                  theme::LIGHT, font_finder::floor_font());
}

bool act::set_info(int in_act) {
    if (!txt_act_) return false;
    txt_act_->set_text(std::to_string(in_act));
    return true;
}

// Only hiding passes through here; a call with true changes nothing.
void act::set_visible(bool in_is_visible) {
    if (!in_is_visible) hide();
}

void act::on_dispose() {
    // Picture and text are let go before the base disposes of the sprite that holds them.
    img_act_ = kit::clear(img_act_.get());
    txt_act_ = ui_util::clear_text(txt_act_);
    ui_sprite::on_dispose();
}

title::title(const engine::texture_atlas* in_atlas) {
    if (in_atlas) img_title_ = ui_util::init_img(this, in_atlas, "word/title", 0, 0);
    // On a screen 720 wide, a title 400 wide starts at x 160; without a picture the sprite's own
    // origin stands at the middle.
    const double width = img_title_ ? img_title_->width() : 0;
    set_position((enums::WIDTH() - width) / 2, enums::HEIGHT() - TITLE_ABOVE_BOTTOM);
}

void title::set_visible(bool in_is_visible) {
    if (!in_is_visible) hide();
}

void title::on_dispose() {
    img_title_ = kit::clear(img_title_.get());
    ui_sprite::on_dispose();
}

} // namespace packbound::stages::boss_dungeon::game_ui::word
