#include "game/contents/shop/equipment/shop_equipment.h"
#include "game/contents/shop/equipment/cube_list/list.h"
#include "game/contents/shop/equipment/list/list.h"

#include "engine/runtime/numbers.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/equipment/equipment_connect_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/equipment_shop_info/equipment_shop_info_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/util/util_time.h"
#include "game/ui/common/list_obj.h"
#include "lang_enum.h"

namespace packbound::contents::shop {
namespace {

using ee = logic::equipment::equipment_enum;
using unknown = part_spec::unknown_sub_tab;
using logic::cube::cube_manager;
using logic::equipment::equipment_connect_manager;
using logic::equipment::equipment_manager;

constexpr double REST_TICK_MS = 1000;

} // namespace

shop_equipment::shop_equipment(engine::texture_atlas* in_atlas)
    : shop_spec_part(in_atlas, {.sub_tabs = {{ee::TYPE_WEAPON, lang_enum::TXT_WEAPON},
                                             {ee::TYPE_SHIELD, lang_enum::TXT_SHIELD},
                                             {ee::TYPE_ACCESSORY, lang_enum::TXT_RING},
                                             {TAB_TYPE_CUBE, lang_enum::CUBE_PICK2, 22}},
                                .default_sub_tab = ee::TYPE_WEAPON,
                                .row_height = ROW_HEIGHT,
                                .row_gap = ROW_GAP,
                                .add_list = add_shop_list_in_place<equipment::list::list, equipment::list::item>,
                                .is_equipment = true,
                                .on_unknown = unknown::first}) {}

bool shop_equipment::init_list() {
    if (!shop_spec_part::init_list()) return false;
    cube_list_obj_ = add_shop_list_in_place<equipment::cube_list::list, equipment::cube_list::item>(
        this, list_area(), list_rows(), atlas_.get());
    cube_list_obj_->set_visible(false);
    return true;
}

void shop_equipment::on_dispose() {
    // Quiet first; the cube list, the sub-tab bar and the count of the random shop's rest go before the part's own
    // list.
    remove_event();
    cube_list_obj_.dispose_and_reset();
    tab_.dispose_and_reset();
    stop_count();
    end_time_ = -1;
    // The shop has closed: no sub-tab is shown any more.
    logic::equipment::equipment_shop_info_manager::getInstance().current_tab(-1);
    shop_spec_part::on_dispose();
}

shop_list* shop_equipment::list_for(int in_sub_tab) const {
    return cube_list_obj_ && in_sub_tab == TAB_TYPE_CUBE ? cube_list_obj_.get() : main_list();
}

void shop_equipment::fill(int in_sub_tab, bool in_keep_offset) {
    if (in_sub_tab < 0) return;
    logic::equipment::equipment_shop_info_manager::getInstance().current_tab(in_sub_tab);
    const bool is_cube = in_sub_tab == TAB_TYPE_CUBE;
    // The holder that goes hides before the other shows.
    if (is_cube) {
        main_list()->set_visible(false);
        if (cube_list_obj_) cube_list_obj_->set_visible(true);
    } else {
        if (cube_list_obj_) cube_list_obj_->set_visible(false);
        main_list()->set_visible(true);
    }
    shop_spec_part::fill(in_sub_tab, in_keep_offset);
    if (!in_keep_offset && !is_cube) equipment_connect_manager::getInstance().equipment_shop_get(in_sub_tab);
}

bool shop_equipment::add_event() {
    if (!shop_spec_part::add_event()) return false;
    equipment_manager& equipment = equipment_manager::getInstance();
    equipment.add_event_listener(equipment_manager::EVENT_REFRESH_PICK, this,
                                 [this](int) { main_list()->refresh_pick(); });
    equipment.add_event_listener(equipment_manager::EVENT_REFRESH_SHOP, this, &shop_equipment::on_refresh_shop);
    equipment.add_event_listener(equipment_manager::EVENT_REFRESH_SHOP_AFTER_GET, this,
                                 &shop_equipment::on_refresh_shop_after_get);
    game_manager::getInstance().add_event_listener(game_enum::EVENT_EQUIPMENT_SHOP_COOLTIME_REFRESH, this,
                                                   &shop_equipment::on_random_shop_rest);
    cube_manager::getInstance().add_event_listener(cube_manager::EVENT_REFRESH_PICK, this, [this](int) {
        if (cube_list_obj_) cube_list_obj_->refresh_pick();
    });
    // The cube list's scrolling is heard last.
    if (cube_list_obj_) cube_list_obj_->add_event();
    return true;
}

bool shop_equipment::remove_event() {
    if (!shop_spec_part::remove_event()) return false;
    if (cube_list_obj_) cube_list_obj_->remove_event();
    equipment_manager::getInstance().remove_event_listeners(this);
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_EQUIPMENT_SHOP_COOLTIME_REFRESH, this);
    cube_manager::getInstance().remove_event_listeners(this);
    return true;
}

void shop_equipment::on_refresh_shop(int in_type) {
    // -1 refreshes every slot type, so the marked one too. It is the equipment list that is rebuilt in place, also
    // while the cube list shows, which stays as it is.
    if (in_type != -1 && in_type != sub_tab()) return;
    if (sub_tab() >= 0) main_list()->make_sub_tab(atlas_.get(), sub_tab(), true);
}

void shop_equipment::on_refresh_shop_after_get(int in_type) {
    on_refresh_shop(in_type);
    equipment_connect_manager::getInstance().equipment_shop_cooltime_refresh(in_type);
}

void shop_equipment::on_random_shop_rest(int in_type) {
    if (in_type != sub_tab()) return;
    end_time_ = logic::equipment::equipment_shop_info_manager::getInstance().get_cooltime_end_sec(in_type);
    // The count ticks only while the rest goes on: one already over has been stopped and asked about.
    if (count_rest() && timer_ == 0) timer_ = engine::set_interval({this, [this] { count_rest(); }}, REST_TICK_MS);
}

bool shop_equipment::count_rest() {
    const double left = engine::round(end_time_ - game_manager::getInstance().current_date_sec());
    if (end_time_ < 1 || left < 0) {
        stop_count();
        if (end_time_ >= 1) equipment_connect_manager::getInstance().equipment_shop_cooltime_refresh(sub_tab());
        return false;
    }
    main_list()->set_random_equipment_remain_time(util_time::time_to_str_num(left));
    return true;
}

} // namespace packbound::contents::shop
