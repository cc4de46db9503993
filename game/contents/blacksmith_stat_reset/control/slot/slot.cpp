/*
 * Builds the two reset cards and the button they carry. The concrete slots only choose their
 * texts; the shared base constructor lays out ground, title, description, price and button, so a
 * change of layout reaches both. A press runs no reset by itself: it opens the common confirmation
 * popup, which is given the callback that the slot received.
 */
#include "game/contents/blacksmith_stat_reset/control/slot/slot.h"
#include "game/common_lib/image/embed_image_names.h"

namespace packbound::contents::blacksmith_stat_reset {

using namespace parts;

namespace control {

namespace slot {

btn_reset::btn_reset(const engine::texture_atlas* in_atlas, engine::callback<> in_on_press) {
    // The press makes no sound of its own.
    engine::button* const face =
        ui_util::init_btn(this, in_atlas, "btn_select", "", std::move(in_on_press), 0, 0, true);
    // Without a face there is nothing to hold the symbol, so the button stays bare.
    if (!face) return;
    if (engine::image* const symbol = ui_util::init_img(face, in_atlas, "symbol_reset")) {
        // The symbol is the face's child, so half of the spare room centres it: a symbol 40 wide
        // on a face 100 wide stands at x = 30.
        symbol->set_position((face->width() - symbol->width()) / 2, (face->height() - symbol->height()) / 2);
        // The symbol covers part of the face, and left touchable it could take a press meant for
        // the face.
        symbol->set_touchable(false);
    }
}

slot_abstract::slot_abstract(const engine::texture_atlas* in_atlas, const texts& in_texts,
                             engine::callback<> in_on_confirm) {
    img_bg_ = ui_util::init_img(this, in_atlas, "list_bg");
    txt_title_ = kit::add_text(this, SLOT_TITLE_BOX, lang_text(in_texts.title), theme::HEADING.sized(SLOT_TITLE_SIZE),
                               text_align_enum::LEFT);
    txt_desc_ = add_child(engine::make<txt_multiline>(font_finder::string_font_vexel(), SLOT_DESC_SIZE, theme::TEXT,
                                                      SLOT_DESC_WIDTH, SLOT_DESC_PITCH, SLOT_DESC_PITCH,
                                                      text_align_enum::LEFT));
    txt_desc_->set_position(SLOT_DESC_PLACE.x, SLOT_DESC_PLACE.y);
    for (const int text : in_texts.desc) txt_desc_->add(lang_text(text));
    img_ruby_ = kit::add_icon(this, RUBY_BOX, common_texture(embed_image_common_name::ruby));
    txt_price_ = kit::add_text(this, PRICE_BOX, "", theme::BODY_LIGHT.sized(PRICE_SIZE).colored(RUBY_COLOR));
    // The texts are borrowed for the constructor alone, so the message index is copied into the
    // handler. The callback moves in and stays there, so a later press can offer it again.
    btn_reset_ = add_child(engine::make<btn_reset>(
        in_atlas, engine::callback<>{this, [confirm = in_texts.confirm, on_confirm = std::move(in_on_confirm)] {
                                         popup_manager::getInstance().show_common_confirm_popup(
                                             lang_text(lang_enum::TXT_CONFIRM), lang_text(confirm), on_confirm);
                                     }}));
    btn_reset_->set_position(RESET_PLACE.x, RESET_PLACE.y);
}

slot_stat_all_reset::slot_stat_all_reset(const engine::texture_atlas* in_atlas, engine::callback<> in_on_confirm)
    : slot_abstract(in_atlas,
                    {lang_enum::STAT_RESET,
                     {lang_enum::STAT_RESET_DESC1, lang_enum::STAT_RESET_DESC2},
                     lang_enum::STAT_RESET_CONFIRM},
                    std::move(in_on_confirm)) {}

slot_stat_value_reset::slot_stat_value_reset(const engine::texture_atlas* in_atlas, engine::callback<> in_on_confirm)
    : slot_abstract(in_atlas,
                    {lang_enum::STAT_VALUE_RESET,
                     {lang_enum::STAT_VALUE_RESET_DESC1, lang_enum::STAT_VALUE_RESET_DESC2},
                     lang_enum::STAT_VALUE_RESET_CONFIRM},
                    std::move(in_on_confirm)) {}

} // namespace slot

} // namespace control

} // namespace packbound::contents::blacksmith_stat_reset
