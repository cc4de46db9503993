/*
 * Builds the forge's door buttons and turns each press into a popup. A door is constructed with
 * just its atlas and texture name; its picture and caption come later, when `made()` calls the
 * virtual `init`, where each subclass runs the base version first and then sets its own caption.
 * Presses return through one handler that calls the virtual `onClick`, which plays the click
 * before it shows the popup.
 */
#include "game/contents/blacksmith/btn/btn.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/font/font_finder.h"

namespace packbound::contents::blacksmith::btn {
namespace {

/// The door's picture.
constexpr double BUTTON_SIZE = 168;
// On the door's face, in the band that its picture leaves at the foot.
constexpr engine::rect CAPTION{12, 114, BUTTON_SIZE - 24, 44};
constexpr double CAPTION_SIZE = 18;
constexpr double LV_HEIGHT = 32;

void open(int in_popup_id) {
    play_click();
    popup_manager::getInstance().show(in_popup_id);
}

} // namespace

// Stores what `made()` later hands to `init`. The name is copied into a string, but the atlas
// stays a plain pointer, so it must still be alive by then.
btn_abstract::btn_abstract(const engine::texture_atlas* in_atlas, std::string_view in_texture)
    : atlas_(in_atlas), texture_(in_texture) {}

void btn_abstract::init(const engine::texture_atlas* in_atlas, std::string_view in_texture) {
    btn_ = ui_util::init_btn(this, in_atlas, in_texture, "", {this, [this] { onClick(); }}, 0, 0, true);
    // Without a button there is no caption either: `txt_` stays null and `text` then does nothing.
    if (!btn_) return;
    txt_ = ui_util::init_text(this, CAPTION.x, CAPTION.y, CAPTION.width, CAPTION.height, CAPTION_SIZE, theme::LIGHT,
                              font_finder::title_font_vexel(), text_align_enum::RIGHT, text_align_enum::BOTTOM);
}

void btn_abstract::text(std::string_view in_caption) {
    if (txt_) txt_->set_text(in_caption);
}

void btn_disassemble::init(const engine::texture_atlas* in_atlas, std::string_view in_texture) {
    btn_abstract::init(in_atlas, in_texture);
    text(lang_text(lang_enum::TXT_DISASSEMBLE));
}

void btn_disassemble::onClick() { open(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE); }

void btn_reinforcement::init(const engine::texture_atlas* in_atlas, std::string_view in_texture) {
    btn_abstract::init(in_atlas, in_texture);
    text(lang_text(lang_enum::TXT_REINFORCEMENT));
}

void btn_reinforcement::onClick() { open(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT); }

void btn_stat_reset::init(const engine::texture_atlas* in_atlas, std::string_view in_texture) {
    btn_abstract::init(in_atlas, in_texture);
    text(lang_text(lang_enum::TXT_STAT_RESET));
}

void btn_stat_reset::onClick() { open(popup_enums::POPUP_BLACKSMITH_STAT_RESET); }

void btn_make::init(const engine::texture_atlas* in_atlas, std::string_view in_texture) {
    btn_abstract::init(in_atlas, in_texture);
    text(lang_text(lang_enum::TXT_EQUIPMENT_MAKE));
    if (!btn_) return;
    // Starts at y 168, the foot of the picture, and ends at 200, so it stays clear of the door's
    // face.
    txt_lv_ =
        kit::add_text(this, {0, BUTTON_SIZE, BUTTON_SIZE, LV_HEIGHT}, "", theme::BODY_LIGHT.sized(theme::SIZE_SMALL));
    set_lv(0);
}

void btn_make::set_lv(int in_level) {
    if (txt_lv_) txt_lv_->set_text(lang_text(lang_enum::TXT_EQUIPMENT_MAKE_LV, in_level));
}

void btn_make::onClick() {
    play_click();
    popup_manager::getInstance().show_common_popup(lang_text(lang_enum::TXT_COMING_SOON),
                                                   common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
}

} // namespace packbound::contents::blacksmith::btn
