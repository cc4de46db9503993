#include "game/contents/character_manage_pvp/inventory/inventory.h"

#include "game/contents/character_manage/layout.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage_pvp::inventory {
namespace {

constexpr double SLOT_PITCH = 124;
constexpr double SLOT_PITCH_FEW = 126;
constexpr double THREE_SHIFT = 57;

/// Where the three slots begin when there is no armour slot.
engine::rect strip_of(const engine::rect& in_strip, bool in_has_armor) {
    if (in_has_armor) return in_strip;
    const double size = in_strip.height;
    const double four = (in_strip.width - 3 * SLOT_PITCH - size) / 2;
    const double three = (in_strip.width - 2 * SLOT_PITCH_FEW - size) / 2;
    engine::rect strip = in_strip;
    strip.x += four + THREE_SHIFT - three;
    return strip;
}

/// Where each type's outline stands on the "btn_type1" tile.
engine::point outline_offset(int in_type) {
    using packbound::logic::equipment::equipment_enum;
    switch (static_cast<unsigned>(in_type)) {
    case equipment_enum::TYPE_WEAPON: return {25, 22};
    case equipment_enum::TYPE_SHIELD: return {23, 26};
    case equipment_enum::TYPE_ACCESSORY: return {23, 21};
    default: return {14, 13};
    }
}

} // namespace

slot::slot::slot(const engine::texture_atlas* in_atlas, int in_type, const engine::rect& in_box,
                 std::string_view in_outline, bool in_empty_takes_touch)
    : character_manage::inventory::slot::slot(in_atlas, in_type, in_box, in_outline, in_empty_takes_touch) {
    place_outline(outline_offset(in_type), in_atlas ? in_atlas->get_texture("btn_type1") : nullptr);
}

engine::display_object* slot::slot::touch_target() {
    if (!picture_place_) {
        using character_manage::item_icon;
        contents()->set_touchable(true);
        picture_place_ =
            kit::init_rect(contents(), kit::centered(face(), item_icon::CELL_PICTURE, item_icon::CELL_PICTURE),
                           theme::WHITE, 0.01, true);
    }
    return picture_place_;
}

slot::slot_list::slot_list(const engine::texture_atlas* in_atlas, const engine::rect& in_strip, bool in_has_armor)
    : character_manage::inventory::slot::slot_list(
          in_atlas, strip_of(in_strip, in_has_armor), in_has_armor, true,
          (in_has_armor ? SLOT_PITCH : SLOT_PITCH_FEW) - in_strip.height,
          [](const engine::texture_atlas* in_atlas, int in_type, const engine::rect& in_box,
             std::string_view in_outline, bool in_empty_takes_touch) {
              return engine::ref<character_manage::inventory::slot::slot>(
                  engine::make<slot>(in_atlas, in_type, in_box, in_outline, in_empty_takes_touch));
          }) {}

engine::ref<character_manage::inventory::slot::slot_list> inventory::make_slots(bool in_has_armor) const {
    return engine::make<slot::slot_list>(atlas_, slot_strip_, in_has_armor);
}

inventory::inventory(engine::texture_atlas* in_atlas)
    : character_manage::inventory::inventory(
          TYPE, in_atlas, {0, 0, character_manage::duel::FRAME.x, character_manage::duel::FRAME.y}, true) {}

void inventory::show() {
    manage_part_abstract::show();
    reset_inven();
    reset();
}

void inventory::show_equipment(int in_inventory_index, bool in_is_equipped) {
    using logic::equipment::equipment_enum;
    info_equipment_->set_info(in_inventory_index, -1,
                              in_is_equipped ? equipment_enum::EQUIP_STATE_EQUIPPED
                                             : equipment_enum::EQUIP_STATE_INVENTORY);
    info_equipment_->show();
}

