/*
 * Builds the buttons of the options screen and carries out their touches. Each init puts the face
 * down first, since the icon and the mark are placed on it, then adds the caption. The two sound
 * buttons flip a value in the shared save data and draw their mark from it; the others sound the
 * click and hand over to a manager, a popup or a web page.
 */
#include "game/ui/popups/option/btn/btns.h"

#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/save_data.h"

namespace packbound::ui::popups::option::btn {
namespace {

constexpr engine::point SOUND_ICON_PLACE{13, 30};
constexpr engine::point SAVE_ICON_PLACE{11, 51};

// Its accessors are overloaded: called without an argument they read the setting, with one they
// write it.
logic::game::save_data& settings() { return logic::game::save_data::getInstance(); }

} // namespace

btn_bgm::btn_bgm(const engine::texture_atlas* in_atlas) : btn_abstract(in_atlas) {}

void btn_bgm::init(const engine::texture_atlas* in_atlas) {
    init_btn(in_atlas);
    init_img_icon(in_atlas, "sound", SOUND_ICON_PLACE.x, SOUND_ICON_PLACE.y);
    // Added after the icon, so that the mark is drawn over it.
    init_img_x(in_atlas);
    init_text(lang_text(lang_enum::BGM));
    // The mark means off, hence the negation. It has to follow init_img_x, because without a mark
    // set_visible_x changes nothing and returns false.
    set_visible_x(!settings().use_bgm());
}

void btn_bgm::onClick() {
    // With the music on, this writes false; the next line reads false back and shows the mark.
    settings().use_bgm(!settings().use_bgm());
    set_visible_x(!settings().use_bgm());
    play_click();
    // Sent after the setting has changed, so that a listener reading it finds the new value.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_BGM);
}

btn_effect::btn_effect(const engine::texture_atlas* in_atlas) : btn_abstract(in_atlas) {}

void btn_effect::init(const engine::texture_atlas* in_atlas) {
    init_btn(in_atlas);
    init_img_icon(in_atlas, "effect", SOUND_ICON_PLACE.x, SOUND_ICON_PLACE.y);
    init_img_x(in_atlas);
    init_text(lang_text(lang_enum::EFFECT));
    set_visible_x(!settings().use_effect());
}

void btn_effect::onClick() {
    settings().use_effect(!settings().use_effect());
    set_visible_x(!settings().use_effect());
    // Unlike the music button, this one dispatches no event after the change.
    play_click();
}

btn_save::btn_save(const engine::texture_atlas* in_atlas) : btn_abstract(in_atlas) {}

// No mark is made, as there is no setting to show; set_visible_x returns false for this button.
void btn_save::init(const engine::texture_atlas* in_atlas) {
    init_btn(in_atlas);
    init_img_icon(in_atlas, "save", SAVE_ICON_PLACE.x, SAVE_ICON_PLACE.y);
    init_text(lang_text(lang_enum::SAVE));
}

void btn_save::onClick() {
    play_click();
    game_etc_manager::getInstance().sync_manual();
}

btn_level_select::btn_level_select(const engine::texture_atlas* in_atlas) : btn_abstract(in_atlas) {}

void btn_level_select::init(const engine::texture_atlas* in_atlas) {
    init_btn(in_atlas);
    init_text(lang_text(lang_enum::LEVEL_SELECT));
}

// Changes only the frame of the face; init reaches it through the virtual call. It must set btn_
// as the base version does, because an icon added while btn_ is null lands on the sprite and does
// not press with the face.
void btn_level_select::init_btn(const engine::texture_atlas* in_atlas) {
    btn_ = ui_util::init_btn(this, in_atlas, "btn_level", "", {this, [this] { onClick(); }}, 0, 0, true);
}

void btn_level_select::onClick() {
    play_click();
    popup_manager::getInstance().show(popup_enums::POPUP_LEVEL_SELECT);
}

btn_review::btn_review(const engine::texture_atlas* in_atlas) : btn_abstract(in_atlas) {}

void btn_review::init(const engine::texture_atlas* in_atlas) {
    init_btn(in_atlas);
    init_img_icon(in_atlas, "review", 0, 0);
    init_text(lang_text(lang_enum::REVIEW));
}

void btn_review::onClick() {
    play_click();
    game_manager::getInstance().show_webpage(enums::market_url());
}

btn_credit::btn_credit(const engine::texture_atlas* in_atlas) : btn_abstract(in_atlas) {}

void btn_credit::init(const engine::texture_atlas* in_atlas) {
    init_btn(in_atlas);
    init_img_icon(in_atlas, "credit", 0, 0);
    init_text(lang_text(lang_enum::CREDIT));
}

void btn_credit::onClick() {
    play_click();
    popup_manager::getInstance().show(popup_enums::POPUP_DEVELOPER);
}

btn_facebook::btn_facebook(const engine::texture_atlas* in_atlas) : btn_abstract(in_atlas) {}

void btn_facebook::init(const engine::texture_atlas* in_atlas) {
    init_btn(in_atlas);
    init_text(lang_text(lang_enum::FACEBOOK));
}

// The same replacement of the face as in btn_level_select, with btn_ set for the same reason.
void btn_facebook::init_btn(const engine::texture_atlas* in_atlas) {
    btn_ = ui_util::init_btn(this, in_atlas, "btn_facebook", "", {this, [this] { onClick(); }}, 0, 0, true);
}

void btn_facebook::onClick() {
    play_click();
    game_manager::getInstance().show_webpage(enums::URL_FACEBOOK());
}

} // namespace packbound::ui::popups::option::btn
