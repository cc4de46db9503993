#include "game/contents/character_manage/pet_inventory/pet_inventory.h"

#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/contents/character_manage/inventory/inven/panels.h"
#include "game/contents/character_manage/pet_inventory/pet_equipment.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/warehouse/warehouse_info_manager.h"
#include "game/logic/warehouse/warehouse_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/tutorial/logic/tutorial_enum.h"

// Last: the screen's class would hide its namespace from the headers above.
#include "game/contents/character_manage/character_manage.h"

namespace packbound::contents::character_manage::pet_inventory {
namespace {

using logic::cube::cube_manager;
using logic::equipment::equipment_enum;
using logic::equipment::equipment_kind;
using logic::equipment::equipment_manager;
using logic::warehouse::warehouse_manager;

unsigned equipment_type_of(int in_slot_type) {
    if (in_slot_type == slot::slot_list::TYPE_ACC) return equipment_enum::TYPE_ACCESSORY;
    return in_slot_type == slot::slot_list::TYPE_ACC2 ? equipment_enum::TYPE_ACCESSORY2 : equipment_kind::NONE;
}

cube_info* cube_at(int in_inventory_index) {
    return logic::cube::info::cube_info_manager::getInstance().get_item_using_inventory_index(in_inventory_index);
}

equipment_info* piece_at(int in_inventory_index, unsigned in_equip_state) {
    if (in_equip_state == equipment_enum::EQUIP_STATE_WAREHOUSE)
        return logic::warehouse::warehouse_info_manager::getInstance().get_item_using_inventory_index(
            in_inventory_index);
    return logic::equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
        in_inventory_index);
}

/// A panel stands and it is the pet's bag; with the warehouse panel the part is in warehouse mode.
bool is_bag(const inventory::inven::inven_abstract* in_panel) {
    return dynamic_cast<const pet_equipment*>(in_panel) != nullptr;
}

/// The state of an item that is not worn.
unsigned loose_state(const inventory::inven::inven_abstract* in_panel) {
    return is_bag(in_panel) ? equipment_enum::EQUIP_STATE_INVENTORY : equipment_enum::EQUIP_STATE_WAREHOUSE;
}

/// Selects the slot without a slot event and answers the new target; -1 clears the selection, since the row has no
/// slot of that type.
int select_slot(slot::slot_list& in_slots, int in_slot_type) {
    if (in_slot_type < 0)
        in_slots.unselect();
    else
        in_slots.select_using_type(in_slot_type);
    return in_slot_type;
}

/// The cube panel shows the cube or goes, then the info panel goes; a missing cube hides both.
void show_cube(info::info_cube& in_cube_panel, inventory::info::info_equipment& in_info, const cube_info* in_cube,
               unsigned in_equip_state, int in_pet_index) {
    if (in_cube && in_cube_panel.set_info(in_cube->inventory_index(), in_equip_state, in_pet_index))
        in_cube_panel.show();
    else
        in_cube_panel.hide();
    in_info.hide();
}

/// The info panel shows the piece against the pet's slot of that equipment type or goes, then the cube panel goes.
void show_piece(inventory::info::info_equipment& in_info, info::info_cube& in_cube_panel,
                const equipment_info* in_piece, unsigned in_equip_state, int in_pet_index, unsigned in_equipment_type) {
    if (in_piece && in_info.set_info(obj::unit_enum::UNIT_TYPE_PET, in_pet_index, in_piece->inventory_index(),
                                     in_equipment_type, in_equip_state))
        in_info.show();
    else
        in_info.hide();
    in_cube_panel.hide();
}

/// The bag hears whose slot a second touch on a cell fills.
void tell_bag(inventory::inven::inven_abstract& in_panel, int in_pet_index, int in_select_type) {
    in_panel.set_unit_info(obj::unit_enum::UNIT_TYPE_PET, in_pet_index, equipment_type_of(in_select_type));
}

/// The item where the grid on show lists its kind, else null: cubes and pieces number apart, so a cell is matched only
/// in a grid of the item's own kind.
const stat_obj_info* of_grid_kind(const inventory::inven::inven_abstract* in_panel, const stat_obj_info* in_item) {
    const auto* const bag = dynamic_cast<const pet_equipment*>(in_panel);
    const bool lists_cubes = bag && bag->current_list_type() == pet_equipment::LIST_TYPE_CUBE;
    const bool is_cube = dynamic_cast<const cube_info*>(in_item) != nullptr;
    return in_item && is_cube == lists_cubes ? in_item : nullptr;
}

/// Marks the cell of that item, quietly; with no item, or one the grid does not list, none is marked.
void select_in_grid(inventory::inven::inven_abstract& in_panel, const stat_obj_info* in_item) {
    if (!in_item || !in_panel.list_select(in_item->inventory_index())) in_panel.list_unselect();
}

} // namespace