void inventory::onTouchInventory(int in_inventory_index, unsigned in_equip_state) {
    using logic::equipment::equipment_enum;
    const bool is_equipped = in_equip_state == equipment_enum::EQUIP_STATE_EQUIPPED;
    show_equipment(in_inventory_index, is_equipped);
    if (is_equipped) return panel_->grid()->select_item(nullptr);
    slot_->unselect();
    panel_->grid()->select_item(find_piece(in_inventory_index, equipment_enum::EQUIP_STATE_INVENTORY));
}

void inventory::onEquipEquipment(unsigned in_slot, int in_inventory_index) {
    using logic::equipment::equipment_enum;
    if (!obj::outfit::current_info()) return;
    refresh_slots();
    panel_->refresh_list(true);
    if (in_inventory_index < 0) {
        // A slot was emptied: the panel's own piece, now in the bag.
        const int shown = info_equipment_->inventory_index();
        show_equipment(shown, false);
        slot_->unselect();
        return panel_->grid()->select_item(find_piece(shown, equipment_enum::EQUIP_STATE_INVENTORY));
    }
    show_equipment(in_inventory_index, true);
    panel_->grid()->select_item(nullptr);
    slot_->select_using_type(in_slot);
}

void inventory::add_info() { info_equipment_ = add_child(engine::make<info::info_equipment>(atlas_, info_box_)); }

engine::ref<character_manage::inventory::inven::inven_abstract> inventory::make_bag() const {
    return engine::make<inven::equipment::equipment>(atlas_, panel_layout_, obj::unit_enum::UNIT_TYPE_HERO);
}

namespace inven::equipment {

namespace list {

bool list::make(engine::texture_atlas* in_atlas, const character_manage::grid_make_data* in_data) {
    if (!in_data) return false;
    set_atlas(in_atlas);
    fill(character_manage::inventory::inven::list_bag_pieces(in_data->type, true), in_data->need_restore_pos);
    return true;
}

bool list::equip(const character_manage::stat_obj_info* in_item) {
    const auto* const piece = dynamic_cast<const character_manage::equipment_info*>(in_item);
    const auto* const base = piece ? piece->base_data() : nullptr;
    if (!base) return false;
    const unsigned slot = equipment_type() != logic::equipment::equipment_kind::NONE ? equipment_type() : base->type();
    return logic::equipment::equipment_manager::getInstance().set_equip_pvp(slot, unit_type(), unit_index(),
                                                                            piece->inventory_index(), true);
}

} // namespace list

namespace {

// The cells, 104 x 103, 10 across and 15 down from (14, 14) of the grid's area.
const character_manage::grid_options GRID{
    .cell_size = {104, 103}, .cell_gap = {10, 15}, .first_row_y = 14, .first_column_x = 14};

} // namespace

void equipment::init() { build({"inventory_bg", nullptr, GRID, character_manage::DUEL_RED, true}); }

bool equipment::add_event() {
    if (!inven_abstract::add_event()) return false;
    listen(game_manager::getInstance(), game_enum::EVENT_EQUIPMENT_SELL_ALL_CONFIRM, this,
           [this] { logic::equipment::equipment_manager::getInstance().sell_all_confirm(tab_type()); });
    return true;
}

bool equipment::list_select(int in_inventory_index) {
    return static_cast<list::list*>(grid())->list_select_using_equipment_index(in_inventory_index);
}

std::string equipment::count_text() const { return character_manage::inventory::inven::bag_count_text(); }

void equipment::on_select(character_manage::stat_obj_info* in_item) {
    character_manage::inventory::inven::touch_bag_piece(*in_item);
}

engine::ref<character_manage::type_tab_list> equipment::make_tab_bar(const engine::texture_atlas* in_atlas,
                                                                     theme::color in_selected) const {
    return engine::make<character_manage::inventory::tab::tab_list>(in_atlas, unit_type_, in_selected);
}

} // namespace inven::equipment

} // namespace packbound::contents::character_manage_pvp::inventory
