#include "game/contents/character_manage/inventory/info/info_equipment.h"

#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/util_lang.h"
#include "game/logic/warehouse/warehouse_info_manager.h"
#include "game/logic/warehouse/warehouse_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"

namespace packbound::contents::character_manage::inventory::info {
namespace {

using logic::equipment::equipment_enum;
using logic::equipment::equipment_manager;
using logic::warehouse::warehouse_manager;

constexpr double WAREHOUSE_BUTTON_OFFSET = 76;

/// Both answer the piece's new index or an error code.
int take_out(int in_warehouse_index) {
    if (logic::stat_obj::stat_obj_manager::getInstance().is_inventory_max()) return equipment_enum::ERROR_CODE_MAX;
    return warehouse_manager::getInstance().move_to_equipment(in_warehouse_index);
}

int store(int in_inventory_index) {
    if (logic::warehouse::warehouse_info_manager::getInstance().is_max()) return equipment_enum::ERROR_CODE_MAX;
    return warehouse_manager::getInstance().move_to_warehouse(in_inventory_index);
}

std::string object_particle(const equipment_info& in_piece) {
    return util_lang::str_name_sub_type3(in_piece.name_sub_type());
}

/// Whether that very record lies in the bag; a newer piece may have taken over its index.
bool is_in_bag(const stat_obj_info* in_piece) {
    const auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
    return in_piece && bag.get_item_using_inventory_index(in_piece->inventory_index()) == in_piece;
}

} // namespace

void info_equipment::add_own_buttons() {
    btn_warehouse_ = add_child(engine::make<warehouse_btn>(atlas_));
    btn_warehouse_->set_press({this, &info_equipment::on_warehouse});
}

void info_equipment::show_controls(unsigned in_equip_state) {
    info_item::show_controls(in_equip_state);
    if (!btn_warehouse_) return;
    // Beside a worn piece the hidden button keeps the number and face it last had.
    const bool is_worn = in_equip_state == equipment_enum::EQUIP_STATE_EQUIPPED;
    btn_warehouse_->set_visible(!is_worn);
    if (!is_worn)
        btn_warehouse_->set_info(item()->inventory_index(), in_equip_state == equipment_enum::EQUIP_STATE_WAREHOUSE);
}

bool info_equipment::tuto_equip_btn_find() const {
    const engine::display_object* const button = btn_equip();
    if (!button) return false;
    position root;
    ui_util::get_root_pos(button, root);
    tutorial::tutorial_manager::getInstance().next_step(
        0, engine::rect{root.x(), root.y(), button->width(), button->height()});
    return true;
}

bool info_equipment::set_info(int in_unit_type, int in_unit_index, int in_inventory_index, unsigned in_equipment_type,
                              unsigned in_equip_state) {
    equipment_info* const piece =
        in_equip_state == equipment_enum::EQUIP_STATE_WAREHOUSE
            ? logic::warehouse::warehouse_info_manager::getInstance().get_item_using_inventory_index(in_inventory_index)
            : logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
                  in_inventory_index);
    if (!piece) return false;
    return set_info(piece, in_equip_state, {in_unit_type, in_unit_index, in_equipment_type});
}

bool info_equipment::set_info(equipment_info* in_piece, unsigned in_equip_state, const wearer& in_wearer) {
    if (!in_piece || !in_piece->data() || !in_piece->base_data()) return false;
    // The piece first, then whose slot it is judged against.
    keep_item(in_piece, in_equip_state);
    wearer_ = in_wearer;
    show_kept();
    const bool is_stored = in_equip_state == equipment_enum::EQUIP_STATE_WAREHOUSE;
    write_title(*in_piece);

    const auto* const set = logic::equipment::set_data::local_data::getInstance().get_data_using_equipment_base_index(
        in_piece->base_index());
    stat_->interval_y(place_lines(in_piece->total_stat_size(), set != nullptr));
    if (btn_warehouse_ && btn_lock_)
        btn_warehouse_->set_position(btn_lock_->x() + (is_stored ? 0 : WAREHOUSE_BUTTON_OFFSET), btn_lock_->y());
    // A piece from the warehouse is always compared with the worn one.
    lines()->set_info(in_piece, wearer_.slot_for(in_piece->type()), wearer_.unit_type, wearer_.unit_index,
                      is_stored ? -1 : in_piece->inventory_index(), in_piece->data()->grade());
    return true;
}

void info_equipment::set_equip(int in_inventory_index) {
    wearer_.equip(wearer_.slot_for(piece()->type()), in_inventory_index);
    tutorial::advance_tutorial(tutorial::tutorial_enum::TYPE_PET_TAKE);
}

std::string info_equipment::sell_question(const std::string& in_price) const {
    return lang_text(lang_enum::EQUIPMENT_SELL_CONFIRM, in_price, piece()->name(), object_particle(*piece()));
}

void info_equipment::sell(const stat_obj_info& in_item) {
    if (is_in_bag(&in_item))
        equipment_manager::getInstance().sell(in_item.inventory_index(), true, true, true, true, true);
}

stat_obj_info* info_equipment::bag_item(int in_inventory_index) const {
    return logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
        in_inventory_index);
}

void info_equipment::on_dispose() {
    btn_warehouse_.dispose_and_reset();
    info_item::on_dispose();
}

void info_equipment::show_detail() {
    obj::reward_manager::getInstance().show_detail_popup_equipment(piece()->equipment_index(), piece(), false, false,
                                                                   true, logic::equipment::equipment_kind::NONE,
                                                                   logic::equipment::equipment_kind::NONE);
}

void info_equipment::on_warehouse() {
    if (!btn_warehouse_) return;
    // The button knows where the piece now lies; the part hides this panel during the move.
    const bool was_stored = btn_warehouse_->is_in_warehouse_;
    const int result =
        was_stored ? take_out(btn_warehouse_->inventory_index_) : store(btn_warehouse_->inventory_index_);
    if (result < 0) {
        const std::string refusal = equipment_enum::get_error_str(result);
        if (!refusal.empty()) notice_manager::getInstance().show_notice(refusal);
        return;
    }
    sync_saves();
    btn_warehouse_->set_info(result, !was_stored);
    const equipment_info* const moved =
        was_stored
            ? logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(result)
            : logic::warehouse::warehouse_info_manager::getInstance().get_item_using_inventory_index(result);
    if (!moved) return;
    notice_manager::getInstance().show_notice(lang_text(
        was_stored ? lang_enum::WAREHOUSE_FROM : lang_enum::WAREHOUSE_TO, moved->name(), object_particle(*moved)));
}

} // namespace packbound::contents::character_manage::inventory::info
