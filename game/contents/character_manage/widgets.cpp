/*
 * Supplies the pieces that the character screens share: selection frames, bars of tabs and unseen
 * touch areas. A frame is placed by its middle over a box and starts hidden. A bar is filled from
 * a list of entries through a maker that the caller gives, and the two measuring functions work
 * out its width and place from the same "tab" picture and pitch, so they must change together with
 * fill.
 */
#include "game/contents/character_manage/widgets.h"

#include "game/ui/util/kinemo/util.h"

namespace packbound::contents::character_manage {
namespace {

/// The selection skeleton's middle, from its origin; it stands at its own size, 124 x 123, over what is chosen.
constexpr engine::point MARK_CENTER{60, 60};
/// The label's size, and its top on the tab's face.
constexpr double TAB_LABEL_SIZE = 24;
constexpr double TAB_LABEL_Y = 12;

} // namespace

// For a box {0, 0, 92, 92} the middle is (46, 46), so the skeleton's origin goes to (-14, -14) and
// the frame reaches past the box on every side.
select_mark::select_mark(const engine::rect& in_box) : box_(in_box) {
    set_touchable(false);
    // Made with its slot or cell, hidden and still until it is selected.
    deco_ = deco_util::init_deco(this, "kinemo/inventory/inventory_select", "inventory_select",
                                 box_.center().x - MARK_CENTER.x, box_.center().y - MARK_CENTER.y, false, 1, 1, "", "",
                                 {}, -1, false);
    deco_->hide();
    // A selection made while the skeleton was loading starts it when it arrives.
    deco_->add_event_listener(decoration::EVENT_LOADED, this, [this] {
        // A mark that is not selected by then stays hidden.
        if (deco_->visible()) deco_->show();
    });
}

void select_mark::set_selected(bool in_selected) {
    // Setting the state it already has does nothing, so callers may repeat it freely.
    if (deco_->visible() != in_selected) deco_->set_visible(in_selected);
}

decoration* add_cell_selection(engine::container* in_parent, const engine::rect& in_box) {
    decoration* const deco =
        deco_util::init_deco(in_parent, "kinemo/inventory/inventory_select", "inventory_select",
                             in_box.center().x - MARK_CENTER.x, in_box.center().y - MARK_CENTER.y, false);
    deco->hide();
    return deco;
}

// The skeleton must not be null.
void set_cell_selected(decoration* in_deco, bool in_selected) {
    if (in_selected)
        in_deco->show();
    else
        in_deco->hide();
}

// The atlas is passed as null because init draws on the given picture alone.
type_tab::type_tab(int in_type, tab_list_abstract* in_owner, engine::texture* in_face, std::string_view in_caption,
                   theme::color in_selected, theme::color in_normal)
    : tab_btn_abstract(in_type, nullptr, in_face, in_caption, in_owner, in_selected, in_normal) {}

void type_tab::init(const engine::texture_atlas* /*in_atlas*/, engine::texture* in_texture, std::string_view in_text) {
    engine::button* const plain =
        ui_util::init_btn_using_texture(this, in_texture, nullptr, {this, &type_tab::onClick}, 0, 0, true);
    btn_ = plain;
    // A selected tab is disabled, and this keeps it from fading.
    if (plain) plain->mAlphaWhenDisabled = 1;
    txt_ = kit::add_text(this, sub_tab_caption_box(in_texture, TAB_LABEL_Y), in_text,
                         theme::BODY.sized(TAB_LABEL_SIZE).colored(txt_color_normal_));
    // Lets a touch on the label reach the button beneath.
    txt_->set_touchable(false);
}

void type_tab_list::fill(const engine::texture_atlas* in_atlas, const std::vector<tab_entry>& in_tabs,
                         const tab_maker& in_make) {
    engine::texture* const face = in_atlas->get_texture("tab");
    if (!face) return;
    for (const auto& [type, label] : in_tabs) {
        const engine::ref<type_tab> tab = in_make(type, face, label);
        // The place comes from the count before this tab is added: the third stands at 2 *
        // TAB_PITCH. Adding first would shift each by one pitch.
        tab->set_x(duel::TAB_PITCH * static_cast<double>(item_vec_.size()));
        add_tab(this, tab);
    }
}

double tab_bar_width(const engine::texture_atlas* in_atlas, int in_count) {
    const engine::texture* const face = in_atlas->get_texture("tab");
    // The last tab counts with its full face, not a pitch: three tabs at a pitch of 100 with a
    // face of 110 make 310. A count of zero gives 0.
    return in_count > 0 && face ? duel::TAB_PITCH * (in_count - 1) + face->width() : 0;
}

engine::point tab_bar_origin(const engine::texture_atlas* in_atlas, int in_count, const engine::rect& in_box) {
    const engine::texture* const face = in_atlas->get_texture("tab");
    const double height = face ? face->height() : 0;
    // Rounded to whole units, so an odd remainder does not put the bar on a half: a 300 wide bar
    // in a 401 wide box starts 51 in, not 50.5. Without the picture this is the box's middle.
    return {std::round(in_box.x + (in_box.width - tab_bar_width(in_atlas, in_count)) / 2),
            std::round(in_box.y + (in_box.height - height) / 2)};
}

engine::image* add_touch_area(engine::container* in_parent, const engine::rect& in_box, engine::callback<> in_on_tap) {
    // Alpha 0 keeps it unseen, yet it fills the box and gives the touch something to land on.
    engine::image* const area = kit::init_rect(in_parent, in_box, theme::BLACK, 0, true);
    kit::on_tap(area, std::move(in_on_tap));
    return area;
}

} // namespace packbound::contents::character_manage
