#include "game/contents/shop/tab_list.h"

#include "game/common_lib/font/font_finder.h"
#include "game/ui/screen.h"

namespace packbound::contents::shop::tab {
namespace {

constexpr double TAB_HEIGHT = 96;
constexpr double TAB_STEP = 122;
/// The stones stand side by side, so that the longest caption keeps its size on one.
constexpr double TAB_WIDTH = TAB_STEP;
/// The shop writes the captions of the tabs that are not chosen in black, plain on their light stone.
constexpr icon_tab::look TAB_LOOK{.normal = theme::BLACK, .caption_margin = 1};

struct tab_row {
    const char* icon;
    int caption;
};

constexpr tab_row TABS[] = {
    {"menu/equipment", lang_enum::TXT_EQUIPMENT}, {"menu/skill", lang_enum::TXT_SKILL},
    {"menu/item", lang_enum::TXT_ITEM},           {"menu/goods", lang_enum::TXT_GOODS},
    {"menu/special", lang_enum::SPEICAL},
};

} // namespace

tab_item::tab_item(int in_type, const engine::texture_atlas* in_atlas, const engine::rect& in_box,
                   std::string_view in_icon, std::string_view in_caption)
    : icon_tab(in_type, in_atlas, in_box, in_icon, in_caption, TAB_LOOK) {
    // The shop's tabs write their captions in the title font.
    if (txt_) txt_->set_font(font_finder::title_font_vexel());
}

tab_list::tab_list(const engine::texture_atlas* in_atlas) : tab_list_abstract(in_atlas) {}

void tab_list::init(const engine::texture_atlas* in_atlas) {
    for (int at = 0; at < std::ssize(TABS); ++at)
        add_tab(engine::make<tab_item>(at, in_atlas, engine::rect{TAB_STEP * at, 0, TAB_WIDTH, TAB_HEIGHT},
                                       TABS[at].icon, lang_text(TABS[at].caption)));
}

} // namespace packbound::contents::shop::tab
