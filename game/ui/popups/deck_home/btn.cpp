/*
 * Builds the library's doors, each a picture button with a caption beneath it. The shared base
 * makes both children and routes a press to the virtual onClick; a derived door sets its caption
 * in its constructor and overrides onClick to play the click and open its popup through a manager.
 */
#include "game/ui/popups/deck_home/btn.h"

#include "game/common_lib/font/font_finder.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::ui::popups::deck_home::btn {
namespace {

/// Under the door, on the dark floor of the hub.
constexpr engine::rect CAPTION{0, 196, 208, 48};
constexpr double CAPTION_SIZE = 18;
/// The caption's lines stand closer than the font's own spacing.
constexpr int CAPTION_LEADING = -7;

constexpr int TAB_DECK_SHOP = 0;

} // namespace

// The lambda calls onClick when the button is pressed, not while this constructor runs. By then
// the derived door is complete, so the call reaches its override and not the empty one in the
// base.
btn_abstract::btn_abstract(engine::texture* in_texture) {
    if (in_texture)
        btn_ = ui_util::init_btn_using_texture(this, in_texture, nullptr, {this, [this] { onClick(); }}, 0, 0, true);
    // In white under the door, without an outline, its lines set closer as it is made.
    txt_ = ui_util::init_text(this, CAPTION.x, CAPTION.y, CAPTION.width, CAPTION.height, CAPTION_SIZE, theme::WHITE,
                              font_finder::string_font_vexel(), text_align_enum::CENTER, text_align_enum::CENTER,
                              CAPTION_LEADING);
}

// Does nothing once on_dispose has reset the caption.
void btn_abstract::text(const std::string& in_text) {
    if (txt_) txt_->set_text(in_text);
}

// Releases the door's own children first and leaves the sprite's disposal to the end.
void btn_abstract::on_dispose() {
    btn_.dispose_and_reset();
    txt_.dispose_and_reset();
    sprite::on_dispose();
}

btn_manage::btn_manage(engine::texture* in_texture) : btn_abstract(in_texture) {
    text(lang_text(lang_enum::CARD_MANAGE));
}

void btn_manage::onClick() {
    play_click();
    logic::deck::deck_manager::getInstance().show_deck_manage(TAB_DECK_SHOP, logic::deck::deck_enum::TYPE_BOSS);
}

btn_album::btn_album(engine::texture* in_texture) : btn_abstract(in_texture) { text(lang_text(lang_enum::DECK_ALBUM)); }

void btn_album::onClick() {
    play_click();
    popup_manager::getInstance().show(popup_enums::POPUP_ALBUM);
}

btn_card_shop::btn_card_shop(engine::texture* in_texture) : btn_abstract(in_texture) {
    text(lang_text(lang_enum::CARD_SHOP));
}

void btn_card_shop::onClick() {
    play_click();
    popup_manager::getInstance().show(popup_enums::POPUP_CARD_MANAGE);
}

} // namespace packbound::ui::popups::deck_home::btn