pet_inventory::pet_inventory(engine::texture_atlas* in_atlas) : manage_part_abstract(-1, in_atlas), atlas_(in_atlas) {
    set_type(character_manage::TYPE_PET_INVENTORY);
    // The info panel and the bag panels find their own places on the same sheet; the cube panel shares the info
    // panel's.
    info_ = add_child(engine::make<inventory::info::info_equipment>(atlas_));
    info_cube_ = add_child(engine::make<info::info_cube>(atlas_));
    slot_ = add_child(engine::make<slot::slot_list>(atlas_));
    const engine::rect strip = inventory::inven::equipment_sheet(atlas_).strip;
    slot_->set_position(strip.center().x, strip.y);
    // The row itself announces a touched slot and empties the selected one; the equip events redraw it.
}

// Both kinds' touches and the slots, both kinds' equips, both kinds' sales, then the warehouse.
bool pet_inventory::add_event() {
    if (!manage_part_abstract::add_event()) return false;
    equipment_manager& pieces = equipment_manager::getInstance();
    cube_manager& cubes = cube_manager::getInstance();
    pieces.add_event_listener(equipment_manager::EVENT_TOUCH, this, &pet_inventory::onTouchInventory);
    cubes.add_event_listener(cube_manager::EVENT_TOUCH, this, [this](int in_inventory_index, unsigned) {
        // A cube goes into its own slot whatever the bag was told.
        if (select_type_ != slot::slot_list::TYPE_CUBE) select_type_ = select_slot(*slot_, slot::slot_list::TYPE_CUBE);
        cube_info* const cube = cube_at(in_inventory_index);
        show_cube(*info_cube_, *info_, cube, loose_state(panel_), pet_index_);
        select_in_grid(*panel_, of_grid_kind(panel_, cube));
    });
    game_manager::getInstance().add_event_listener(
        game_enum::EVENT_SLOT_TOUCH, this, [this](const slot_touch& in_touch) {
            // A pet has no slot of another type.
            if (in_touch.type < slot::slot_list::TYPE_CUBE || in_touch.type > slot::slot_list::TYPE_ACC2) return;
            if (in_touch.type == slot::slot_list::TYPE_CUBE)
                show_cube(*info_cube_, *info_, cube_at(in_touch.inventory_index), equipment_enum::EQUIP_STATE_EQUIPPED,
                          pet_index_);
            else
                show_piece(*info_, *info_cube_,
                           piece_at(in_touch.inventory_index, equipment_enum::EQUIP_STATE_EQUIPPED),
                           equipment_enum::EQUIP_STATE_EQUIPPED, pet_index_, equipment_type_of(in_touch.type));
            // The row has selected the touched slot itself; the target follows it.
            select_type_ = in_touch.type;
            select_in_grid(*panel_, nullptr);
            tell_bag(*panel_, pet_index_, select_type_);
        });
    pieces.add_event_listener(equipment_manager::EVENT_EQUIP, this, &pet_inventory::onEquipEquipment);
    cubes.add_event_listener(cube_manager::EVENT_EQUIP, this, [this](int in_inventory_index) {
        slot_->refresh_current_item(obj::pet_info_manager::getInstance().get_item(pet_index_));
        panel_->refresh_list(true);
        if (in_inventory_index >= 0) {
            show_cube(*info_cube_, *info_, cube_at(in_inventory_index), equipment_enum::EQUIP_STATE_EQUIPPED,
                      pet_index_);
            return select_in_grid(*panel_, nullptr);
        }
        // The cube on show keeps its number when it comes off.
        if (!is_bag(panel_)) {
            info_cube_->hide();
            return select_in_grid(*panel_, nullptr);
        }
        cube_info* const cube = cube_at(info_cube_->inventory_index());
        show_cube(*info_cube_, *info_, cube, equipment_enum::EQUIP_STATE_INVENTORY, pet_index_);
        select_in_grid(*panel_, of_grid_kind(panel_, cube));
    });
    pieces.add_event_listener(equipment_manager::EVENT_SELL, this, &pet_inventory::on_piece_gone);
    cubes.add_event_listener(cube_manager::EVENT_SELL, this, [this] {
        info_cube_->hide();
        panel_->refresh();
    });
    warehouse_manager::getInstance().add_event_listener(warehouse_manager::EVENT_TRANSFER, this,
                                                        &pet_inventory::on_piece_gone);
    return true;
}

