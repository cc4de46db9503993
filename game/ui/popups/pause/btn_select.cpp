/*
 * Builds the pause screen's buttons for music, sound effects and saving. A touch on the face
 * reaches the virtual onClick, where the two toggles change the shared save data and update their
 * mark. Their init does not read the setting, so refresh has to be called to bring the mark in
 * line with it.
 */
#include "game/ui/popups/pause/btn_select.h"

#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/save_data.h"

namespace packbound::ui::popups {

namespace {

// The caption's box, centred under the face whatever its width; without a face, under one of this width.
constexpr double FACELESS_WIDTH = 120;
constexpr double CAPTION_Y = 134;
constexpr double CAPTION_WIDTH = 159;
constexpr double CAPTION_HEIGHT = 60;
constexpr theme::text_style CAPTION_STYLE{theme::SIZE_BODY, theme::BLACK};
constexpr engine::point OFF_MARK_AT{20, 18};
constexpr engine::point BGM_AT{16, 29};
constexpr engine::point EFFECT_AT{16, 29};
constexpr engine::point SAVE_AT{11, 52};

logic::game::save_data& settings() { return logic::game::save_data::getInstance(); }

} // namespace

void btn_select::init_btn(const engine::texture_atlas* in_atlas) {
    btn_ = ui_util::init_btn(this, in_atlas, "btn2", "", {this, [this] { onClick(); }}, 0, 0, true);
}

void btn_select::init_text_name(std::string_view in_text) {
    // The caption may be wider than the face and then sticks out evenly on both sides: a face of
    // 140 gives x = (140 - 159) / 2 = -9.5, and no face gives (120 - 159) / 2 = -19.5.
    const double width = btn_ ? btn_->width() : FACELESS_WIDTH;
    txt_name_ = kit::add_text(this, {(width - CAPTION_WIDTH) / 2, CAPTION_Y, CAPTION_WIDTH, CAPTION_HEIGHT}, in_text,
                              CAPTION_STYLE);
}

bool btn_select::set_visible_x(bool in_visible) {
    // The save button never makes a mark, so it ends here with false.
    if (!img_x_) return false;
    img_x_->set_visible(in_visible);
    return true;
}

void btn_select::on_dispose() {
    // The references to the children are dropped before the base disposes of the sprite.
    btn_.reset();
    img_.reset();
    img_x_.reset();
    txt_name_.reset();
    sprite::on_dispose();
}

void btn_select_bgm::init(const engine::texture_atlas* in_atlas) {
    // Has to come before the caption, which is centred by the width of btn_.
    init_btn(in_atlas);
    img_ = ui_util::init_img(this, in_atlas, "bgm", BGM_AT.x, BGM_AT.y);
    // Lies on the button itself, over the icon added just before it, and not on the face.
    img_x_ = ui_util::init_img(this, in_atlas, "not_use", OFF_MARK_AT.x, OFF_MARK_AT.y);
    init_text_name(lang_text(lang_enum::BGM));
}

void btn_select_bgm::onClick() {
    settings().use_bgm(!settings().use_bgm());
    // Reads the setting back instead of reusing the value written, so the mark shows what the save
    // data really holds.
    set_visible_x(!settings().use_bgm());
    play_click();
    // Comes after the write, so that a listener reading the setting finds the new value.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_BGM);
}

// The options screen writes the same setting, so the mark can be out of date when these buttons
// are seen again.
bool btn_select_bgm::refresh() {
    set_visible_x(!settings().use_bgm());
    return true;
}

void btn_select_sound::init(const engine::texture_atlas* in_atlas) {
    init_btn(in_atlas);
    img_ = ui_util::init_img(this, in_atlas, "effect", EFFECT_AT.x, EFFECT_AT.y);
    img_x_ = ui_util::init_img(this, in_atlas, "not_use", OFF_MARK_AT.x, OFF_MARK_AT.y);
    init_text_name(lang_text(lang_enum::EFFECT));
}

// The click follows the change, so that only turning the effects on is heard.
void btn_select_sound::onClick() {
    settings().use_effect(!settings().use_effect());
    set_visible_x(!settings().use_effect());
    play_click();
}

// Changes the mark only: no click is played and the setting stays as it is.
bool btn_select_sound::refresh() {
    set_visible_x(!settings().use_effect());
    return true;
}

void btn_select_sync::init(const engine::texture_atlas* in_atlas) {
    init_btn(in_atlas);
    img_ = ui_util::init_img(this, in_atlas, "save", SAVE_AT.x, SAVE_AT.y);
    init_text_name(lang_text(lang_enum::SAVE));
}

// Changes no setting and has no mark to update, so it needs no refresh of its own.
void btn_select_sync::onClick() {
    play_click();
    game_etc_manager::getInstance().sync_manual();
}

} // namespace packbound::ui::popups
