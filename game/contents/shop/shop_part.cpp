#include "game/contents/shop/shop_part.h"
#include "game/contents/shop/sub_tab/sub_tab_list.h"

#include <algorithm>

#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/skill_manager.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/screen.h"

namespace packbound::contents::shop {
namespace {

constexpr double EQUIPMENT_SUB_TAB_STEP = 158;
constexpr double SUB_TAB_STEP = 182;

using logic::shop::shop_manager;
using logic::skill::skill_manager;

} // namespace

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

void shop_spec_part::init() {
    if (spec_.sub_tabs.empty()) return;
    // The bar stands even when its picture is missing; it then holds no sub-tab.
    const double step = spec_.is_equipment ? EQUIPMENT_SUB_TAB_STEP : SUB_TAB_STEP;
    tab_ = add_child(engine::make<sub_tab_list>(step));
    // The equipment picks' four tabs stand closer, on a narrower face.
    engine::texture* const face = atlas_->get_texture(spec_.is_equipment ? "equipment/sub_tab_btn" : "sub_tab_btn");
    if (!face) {
        tab_->set_position(spec_.list_box.x, spec_.list_box.y - theme::GRID);
        return;
    }
    // The bar starts at the list's left edge, or stands in the middle when it is the wider of the two.
    const double width = step * static_cast<double>(spec_.sub_tabs.size() - 1) + face->width();
    const double x =
        width <= spec_.list_box.width ? spec_.list_box.x : spec_.list_box.x + (spec_.list_box.width - width) / 2;
    tab_->set_position(x, spec_.list_box.y - theme::GRID - face->height());
    for (const part_spec::sub_tab& each : spec_.sub_tabs)
        tab_->init_item(each.type, face, lang_text(each.caption), each.caption_size);
}

engine::rect shop_spec_part::list_area() const {
    // A list whose rows start further in has its touch area widened by as much to the left.
    return {spec_.list_box.x - spec_.list_lead, spec_.list_box.y, spec_.list_box.width + spec_.list_lead,
            spec_.list_box.height};
}

list_layout shop_spec_part::list_rows() const {
    return {.item_width = ROW_WIDTH,
            .item_height = spec_.row_height,
            .gap_v = spec_.row_gap,
            .start_x = spec_.list_lead,
            .pool_lines = spec_.pool_rows,
            .max_pool_lines = spec_.pool_rows,
            .starts_scrolling = false};
}

bool shop_spec_part::init_list() {
    if (list_) return false;
    list_ = spec_.add_list(this, list_area(), list_rows(), atlas_.get());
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
    // The tabs whose lists follow their bar's choice have nothing to choose with when there is no bar; the equipment
    // picks build their list themselves.
    if (!tab_ && !spec_.sub_tabs.empty() && !spec_.is_equipment) return false;
    int asked = in_sub_tab < 0 ? spec_.default_sub_tab : in_sub_tab;
    // A sub-tab is offered when the part has it and, for a list that follows its bar, the bar holds its button.
    const bool is_offered =
        spec_.sub_tabs.empty() ||
        (std::ranges::any_of(spec_.sub_tabs, [&](const auto& in_each) { return in_each.type == asked; }) &&
         (spec_.is_equipment || find_tab(tab_, asked)));
    if (!is_offered) {
        switch (spec_.on_unknown) {
        // Nothing is selected and the list stays as it was, empty before the first choice.
        case part_spec::unknown_sub_tab::keep: return true;
        case part_spec::unknown_sub_tab::first: asked = spec_.sub_tabs.front().type; break;
        case part_spec::unknown_sub_tab::list: fill(asked, false); return true;
        }
    }
    // The equipment picks mark the sub-tab and then show it; the other tabs' lists follow their bar's selection, which
    // is sent even for the sub-tab already chosen.
    if (tab_ && !spec_.is_equipment) {
        tab_->reset(asked);
        return true;
    }
    if (tab_) tab_->select(find_tab(tab_, asked), false);
    fill(asked, false);
    return true;
}

void shop_spec_part::fill(int in_sub_tab, bool in_keep_offset) {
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
    if (!shop_part_abstract::add_event()) return false;
    if (tab_) tab_->add_event_listener(tab_enum::EVENT_SELECT, this, &shop_spec_part::on_select);
    return true;
}

bool shop_spec_part::remove_event() {
    if (!shop_part_abstract::remove_event()) return false;
    if (tab_) tab_->remove_event_listeners(this);
    return true;
}

bool remade_shop_part::add_event() {
    if (!shop_spec_part::add_event()) return false;
    logic::shop::shop_manager::getInstance().add_event_listener(logic::shop::shop_manager::EVENT_REMAKE_LIST, this,
                                                                &remade_shop_part::remake);
    return true;
}

bool remade_shop_part::remove_event() {
    if (!shop_spec_part::remove_event()) return false;
    logic::shop::shop_manager::getInstance().remove_event_listeners(this);
    return true;
}

} // namespace packbound::contents::shop
