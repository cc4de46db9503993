#include "game/contents/shop/shop_part.h"
#include "game/contents/shop/sub_tab/sub_tab_list.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/equipment/equipment_connect_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/equipment_shop_info/equipment_shop_info_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/skill_manager.h"
#include "game/logic/util/util_time.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/screen.h"

namespace packbound::contents::shop {
namespace {

constexpr double EQUIPMENT_SUB_TAB_STEP = 158;
constexpr double SUB_TAB_STEP = 182;
constexpr double REST_TICK_MS = 1000;

using logic::cube::cube_manager;
using logic::equipment::equipment_manager;
using logic::shop::shop_manager;
using logic::skill::skill_manager;

} // namespace

shop_part_abstract::shop_part_abstract(engine::texture_atlas* in_atlas, const engine::rect& in_room, part_spec in_spec)
    : part_abstract(in_atlas), room_(in_room), spec_(std::move(in_spec)) {}

void shop_part_abstract::show(int in_sub_tab) {
    // The listeners come first, so that the bar's choice during the reset already reaches the part.
    add_event();
    if (!std::exchange(did_init_, true) || in_sub_tab != -1) reset(in_sub_tab);
    set_visible(true);
    // The parts are made after the screen was placed: their lists measure their touch boxes where they now stand.
    refresh_scroll_rects(this);
}

void shop_part_abstract::init() {
    // The equipment picks' four tabs stand closer, on a narrower face.
    engine::texture* const face =
        spec_.sub_tabs.empty() ? nullptr
                               : atlas_->get_texture(spec_.has_random_shop ? "equipment/sub_tab_btn" : "sub_tab_btn");
    if (face) {
        const double step = spec_.has_random_shop ? EQUIPMENT_SUB_TAB_STEP : SUB_TAB_STEP;
        // The bar starts at the list's left edge, or stands in the middle when it is the wider of the two.
        const double width = step * static_cast<double>(spec_.sub_tabs.size() - 1) + face->width();
        const double x = width <= room_.width ? room_.x : room_.x + (room_.width - width) / 2;
        tab_ = add_child(engine::make<sub_tab_list>(step));
        tab_->set_position(x, room_.y - theme::GRID - face->height());
        for (const part_spec::sub_tab& each : spec_.sub_tabs)
            tab_->init_item(each.type, face, lang_text(each.caption), {.size = each.caption_size});
    }
}

void shop_part_abstract::init_list() {
    // A list whose rows start further in has its touch area widened by as much to the left.
    const engine::rect area{room_.x - spec_.list_lead, room_.y, room_.width + spec_.list_lead, room_.height};
    const list_layout layout{.item_width = ROW_WIDTH,
                             .item_height = spec_.row_height,
                             .gap_v = spec_.row_gap,
                             .start_x = spec_.list_lead,
                             .pool_lines = spec_.pool_rows,
                             .max_pool_lines = spec_.pool_rows};
    list_ = spec_.add_list(this, area, layout, atlas_.get());
    list_obj_ = list_;
    // The cube picks have a list of their own in the same place; one of the two shows.
    if (spec_.add_cube_list) {
        cube_list_obj_ = spec_.add_cube_list(this, area, layout, atlas_.get());
        cube_list_obj_->set_visible(false);
    }
}

void shop_part_abstract::on_dispose() {
    // Quiet first; the cube list, the bar and the count of the random shop's rest go before the part's own list.
    remove_event();
    if (cube_list_obj_) cube_list_obj_->dispose();
    cube_list_obj_.reset();
    if (tab_) tab_->dispose();
    tab_.reset();
    stop_count();
    end_time_ = -1;
    did_init_ = false;
    part_abstract::on_dispose();
}

shop_list* shop_part_abstract::list_for(int in_sub_tab) const {
    return cube_list_obj_ && in_sub_tab == logic::shop::shop_enum::SUB_TAB_CUBE ? cube_list_obj_.get() : list_.get();
}

bool shop_part_abstract::reset(int in_sub_tab) {
    int asked = in_sub_tab < 0 ? spec_.default_sub_tab : in_sub_tab;
    const bool is_offered = spec_.sub_tabs.empty() || std::ranges::any_of(spec_.sub_tabs, [&](const auto& in_each) {
                                return in_each.type == asked;
                            });
    if (!is_offered) {
        switch (spec_.on_unknown) {
        case part_spec::unknown_sub_tab::keep:
            if (sub_tab_ >= 0) return true;
            asked = spec_.default_sub_tab;
            break;
        case part_spec::unknown_sub_tab::first: asked = spec_.sub_tabs.front().type; break;
        case part_spec::unknown_sub_tab::list: fill(asked, false); return true;
        }
    }
    // The equipment picks mark the sub-tab and then show it; the other tabs' lists follow their bar's selection, which
    // is sent even for the sub-tab already chosen.
    if (tab_ && !spec_.has_random_shop) {
        tab_->reset(asked);
        return true;
    }
    if (tab_) tab_->select(tab_->get_tab(asked), false);
    fill(asked, false);
    return true;
}

void shop_part_abstract::fill(int in_sub_tab, bool in_keep_offset) {
    if (in_sub_tab < 0) return;
    sub_tab_ = in_sub_tab;
    shop_list* const shown = list_for(in_sub_tab);
    if (cube_list_obj_) {
        list_->set_visible(shown == list_.get());
        cube_list_obj_->set_visible(shown == cube_list_obj_.get());
    }
    shown->make_sub_tab(atlas_.get(), in_sub_tab, in_keep_offset);
    if (spec_.has_random_shop && !in_keep_offset && in_sub_tab != logic::shop::shop_enum::SUB_TAB_CUBE)
        logic::equipment::equipment_connect_manager::getInstance().equipment_shop_get(in_sub_tab);
}

void shop_part_abstract::on_random_shop_rest(int in_type) {
    if (in_type != sub_tab()) return;
    end_time_ = logic::equipment::equipment_shop_info_manager::getInstance().get_cooltime_end_sec(in_type);
    count_rest();
    if (end_time_ >= 1 && timer_ == 0)
        timer_ = engine::set_interval({this, &shop_part_abstract::count_rest}, REST_TICK_MS);
}

void shop_part_abstract::count_rest() {
    const double left = engine::round(end_time_ - game_manager::getInstance().current_date_sec());
    if (end_time_ < 1 || left < 0) {
        stop_count();
        if (end_time_ >= 1)
            logic::equipment::equipment_connect_manager::getInstance().equipment_shop_cooltime_refresh(sub_tab());
        end_time_ = -1;
        return;
    }
    list_->set_random_equipment_remain_time(util_time::time_to_str_num(left));
}

void shop_part_abstract::on_refresh_shop(int in_type) {
    if (in_type == logic::equipment::equipment_manager::ALL_TYPES || in_type == sub_tab()) remake();
}

void shop_part_abstract::on_refresh_shop_after_get(int in_type) {
    on_refresh_shop(in_type);
    logic::equipment::equipment_connect_manager::getInstance().equipment_shop_cooltime_refresh(in_type);
}

void shop_part_abstract::on_take_skill(int in_index) {
    const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(in_index);
    if (skill && skill->type() == sub_tab()) fill(sub_tab(), false);
}

bool shop_part_abstract::add_event() {
    if (!part_abstract::add_event()) return false;
    if (cube_list_obj_) cube_list_obj_->add_event();
    if (tab_) tab_->add_event_listener(tab_enum::EVENT_SELECT, this, &shop_part_abstract::on_select);
    if (spec_.listens_to & part_spec::to_events)
        game_manager::getInstance().add_event_listener(game_enum::EVENT_EVENT_REFRESH, this,
                                                       &shop_part_abstract::remake);
    if (spec_.listens_to & part_spec::to_remake)
        shop_manager::getInstance().add_event_listener(shop_manager::EVENT_REMAKE_LIST, this,
                                                       &shop_part_abstract::remake);
    if (spec_.listens_to & part_spec::to_picks) {
        equipment_manager& equipment = equipment_manager::getInstance();
        equipment.add_event_listener(equipment_manager::EVENT_REFRESH_PICK, this,
                                     [this](int) { list_->refresh_pick(); });
        equipment.add_event_listener(equipment_manager::EVENT_REFRESH_SHOP, this, &shop_part_abstract::on_refresh_shop);
        cube_manager::getInstance().add_event_listener(cube_manager::EVENT_REFRESH_PICK, this, [this](int) {
            if (cube_list_obj_) cube_list_obj_->refresh_pick();
        });
    }
    if (spec_.lists_skills)
        skill_manager::getInstance().add_event_listener(skill_manager::EVENT_TAKE_SKILL, this,
                                                        &shop_part_abstract::on_take_skill);
    if (spec_.has_random_shop) {
        equipment_manager::getInstance().add_event_listener(equipment_manager::EVENT_REFRESH_SHOP_AFTER_GET, this,
                                                            &shop_part_abstract::on_refresh_shop_after_get);
        game_manager::getInstance().add_event_listener(game_enum::EVENT_EQUIPMENT_SHOP_COOLTIME_REFRESH, this,
                                                       &shop_part_abstract::on_random_shop_rest);
    }
    return true;
}

bool shop_part_abstract::remove_event() {
    if (!part_abstract::remove_event()) return false;
    if (cube_list_obj_) cube_list_obj_->remove_event();
    if (tab_) tab_->remove_event_listeners(this);
    game_manager::getInstance().remove_event_listeners(this);
    shop_manager::getInstance().remove_event_listeners(this);
    equipment_manager::getInstance().remove_event_listeners(this);
    cube_manager::getInstance().remove_event_listeners(this);
    skill_manager::getInstance().remove_event_listeners(this);
    return true;
}

} // namespace packbound::contents::shop
