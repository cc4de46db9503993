#include "game/contents/shop/tab_list.h"

#include "game/ui/screen.h"

namespace packbound::contents::shop::tab {
namespace {

constexpr double TAB_HEIGHT = 96;
constexpr double TAB_STEP = 122;
/// The stones stand side by side, so that the longest caption keeps its size on one.
constexpr double TAB_WIDTH = TAB_STEP;
/// The shop writes its captions in the title font, those of the tabs that are not chosen in black, plain on their
/// light stone.
constexpr icon_tab::look TAB_LOOK{.is_title_caption = true, .normal = theme::BLACK, .caption_margin = 1};
/// Each icon stands in the middle of its stone's top.
constexpr double ICON_X = (TAB_WIDTH - TAB_LOOK.icon_size) / 2;
constexpr double ICON_Y = 6;

icon_tab::look look_with_icon_at(double in_x, double in_y) {
    icon_tab::look look = TAB_LOOK;
    look.icon_place = engine::point{in_x, in_y};
    return look;
}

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

tab_item::tab_item(int in_type, const engine::texture_atlas* in_atlas, double in_icon_x, double in_icon_y,
                   std::string_view in_caption, engine::texture* in_icon, tab_list_abstract* in_owner)
    : icon_tab(in_type, in_atlas, engine::rect{0, 0, TAB_WIDTH, TAB_HEIGHT}, in_icon, in_caption,
               look_with_icon_at(in_icon_x, in_icon_y)) {
    owner_ = in_owner;
}

tab_list::tab_list(const engine::texture_atlas* in_atlas) : atlas_tab_list(in_atlas) {}

void tab_list::init(const engine::texture_atlas* in_atlas) {
    for (int at = 0; at < std::ssize(TABS); ++at) {
        const engine::ref<tab_item> made =
            engine::make<tab_item>(at, in_atlas, ICON_X, ICON_Y, lang_text(TABS[at].caption),
                                   in_atlas ? in_atlas->get_texture(TABS[at].icon) : nullptr, this);
        made->set_x(TAB_STEP * at);
        add_tab(this, made);
    }
}

} // namespace packbound::contents::shop::tab