bool pet_inventory::remove_event() {
    if (!manage_part_abstract::remove_event()) return false;
    equipment_manager::getInstance().remove_event_listeners(this);
    cube_manager::getInstance().remove_event_listeners(this);
    game_manager::getInstance().remove_event_listeners(this);
    warehouse_manager::getInstance().remove_event_listeners(this);
    return true;
}

void pet_inventory::show() {
    manage_part_abstract::show();
    open_mode(true);
}

void pet_inventory::hide() {
    manage_part_abstract::hide();
    if (!panel_) return;
    panel_->remove_event_listener(inventory::inven::inven_abstract::EVENT_CHANGE_MODE, this,
                                  &pet_inventory::on_change_mode);
    panel_->hide();
}

void pet_inventory::on_dispose() {
    remove_event();
    file_loader_one_by_one::getInstance().reset_category(grid_contents::CATEGORY);
    if (panel_)
        panel_->remove_event_listener(inventory::inven::inven_abstract::EVENT_CHANGE_MODE, this,
                                      &pet_inventory::on_change_mode);
    panel_.dispose_and_reset();
    info_.dispose_and_reset();
    slot_.dispose_and_reset();
    pet_index_ = -1;
    select_type_ = -1;
    // The cube panel goes with the part's other children.
    manage_part_abstract::on_dispose();
}

void pet_inventory::open_mode(bool in_is_bag) {
    const bool is_fresh = !panel_ || is_bag(panel_) != in_is_bag;
    if (is_fresh) {
        if (panel_)
            panel_->remove_event_listener(inventory::inven::inven_abstract::EVENT_CHANGE_MODE, this,
                                          &pet_inventory::on_change_mode);
        panel_.dispose_and_reset();
        // The pet's bag has tabs of its own; the warehouse is made for a pet.
        panel_ = in_is_bag
                     ? engine::ref<inventory::inven::inven_abstract>(engine::make<pet_equipment>(atlas_))
                     : engine::ref<inventory::inven::inven_abstract>(
                           engine::make<inventory::inven::warehouse::warehouse>(atlas_, obj::unit_enum::UNIT_TYPE_PET));
        add_child_at(panel_, 0);
        // The bag's rings first, then its cubes; the warehouse has one grid.
        panel_->init_list();
        if (auto* const bag = dynamic_cast<pet_equipment*>(panel_.get())) bag->init_cube_list();
    }
    panel_->show();
    panel_->refresh_count();
    panel_->list_unselect();
    panel_->add_event_listener(inventory::inven::inven_abstract::EVENT_CHANGE_MODE, this,
                               &pet_inventory::on_change_mode);
    tell_bag(*panel_, pet_index_, select_type_);
    if (!is_fresh) {
        panel_->refresh_list(false);
        return;
    }
    panel_->reset_tab(in_is_bag ? static_cast<int>(tab::tab_list::TAB_ACC)
                                : static_cast<int>(equipment_enum::TYPE_SHIELD));
    // The bag was told the target before; clearing it tells nothing.
    select_type_ = select_slot(*slot_, -1);
}

