/*
 * Runs a tab of the shop from its settings, turning a choice of sub-tab into rows of offers. The
 * bar and the list must be made before the first `show`: without `list_obj_` no listener goes on,
 * and the bar's choice would not reach the part. From `show` a sub-tab goes to `reset`, which sets
 * it on the bar; the bar's event comes back through `on_select`, and `fill` has the list make its
 * rows. A part without sub-tabs goes from `reset` straight to `fill`.
 */
#include "game/contents/shop/shop_part.h"
#include "game/contents/shop/sub_tab/sub_tab_list.h"

#include "game/ui/common/list_obj.h"
#include "game/ui/screen.h"

namespace packbound::contents::shop {
shop_spec_part::shop_spec_part(engine::texture_atlas* in_atlas, part_spec in_spec)
    : shop_part_abstract(in_atlas), spec_(std::move(in_spec)) {}

void shop_part_abstract::show(int in_sub_tab) {
    // The listeners come first, so that the bar's choice during the reset already reaches the part.
    add_event();
    if (!did_init_ || in_sub_tab != -1) {
        reset(in_sub_tab);
        did_init_ = true;
    }
    set_visible(true);
}

engine::ref<sub_tab_list> add_sub_tab_bar(engine::container* in_parent, engine::texture_atlas* in_atlas,
                                          const std::vector<part_spec::sub_tab>& in_tabs, double in_step,
                                          std::string_view in_face, const engine::rect& in_list_box) {
    const engine::ref<sub_tab_list> bar = engine::make<sub_tab_list>(in_step);
    in_parent->add_child(bar);
    engine::texture* const face = in_atlas->get_texture(in_face);
    if (!face) {
        bar->set_position(in_list_box.x, in_list_box.y - theme::GRID);
        return bar;
    }
    // `in_tabs` must not be empty, or the unsigned `size() - 1` would wrap. With a step of 182 and
    // a face 180 wide, three sub-tabs take 544 and start at the default box's x of 40; four take
    // 726 against the box's 599 and start at 40 - 63.5 = -23.5, standing out equally on both
    // sides.
    const double width = in_step * static_cast<double>(in_tabs.size() - 1) + face->width();
    const double x = width <= in_list_box.width ? in_list_box.x : in_list_box.x + (in_list_box.width - width) / 2;
    bar->set_position(x, in_list_box.y - theme::GRID - face->height());
    for (const part_spec::sub_tab& each : in_tabs)
        bar->init_item(each.type, face, lang_text(each.caption), each.caption_size);
    return bar;
}

void shop_spec_part::init() {
    if (spec_.sub_tabs.empty()) return;
    tab_ = add_sub_tab_bar(this, atlas_.get(), spec_.sub_tabs, SUB_TAB_STEP, "sub_tab_btn", spec_.list_box);
}

// The right edge stays put: with a lead of 10 the default box becomes x 30 and width 609, still
// ending at 639, while the rows start 10 in, at 40 as before.
engine::rect shop_spec_part::list_area() const {
    // A list whose rows start further in has its touch area widened by as much to the left.
    return {spec_.list_box.x - spec_.list_lead, spec_.list_box.y, spec_.list_box.width + spec_.list_lead,
            spec_.list_box.height};
}

list_layout shop_list_rows(double in_row_height, double in_row_gap, double in_lead, int in_pool_rows) {
    return {.item_width = ROW_WIDTH,
            .item_height = in_row_height,
            .gap_v = in_row_gap,
            .start_x = in_lead,
            .pool_lines = in_pool_rows,
            .max_pool_lines = in_pool_rows,
            .starts_scrolling = false};
}

list_layout shop_spec_part::list_rows() const {
    return shop_list_rows(spec_.row_height, spec_.row_gap, spec_.list_lead, spec_.pool_rows);
}

bool shop_spec_part::init_list() {
    if (list_) return false;
    list_ = spec_.add_list(this, list_area(), list_rows(), atlas_.get());
    // Both fields name the one list: the base's `add_event` tests `list_obj_`, while `fill` goes
    // through `list_`.
    list_obj_ = list_;
    return true;
}

void shop_spec_part::on_dispose() {
    // Quiet first; the bar goes before the part's own list.
    remove_event();
    if (tab_) tab_->dispose();
    tab_.reset();
    shop_part_abstract::on_dispose();
}

bool shop_spec_part::reset(int in_sub_tab) {
    if (!tab_ && !spec_.sub_tabs.empty()) return false;
    const int asked = in_sub_tab < 0 ? spec_.default_sub_tab : in_sub_tab;
    // The list follows its bar's selection, which is sent even for the sub-tab already chosen.
    if (tab_) {
        tab_->reset(asked);
        return true;
    }
    fill(asked, false);
    return true;
}

void shop_spec_part::fill(int in_sub_tab, bool in_keep_offset) {
    // A `remake` before the first sub-tab arrives here with -1 and changes nothing.
    if (in_sub_tab < 0) return;
    sub_tab_ = in_sub_tab;
    list_for(in_sub_tab)->make_sub_tab(atlas_.get(), in_sub_tab, in_keep_offset);
}

bool shop_part_abstract::add_event() {
    // A part without its list holder has nothing to hear.
    return list_obj_ && list_holder::add_event();
}

bool shop_part_abstract::remove_event() { return list_obj_ && list_holder::remove_event(); }

bool shop_spec_part::add_event() {
    // The base answers false when the listeners are on already, which keeps `on_select` from being
    // added to the bar twice.
    if (!shop_part_abstract::add_event()) return false;
    if (tab_) tab_->add_event_listener(tab_enum::EVENT_SELECT, this, &shop_spec_part::on_select);
    return true;
}

bool shop_spec_part::remove_event() {
    if (!shop_part_abstract::remove_event()) return false;
    if (tab_) tab_->remove_event_listeners(this);
    return true;
}

} // namespace packbound::contents::shop
