/*
 * Makes a screen's row of sub-tabs. The bar makes each tab with itself as owner, places it by the
 * number of tabs it already holds and adds it; the tab draws its caption from the label kept at
 * its making.
 */
#include "game/contents/shop/sub_tab/sub_tab_list.h"

#include "game/common_lib/font/font_finder.h"

namespace packbound {

namespace contents::shop::sub_tab {
namespace {

/// A selected tab's caption is teal, the others' white.
constexpr theme::color COLOR_SELECT = 0x00CCCC;
constexpr theme::color COLOR_NORMAL = 0xFFFFFF;

} // namespace

sub_tab_item::sub_tab_item(unsigned in_type, tab_list_abstract* in_owner, engine::texture* in_face,
                           std::string_view in_caption, double in_font_size, double in_text_y)
    : tab_btn_abstract(in_type, nullptr, in_face, in_caption, in_owner, COLOR_SELECT, COLOR_NORMAL),
      label_{.box = sub_tab_caption_box(in_face, in_text_y), .size = in_font_size} {}

void sub_tab_item::init_text(std::string_view in_caption) {
    txt_ = add_tab_caption(this, label_, in_caption, theme::BODY_LIGHT);
}

bool sub_tab_list::init_item(unsigned in_type, engine::texture* in_face, std::string_view in_caption,
                             double in_font_size, double in_text_y) {
    // Refused before anything is made, so a missing face leaves no gap in the row.
    if (!in_face) return false;
    const engine::ref<sub_tab_item> tab =
        engine::make<sub_tab_item>(in_type, this, in_face, in_caption, in_font_size, in_text_y);
    // Counted before this tab is added: at the default offset of 182 the first stands at 0 and the
    // third at 364.
    tab->set_x(offset_x_ * static_cast<double>(item_vec_.size()));
    add_tab(this, tab);
    return true;
}

} // namespace contents::shop::sub_tab

} // namespace packbound