void pet_inventory::on_change_mode() {
    info_->hide();
    open_mode(!is_bag(panel_));
    warehouse_manager::getInstance().show_enter_notice(!is_bag(panel_));
}

bool pet_inventory::set_info(int in_pet_index) {
    if (!obj::pet_info_manager::getInstance().get_item(in_pet_index)) {
        pet_index_ = -1;
        hide();
        return false;
    }
    pet_index_ = in_pet_index;
    // Both panels go; the grid keeps its selection.
    info_->hide();
    info_cube_->hide();
    // The bag hears of the new pet with the target as it stood; then the slots are cleared, and the target with them.
    tell_bag(*panel_, pet_index_, select_type_);
    slot_->unselect();
    slot_->refresh(obj::pet_info_manager::getInstance().get_item(pet_index_));
    select_type_ = -1;
    // The order of the cubes and their dimming depend on the pet; the accessories are the same for every pet.
    const auto* const bag = dynamic_cast<const pet_equipment*>(panel_.get());
    if (bag && bag->current_list_type() == pet_equipment::LIST_TYPE_CUBE) panel_->refresh_list(false);
    return true;
}

bool pet_inventory::tuto_pet_inventory_find(int in_state) const {
    if (in_state == tutorial::tutorial_enum::STATE_PET_EQUIP_BTN_FIND) return info_->tuto_equip_btn_find();
    // Only the accessory step points into the bag; any other step has nothing here.
    if (in_state != tutorial::tutorial_enum::STATE_PET_ACCESSORY_FIND) return false;
    const auto* const bag = dynamic_cast<const pet_equipment*>(panel_.get());
    return bag && bag->tuto_accessory_find();
}

void pet_inventory::onTouchInventory(int in_inventory_index, unsigned) {
    // Without an accessory slot as the target the first one becomes it, and the bag hears of it.
    if (equipment_type_of(select_type_) == equipment_kind::NONE) {
        select_type_ = select_slot(*slot_, slot::slot_list::TYPE_ACC);
        tell_bag(*panel_, pet_index_, select_type_);
    }
    equipment_info* const piece = piece_at(in_inventory_index, loose_state(panel_));
    show_piece(*info_, *info_cube_, piece, loose_state(panel_), pet_index_, equipment_type_of(select_type_));
    select_in_grid(*panel_, of_grid_kind(panel_, piece));
}

void pet_inventory::onEquipEquipment(unsigned, int in_inventory_index) {
    const unsigned equipment_type = equipment_type_of(select_type_);
    slot_->refresh_current_item(obj::pet_info_manager::getInstance().get_item(pet_index_));
    panel_->refresh_list(true);
    if (in_inventory_index < 0) {
        // The piece on show comes back as a loose one; in the warehouse the info panel goes.
        equipment_info* const piece = is_bag(panel_) ? info_->piece_.get() : nullptr;
        if (is_bag(panel_))
            show_piece(*info_, *info_cube_, piece, equipment_enum::EQUIP_STATE_INVENTORY, pet_index_, equipment_type);
        else
            info_->hide();
        return select_in_grid(*panel_, of_grid_kind(panel_, piece));
    }
    // The piece's detail popup may have put it on the hero instead.
    const bool is_on_pet = equipment_manager::getInstance().get_equip_index(
                               equipment_type, obj::unit_enum::UNIT_TYPE_PET, pet_index_) == in_inventory_index;
    show_piece(*info_, *info_cube_,
               is_on_pet ? piece_at(in_inventory_index, equipment_enum::EQUIP_STATE_EQUIPPED) : nullptr,
               equipment_enum::EQUIP_STATE_EQUIPPED, pet_index_, equipment_type);
    select_in_grid(*panel_, nullptr);
}

void pet_inventory::on_piece_gone() {
    info_->hide();
    panel_->refresh();
}

} // namespace packbound::contents::character_manage::pet_inventory
