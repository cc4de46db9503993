#include "game/contents/blacksmith_stat_reset/control/slot/slot.h"
#include "game/common_lib/image/embed_image_names.h"

namespace packbound::contents::blacksmith_stat_reset {

using namespace parts;

namespace control {

namespace slot {

btn_reset::btn_reset(const engine::texture_atlas* in_atlas, engine::callback<> in_on_press)
    : atlas_(in_atlas), on_press_(std::move(in_on_press)) {}

void btn_reset::init() {
    // The press makes no sound of its own.
    engine::button* const face =
        ui_util::init_btn(this, atlas_, "btn_select", "", {this, [this] { on_press_(); }}, 0, 0, true);
    if (!face) return;
    if (engine::image* const symbol = ui_util::init_img(face, atlas_, "symbol_reset")) {
        symbol->set_position((face->width() - symbol->width()) / 2, (face->height() - symbol->height()) / 2);
        symbol->set_touchable(false);
    }
}

slot_abstract::slot_abstract(const engine::texture_atlas* in_atlas, texts in_texts, engine::callback<> in_on_confirm)
    : atlas_(in_atlas), texts_(in_texts), on_confirm_(std::move(in_on_confirm)) {}

void slot_abstract::init() {
    img_bg_ = ui_util::init_img(this, atlas_, "list_bg");
    txt_title_ = kit::add_text(this, SLOT_TITLE_BOX, lang_text(texts_.title), theme::HEADING.sized(SLOT_TITLE_SIZE),
                               text_align_enum::LEFT);
    txt_desc_ = add_child(engine::make<txt_multiline>(font_finder::string_font_vexel(), SLOT_DESC_SIZE, theme::TEXT,
                                                      SLOT_DESC_WIDTH, SLOT_DESC_PITCH, SLOT_DESC_PITCH,
                                                      text_align_enum::LEFT));
    txt_desc_->set_position(SLOT_DESC_PLACE.x, SLOT_DESC_PLACE.y);
    for (const int text : texts_.desc) txt_desc_->add(lang_text(text));
    img_ruby_ = kit::add_icon(this, RUBY_BOX, common_texture(embed_image_common_name::ruby));
    txt_price_ = kit::add_text(this, PRICE_BOX, "", theme::BODY_LIGHT.sized(PRICE_SIZE).colored(RUBY_COLOR));
    btn_reset_ = add_child(engine::make<btn_reset>(
        atlas_, engine::callback<>{this, [this] {
                                       popup_manager::getInstance().show_common_confirm_popup(
                                           lang_text(lang_enum::TXT_CONFIRM), lang_text(texts_.confirm), on_confirm_);
                                   }}));
    btn_reset_->set_position(RESET_PLACE.x, RESET_PLACE.y);
}

bool slot_abstract::set_price(int in_price) {
    if (!txt_price_) return false;
    txt_price_->set_text("x" + std::to_string(in_price));
    return true;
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
