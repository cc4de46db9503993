#include "game/contents/character_manage/pet_inventory/pet_inventory.h"

#include "game/contents/character_manage/pet_inventory/pet_equipment.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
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

unsigned equipment_type_of(int in_slot_type) {
    if (in_slot_type == slot::slot_list::TYPE_ACC) return equipment_enum::TYPE_ACCESSORY;
    return in_slot_type == slot::slot_list::TYPE_ACC2 ? equipment_enum::TYPE_ACCESSORY2 : equipment_kind::NONE;
}

cube_info* cube_at(int in_inventory_index) {
    return logic::cube::info::cube_info_manager::getInstance().get_item_using_inventory_index(in_inventory_index);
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

/// The item where the grid on show lists its kind, else null: cubes and pieces number apart, so a cell is matched only
/// in a grid of the item's own kind.
const stat_obj_info* of_grid_kind(const inventory::inven::inven_abstract* in_panel, const stat_obj_info* in_item) {
    const auto* const bag = dynamic_cast<const pet_equipment*>(in_panel);
    const bool lists_cubes = bag && bag->current_list_type() == pet_equipment::LIST_TYPE_CUBE;
    const bool is_cube = dynamic_cast<const cube_info*>(in_item) != nullptr;
    return in_item && is_cube == lists_cubes ? in_item : nullptr;
}

} // namespace

pet_inventory::pet_inventory(engine::texture_atlas* in_atlas)
    : gear_part_of(character_manage::TYPE_PET_INVENTORY, in_atlas) {}

void pet_inventory::init(engine::texture_atlas* in_atlas) {
    gear_part_of::init(in_atlas);
    info_cube_ = add_child(engine::make<info::info_cube>(atlas_));
    slot_ = add_child(engine::make<slot::slot_list>(atlas_));
    const engine::rect strip = gear_slot_strip(atlas_);
    slot_->set_position(strip.center().x, strip.y);
    // The row itself announces a touched slot and empties the selected one; the equip events redraw it.
}

// The pet's own order: both kinds' touches and the slots, both kinds' equips, both kinds' sales, then the warehouse.
void pet_inventory::add_listeners() {
    equipment_manager& pieces = equipment_manager::getInstance();
    cube_manager& cubes = cube_manager::getInstance();
    listen(pieces, equipment_manager::EVENT_TOUCH, this, &pet_inventory::onTouchInventory);
    listen(cubes, cube_manager::EVENT_TOUCH, this, [this](int in_inventory_index, unsigned) {
        // A cube goes into its own slot whatever the bag was told.
        if (select_type_ != slot::slot_list::TYPE_CUBE) select_type_ = select_slot(*slot_, slot::slot_list::TYPE_CUBE);
        cube_info* const cube = cube_at(in_inventory_index);
        show_cube(*info_cube_, *info_, cube, loose_state(), pet_index_);
        select_in_grid(of_grid_kind(panel_.get(), cube));
    });
    listen(game_manager::getInstance(), game_enum::EVENT_SLOT_TOUCH, this, [this](const slot_touch& in_touch) {
        // A pet has no slot of another type.
        if (in_touch.type < slot::slot_list::TYPE_CUBE || in_touch.type > slot::slot_list::TYPE_ACC2) return;
        if (in_touch.type == slot::slot_list::TYPE_CUBE) {
            show_cube(*info_cube_, *info_, cube_at(in_touch.inventory_index), equipment_enum::EQUIP_STATE_EQUIPPED,
                      pet_index_);
        } else {
            show_piece(find_piece(in_touch.inventory_index, equipment_enum::EQUIP_STATE_EQUIPPED),
                       equipment_enum::EQUIP_STATE_EQUIPPED, equipment_type_of(in_touch.type));
            info_cube_->hide();
        }
        // The row has selected the touched slot itself; the target follows it.
        select_type_ = in_touch.type;
        select_in_grid(nullptr);
        panel_->set_unit_info(target().unit_type, target().unit_index, target().equipment_type);
    });
    listen(pieces, equipment_manager::EVENT_EQUIP, this, &pet_inventory::onEquipEquipment);
    listen(cubes, cube_manager::EVENT_EQUIP, this, [this](int in_inventory_index) {
        slot_->refresh_current_item(obj::pet_info_manager::getInstance().get_item(pet_index_));
        panel_->refresh_list(true);
        if (in_inventory_index >= 0) {
            show_cube(*info_cube_, *info_, cube_at(in_inventory_index), equipment_enum::EQUIP_STATE_EQUIPPED,
                      pet_index_);
            return select_in_grid(nullptr);
        }
        // The cube on show keeps its number when it comes off.
        if (!is_bag_mode()) {
            info_cube_->hide();
            return select_in_grid(nullptr);
        }
        cube_info* const cube = cube_at(info_cube_->inventory_index());
        show_cube(*info_cube_, *info_, cube, equipment_enum::EQUIP_STATE_INVENTORY, pet_index_);
        select_in_grid(of_grid_kind(panel_.get(), cube));
    });
    listen(pieces, equipment_manager::EVENT_SELL, this, &pet_inventory::on_piece_gone);
    listen(cubes, cube_manager::EVENT_SELL, this, [this] {
        info_cube_->hide();
        panel_->refresh();
    });
    listen(logic::warehouse::warehouse_manager::getInstance(), logic::warehouse::warehouse_manager::EVENT_TRANSFER,
           this, &pet_inventory::on_piece_gone);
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
    panel_->set_unit_info(target().unit_type, target().unit_index, target().equipment_type);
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
    return bag && is_bag_mode() && bag->tuto_accessory_find();
}

