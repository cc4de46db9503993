#include "game/contents/shop/equipment/shop_equipment.h"
#include "game/contents/shop/equipment/cube_list/list.h"
#include "game/contents/shop/equipment/list/list.h"

#include <algorithm>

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
using logic::cube::cube_manager;
using logic::equipment::equipment_connect_manager;
using logic::equipment::equipment_manager;
using logic::equipment::equipment_shop_info_manager;

constexpr double REST_TICK_MS = 1000;
constexpr double SUB_TAB_STEP_EQUIPMENT = 158;

const std::vector<part_spec::sub_tab> SUB_TABS = {{ee::TYPE_WEAPON, lang_enum::TXT_WEAPON},
                                                  {ee::TYPE_SHIELD, lang_enum::TXT_SHIELD},
                                                  {ee::TYPE_ACCESSORY, lang_enum::TXT_RING},
                                                  {shop_equipment::TAB_TYPE_CUBE, lang_enum::CUBE_PICK2, 22}};
const engine::rect LIST_BOX = part_spec{}.list_box;

/// The equipment holder is the base's list holder, made as a list of the shop.
shop_list* equipment_list(const engine::ref<list_obj>& in_holder) { return static_cast<shop_list*>(in_holder.get()); }

} // namespace

void shop_equipment::init() {
    tab_ = add_sub_tab_bar(this, atlas_.get(), SUB_TABS, SUB_TAB_STEP_EQUIPMENT, "equipment/sub_tab_btn", LIST_BOX);
}

bool shop_equipment::init_list() {
    if (list_obj_) return false;
    const list_layout rows = shop_list_rows(ROW_HEIGHT, ROW_GAP);
    list_obj_ =
        add_shop_list_in_place<equipment::list::list, equipment::list::item>(this, LIST_BOX, rows, atlas_.get());
    cube_list_obj_ = add_shop_list_in_place<equipment::cube_list::list, equipment::cube_list::item>(this, LIST_BOX,
                                                                                                    rows, atlas_.get());
    cube_list_obj_->set_visible(false);
    return true;
}

void shop_equipment::on_dispose() {
    // Quiet first; the cube list, the sub-tab bar and the count of the random shop's rest go before the part's own
    // list.
    remove_event();
    cube_list_obj_.dispose_and_reset();
    tab_.dispose_and_reset();
    engine::clear_timer(std::exchange(timer_, 0));
    end_time_ = -1;
    // The shop has closed: no sub-tab is shown any more.
    equipment_shop_info_manager::getInstance().current_tab(-1);
    shop_part_abstract::on_dispose();
}

bool shop_equipment::reset(int in_sub_tab) {
    int asked = in_sub_tab == -1 ? ee::TYPE_WEAPON : in_sub_tab;
    // The all-types pick cards ask for a sub-tab the bar lacks: the first shows.
    if (std::ranges::none_of(SUB_TABS, [&](const part_spec::sub_tab& in_each) { return in_each.type == asked; }))
        asked = SUB_TABS.front().type;
    tab_->select(find_tab(tab_, asked), false);
    show_sub_tab(asked);
    return true;
}

void shop_equipment::show_sub_tab(int in_sub_tab) {
    equipment_shop_info_manager::getInstance().current_tab(in_sub_tab);
    // The holder that goes hides before the other shows.
    if (in_sub_tab == TAB_TYPE_CUBE) {
        list_obj_->set_visible(false);
        cube_list_obj_->set_visible(true);
        cube_list_obj_->make_sub_tab(atlas_.get(), in_sub_tab, false);
        return;
    }
    cube_list_obj_->set_visible(false);
    list_obj_->set_visible(true);
    equipment_list(list_obj_)->make_sub_tab(atlas_.get(), in_sub_tab, false);
    equipment_connect_manager::getInstance().equipment_shop_get(in_sub_tab);
}

bool shop_equipment::add_event() {
    if (!shop_part_abstract::add_event()) return false;
    tab_->add_event_listener(tab_enum::EVENT_SELECT, this, &shop_equipment::show_sub_tab);
    equipment_manager& equipment = equipment_manager::getInstance();
    equipment.add_event_listener(equipment_manager::EVENT_REFRESH_PICK, this,
                                 [this](int) { equipment_list(list_obj_)->refresh_pick(); });
    equipment.add_event_listener(equipment_manager::EVENT_REFRESH_SHOP, this, &shop_equipment::on_refresh_shop);
    equipment.add_event_listener(equipment_manager::EVENT_REFRESH_SHOP_AFTER_GET, this,
                                 &shop_equipment::on_refresh_shop_after_get);
    game_manager::getInstance().add_event_listener(game_enum::EVENT_EQUIPMENT_SHOP_COOLTIME_REFRESH, this,
                                                   &shop_equipment::on_random_shop_rest);
    cube_manager::getInstance().add_event_listener(cube_manager::EVENT_REFRESH_PICK, this,
                                                   [this](int) { cube_list_obj_->refresh_pick(); });
    // The cube list's scrolling is heard last.
    cube_list_obj_->add_event();
    return true;
}

bool shop_equipment::remove_event() {
    if (!shop_part_abstract::remove_event()) return false;
    tab_->remove_event_listeners(this);
    cube_list_obj_->remove_event();
    equipment_manager::getInstance().remove_event_listeners(this);
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_EQUIPMENT_SHOP_COOLTIME_REFRESH, this);
    cube_manager::getInstance().remove_event_listeners(this);
    return true;
}

void shop_equipment::on_refresh_shop(int in_type) {
    // -1 refreshes every slot type, so the marked one too. It is the equipment list that is rebuilt in place, also
    // while the cube list shows, which stays as it is.
    const int marked = tab_->select_type();
    if (in_type != -1 && in_type != marked) return;
    if (marked >= 0) equipment_list(list_obj_)->make_sub_tab(atlas_.get(), marked, true);
}

void shop_equipment::on_refresh_shop_after_get(int in_type) {
    on_refresh_shop(in_type);
    equipment_connect_manager::getInstance().equipment_shop_cooltime_refresh(in_type);
}

void shop_equipment::on_random_shop_rest(int in_type) {
    if (in_type != tab_->select_type()) return;
    end_time_ = equipment_shop_info_manager::getInstance().get_cooltime_end_sec(in_type);
    // The count ticks only while the rest goes on: one already over has been stopped and asked about.
    if (count_rest() && timer_ == 0) timer_ = engine::set_interval({this, [this] { count_rest(); }}, REST_TICK_MS);
}

bool shop_equipment::count_rest() {
    const double left = engine::round(end_time_ - game_manager::getInstance().current_date_sec());
    if (end_time_ < 1 || left < 0) {
        engine::clear_timer(std::exchange(timer_, 0));
        if (end_time_ >= 1)
            equipment_connect_manager::getInstance().equipment_shop_cooltime_refresh(tab_->select_type());
        return false;
    }
    equipment_list(list_obj_)->set_random_equipment_remain_time(util_time::time_to_str_num(left));
    return true;
}

} // namespace packbound::contents::shop
