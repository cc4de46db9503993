#include "game/contents/character_manage/widgets.h"
#include "game/contents/shop/sub_tab/sub_tab_list.h"

#include "game/ui/util/kinemo/util.h"

namespace packbound::contents::character_manage {
namespace {

/// The selection skeleton's middle, from its origin; it stands at its own size, 124 x 123, over what is chosen.
constexpr engine::point MARK_CENTER{60, 60};
/// The label's size, and its top on the tab's face.
constexpr double TAB_LABEL_SIZE = 24;
constexpr double TAB_LABEL_Y = 12;

} // namespace

select_mark::select_mark(const engine::rect& in_box) : box_(in_box) {
    set_touchable(false);
    // Made with its slot or cell, hidden and still until it is selected.
    deco_ = deco_util::init_deco(this, "kinemo/inventory/inventory_select", box_.center().x - MARK_CENTER.x,
                                 box_.center().y - MARK_CENTER.y, {.play_after_init = false});
    deco_->hide();
    // A selection made while the skeleton was loading starts it when it arrives.
    deco_->add_event_listener(decoration::EVENT_LOADED, this, [this] {
        if (deco_->visible()) deco_->show();
    });
}

void select_mark::set_selected(bool in_selected) {
    if (deco_->visible() != in_selected) deco_->set_visible(in_selected);
}

tab_list_abstract* add_tab_bar(engine::container* in_parent, const engine::texture_atlas* in_atlas,
                               engine::point in_origin, const std::vector<tab_entry>& in_tabs,
                               engine::callback<int> in_on_select, theme::color in_selected,
                               engine::ref<sub_tab_list> in_bar) {
    sub_tab_list* const bar =
        in_parent->add_child(in_bar ? in_bar : engine::make<sub_tab_list>(duel::TAB_PITCH, in_selected, theme::BLACK));
    bar->set_position(in_origin.x, in_origin.y);
    engine::texture* const face = in_atlas->get_texture("tab");
    for (const auto& [type, label] : in_tabs)
        bar->init_item(type, face, label,
                       {.box = sub_tab_caption_box(face, TAB_LABEL_Y), .size = TAB_LABEL_SIZE, .is_string_font = true});
    if (!in_on_select.expired()) bar->add_event_listener(tab_enum::EVENT_SELECT, std::move(in_on_select));
    return bar;
}

double tab_bar_width(const engine::texture_atlas* in_atlas, int in_count) {
    const engine::texture* const face = in_atlas->get_texture("tab");
    return in_count > 0 && face ? duel::TAB_PITCH * (in_count - 1) + face->width() : 0;
}

engine::point tab_bar_origin(const engine::texture_atlas* in_atlas, int in_count, const engine::rect& in_box) {
    const engine::texture* const face = in_atlas->get_texture("tab");
    const double height = face ? face->height() : 0;
    return {std::round(in_box.x + (in_box.width - tab_bar_width(in_atlas, in_count)) / 2),
            std::round(in_box.y + (in_box.height - height) / 2)};
}

engine::image* add_touch_area(engine::container* in_parent, const engine::rect& in_box, engine::callback<> in_on_tap) {
    engine::image* const area = ui_util::init_rect(in_parent, in_box, theme::BLACK, 0, true);
    ui_util::on_tap(area, std::move(in_on_tap));
    return area;
}

} // namespace packbound::contents::character_manage