engine::ref<inventory::inven::inven_abstract> pet_inventory::make_bag() const {
    // The pet's bag has tabs of its own, whatever the unit.
    return engine::make<pet_equipment>(atlas_);
}

void pet_inventory::init_lists(inventory::inven::inven_abstract& in_panel) {
    // The bag's rings first, then its cubes; the warehouse has one grid.
    in_panel.init_list();
    if (auto* const bag = dynamic_cast<pet_equipment*>(&in_panel)) bag->init_cube_list();
}

void pet_inventory::release_own() {
    // The cube panel goes with the part's other children.
    slot_.dispose_and_reset();
    pet_index_ = -1;
    select_type_ = -1;
}

wearer pet_inventory::target() const {
    return {obj::unit_enum::UNIT_TYPE_PET, pet_index_, equipment_type_of(select_type_)};
}

void pet_inventory::leave_mode() { info_->hide(); }

void pet_inventory::on_fresh_panel() {
    panel_->reset_tab(is_bag_mode() ? static_cast<int>(tab::tab_list::TAB_ACC)
                                    : static_cast<int>(equipment_enum::TYPE_SHIELD));
    // The bag was told the target before; clearing it tells nothing.
    select_type_ = select_slot(*slot_, -1);
}

void pet_inventory::onTouchInventory(int in_inventory_index, unsigned) {
    // Without an accessory slot as the target the first one becomes it, and the bag hears of it.
    if (target().equipment_type == equipment_kind::NONE) {
        select_type_ = select_slot(*slot_, slot::slot_list::TYPE_ACC);
        panel_->set_unit_info(target().unit_type, target().unit_index, target().equipment_type);
    }
    equipment_info* const piece = find_piece(in_inventory_index, loose_state());
    show_piece(piece, loose_state(), target().equipment_type);
    info_cube_->hide();
    select_in_grid(of_grid_kind(panel_.get(), piece));
}

void pet_inventory::onEquipEquipment(unsigned, int in_inventory_index) {
    slot_->refresh_current_item(obj::pet_info_manager::getInstance().get_item(pet_index_));
    panel_->refresh_list(true);
    if (in_inventory_index < 0) {
        // The piece on show comes back as a loose one; in the warehouse the info panel goes.
        equipment_info* const piece = is_bag_mode() ? shown_piece() : nullptr;
        if (is_bag_mode()) {
            show_piece(piece, equipment_enum::EQUIP_STATE_INVENTORY, target().equipment_type);
            info_cube_->hide();
        } else {
            info_->hide();
        }
        return select_in_grid(of_grid_kind(panel_.get(), piece));
    }
    // The piece's detail popup may have put it on the hero instead.
    const bool is_on_pet = equipment_manager::getInstance().get_equip_index(target().equipment_type, target().unit_type,
                                                                            pet_index_) == in_inventory_index;
    show_piece(is_on_pet ? find_piece(in_inventory_index, equipment_enum::EQUIP_STATE_EQUIPPED) : nullptr,
               equipment_enum::EQUIP_STATE_EQUIPPED, target().equipment_type);
    info_cube_->hide();
    select_in_grid(nullptr);
}

} // namespace packbound::contents::character_manage::pet_inventory
