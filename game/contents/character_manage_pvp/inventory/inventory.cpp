/*
 * Runs the gear side of the duel editor: the worn slots, the bag with its tabs and grid, and the
 * panel for the touched piece. Slots, bag cells and the panel's button do not change each other
 * directly; they ask the equipment manager, and the inventory part answers its touch and equip
 * events by filling the panel, redrawing slots and bag, and moving the mark between them. The bag
 * is made on the part's first show, and the touch and equip handlers need it.
 */
#include "game/contents/character_manage_pvp/inventory/inventory.h"

#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/contents/character_manage/layout.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/warehouse/warehouse_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage_pvp::inventory {
namespace {

constexpr double SLOT_PITCH = 124;
constexpr double SLOT_PITCH_FEW = 126;
constexpr double THREE_SHIFT = 57;
/// The bag's corner holds only its counter, at its foot.
constexpr double CORNER_HEIGHT = 94;

/// Where the three slots begin when there is no armour slot.
engine::rect strip_of(const engine::rect& in_strip, bool in_has_armor) {
    if (in_has_armor) return in_strip;
    const double size = in_strip.height;
    // These are the left margins of a centred row of four slots and of three. The shift makes a
    // centred row of three begin 57 to the right of where four would. In a strip 600 wide and 100
    // high the margins are 64 and 124, so the strip moves by -3 and the three begin at 121, which
    // is 64 + 57.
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

slot::slot::slot(int in_type, const engine::texture_atlas* in_atlas, slot_list* in_owner, engine::texture* in_icon,
                 double in_icon_x, double in_icon_y)
    : gear_slot_of(in_type, in_atlas, in_owner, in_icon, in_icon_x, in_icon_y) {}

slot::slot_list::slot_list(const engine::texture_atlas* in_atlas) {
    // Asked once: the row is built from this answer, which settles both the number of slots and
    // their pitch.
    const bool has_armor = logic::equipment::info::equipment_info_manager::getInstance().is_exist_armor();
    // The slots are as tall as their tile, across the editor's frame.
    const engine::texture* const tile = in_atlas->get_texture("btn_type1");
    const engine::rect strip{0, character_manage::duel::GEAR_SLOTS_Y, character_manage::duel::FRAME.x,
                             tile ? tile->height() : 0};
    build(strip_of(strip, has_armor), has_armor, has_armor ? SLOT_PITCH : SLOT_PITCH_FEW,
          [this, in_atlas](int in_type, std::string_view in_icon) {
              const engine::point offset = outline_offset(in_type);
              return engine::ref<character_manage::gear_slot>(
                  engine::make<slot>(in_type, in_atlas, this, in_atlas->get_texture(in_icon), offset.x, offset.y));
          });
}

bool slot::slot_list::select(ui::common::tab::tab_btn_interface* in_tab, bool in_is_touch) {
    auto* const chosen = dynamic_cast<character_manage::gear_slot*>(in_tab);
    if (!chosen) return false;
    using logic::equipment::equipment_manager;
    // A second touch on the marked slot takes its piece out, and the manager's answer is returned.
    // The mark is left alone here; onEquipEquipment clears it when the event brings a negative
    // index.
    if (in_is_touch && chosen == selected()) {
        return equipment_manager::getInstance().set_equip_pvp(
            chosen->type(), obj::unit_enum::UNIT_TYPE_HERO,
            static_cast<int>(obj::outfit::full_set_manager::getInstance().current_full_set_index()), -1, true);
    }
    mark(chosen);
    // Only a touch is sent on. A selection made by code stays silent, so onEquipEquipment can mark
    // a slot without setting off onTouchInventory.
    if (in_is_touch)
        equipment_manager::getInstance().dispatch_touch(chosen->inventory_index(),
                                                        logic::equipment::equipment_enum::EQUIP_STATE_EQUIPPED);
    return true;
}

bool slot::slot_list::select_using_type(int in_type) {
    character_manage::gear_slot* const found = find(in_type);
    if (!found) return false;
    // Passing false matters: as a touch, choosing the slot that is already marked would empty it.
    return select(found, false);
}

bool slot::slot_list::refresh(const obj::outfit::full_set_info* in_set) {
    if (!in_set) return false;
    // The slots read the full set's duel data, and each is either filled or reset, so a piece that
    // has left the loadout does not linger.
    const obj::unit_inventory_data& loadout = in_set->pvp_data();
    for (character_manage::gear_slot* const entry : slots()) {
        // A piece missing its rows, or of another type, leaves its slot empty.
        character_manage::equipment_info* const piece = loadout.get_equipment_info(entry->type());
        if (piece && piece->data() && piece->base_data() && piece->base_data()->type() == entry->type())
            entry->set_info(piece, piece->data());
        else
            entry->reset();
    }
    return true;
}

// The atlas is kept before the part takes its type.
inventory::inventory(engine::texture_atlas* in_atlas)
    : atlas_manage_part(atlas_first{}, character_manage::character_manage::TYPE_INVENTORY, in_atlas) {}

// The bag is not made here but in reset_inven, on the first show. The constructor has already kept
// the atlas in atlas_, so the parameter is not needed.
void inventory::init(engine::texture_atlas* /*in_atlas*/) {
    info_equipment_ = add_child(engine::make<info::info_equipment>(atlas_));
    slot_ = add_child(engine::make<slot::slot_list>(atlas_));
}

bool inventory::add_event() {
    // When the base refuses, none of the listeners below is added.
    if (!atlas_manage_part::add_event()) return false;
    using logic::equipment::equipment_manager;
    equipment_manager& pieces = equipment_manager::getInstance();
    listen(pieces, equipment_manager::EVENT_TOUCH, this, &inventory::onTouchInventory);
    listen(pieces, equipment_manager::EVENT_EQUIP, this, &inventory::onEquipEquipment);
    listen(pieces, equipment_manager::EVENT_SELL, this, &inventory::on_piece_gone);
    listen(logic::warehouse::warehouse_manager::getInstance(), logic::warehouse::warehouse_manager::EVENT_TRANSFER,
           this, &inventory::on_piece_gone);
    return true;
}

void inventory::show() {
    atlas_manage_part::show();
    reset_inven();
    reset();
}

void inventory::hide() {
    atlas_manage_part::hide();
    // Before the first show there is no bag to hide.
    if (panel_) panel_->hide();
}

void inventory::on_dispose() {
    // The listeners go first, because their handlers use the bag, the panel and the slots without
    // testing them, and these are released below.
    remove_event();
    file_loader_one_by_one::getInstance().reset_category(CATEGORY);
    panel_.dispose_and_reset();
    info_equipment_.dispose_and_reset();
    slot_.dispose_and_reset();
    atlas_manage_part::on_dispose();
}

void inventory::reset_inven() {
    const bool is_fresh = !panel_;
    if (is_fresh) {
        panel_ = engine::make<inven::equipment::equipment>(atlas_, obj::unit_enum::UNIT_TYPE_HERO);
        // Index 0 puts the bag beneath the panel and the slots, which init has added before it.
        add_child_at(panel_, 0);
        // The grid must exist before set_unit_info, which without one sets nothing and returns
        // false.
        panel_->init_list();
    }
    panel_->show();
    panel_->refresh_count();
    panel_->list_unselect();
    // Given at each show, so that an equip from the bag goes to the full set now in use. NONE lets
    // the piece's own type choose the slot.
    panel_->set_unit_info(obj::unit_enum::UNIT_TYPE_HERO,
                          static_cast<int>(obj::outfit::full_set_manager::getInstance().current_full_set_index()),
                          logic::equipment::equipment_kind::NONE);
    // A later show ends with a refreshed list and leaves the panel's piece alone; the first one
    // opens on the weapons, with the panel hidden and no slot marked.
    if (!is_fresh) return static_cast<void>(panel_->refresh_list(false));
    panel_->reset_tab(logic::equipment::equipment_enum::TYPE_WEAPON);
    info_equipment_->hide();
    slot_->unselect();
}

bool inventory::reset() {
    // The slots change only through this part's own equips, which redraw them; the first show draws them once.
    if (did_reset_ || !obj::outfit::current_row() || !obj::outfit::current_info()) return false;
    // Set only once the costume's row and info are both there, so a show without them leaves the
    // drawing to a later one.
    did_reset_ = true;
    slot_->unselect();
    slot_->refresh(obj::outfit::current_info());
    return true;
}

void inventory::show_equipment(int in_inventory_index, bool in_is_equipped) {
    using logic::equipment::equipment_enum;
    info_equipment_->set_info(in_inventory_index, -1,
                              in_is_equipped ? equipment_enum::EQUIP_STATE_EQUIPPED
                                             : equipment_enum::EQUIP_STATE_INVENTORY);
    info_equipment_->show();
}

// The mark is either on a slot or in the bag. A touched slot has marked itself in
// slot_list::select, so only the bag's choice is dropped; a touched bag piece clears the slot's
// mark instead.
void inventory::onTouchInventory(int in_inventory_index, unsigned in_equip_state) {
    using logic::equipment::equipment_enum;
    const bool is_equipped = in_equip_state == equipment_enum::EQUIP_STATE_EQUIPPED;
    show_equipment(in_inventory_index, is_equipped);
    if (is_equipped) return static_cast<void>(panel_->list_unselect());
    slot_->unselect();
    if (!panel_->list_select(in_inventory_index)) panel_->list_unselect();
}

void inventory::onEquipEquipment(unsigned in_slot, int in_inventory_index) {
    if (!obj::outfit::current_info()) return;
    // Slots and list are redrawn before anything is selected, so the moved piece is looked for
    // where it now is.
    slot_->refresh(obj::outfit::current_info());
    panel_->refresh_list(true);
    if (in_inventory_index < 0) {
        // A slot was emptied: the panel's own piece, now in the bag.
        const int shown = info_equipment_->inventory_index();
        show_equipment(shown, false);
        slot_->unselect();
        if (!panel_->list_select(shown)) panel_->list_unselect();
        return;
    }
    show_equipment(in_inventory_index, true);
    panel_->list_unselect();
    slot_->select_using_type(static_cast<int>(in_slot));
}

// No piece number is taken, so the panel closes whatever it shows; hiding it also forgets the
// piece, which may no longer be in the bag.
void inventory::on_piece_gone() {
    info_equipment_->hide();
    panel_->refresh();
}

namespace inven::equipment {

namespace list {
namespace {

namespace contents = character_manage::inventory::inven::equipment::list::contents;

// The cells' contents, in the cell's own 104 x 103.
constexpr engine::rect CELL{0, 0, 104, 103};

class cell_normal : public contents::contents_normal {
public:
    cell_normal(const engine::texture_atlas* in_atlas, engine::callback<> in_on_click, std::string_view in_slot)
        : contents_normal(in_atlas, std::move(in_on_click), in_slot, CELL) {}
};

class cell_empty : public contents::contents_empty {
public:
    cell_empty(const engine::texture_atlas* in_atlas, std::string_view in_slot)
        : contents_empty(in_atlas, in_slot, CELL) {}
};

} // namespace

engine::ref<character_manage::grid_contents::contents_base>
list_item::new_contents(int in_kind, const engine::texture_atlas* in_atlas, engine::callback<> in_on_click) {
    if (in_kind == character_manage::grid_contents::kind::NORMAL)
        return engine::make<cell_normal>(in_atlas, std::move(in_on_click), "slot");
    // This cell does not get in_on_click but a callback that does nothing.
    if (in_kind == character_manage::grid_contents::kind::SELL_ALL)
        return engine::make<contents::contents_sell_all>(in_atlas, engine::callback<>{this, [] {}});
    return engine::make<cell_empty>(in_atlas, "slot");
}

bool list::make(engine::texture_atlas* in_atlas, const character_manage::grid_make_data* in_data) {
    if (!in_data) return false;
    // The bag is read once the grid has kept its place and gone back to the top.
    fill_grid(
        *this, in_atlas,
        [type = in_data->type] { return character_manage::inventory::inven::list_bag_pieces(type, true); },
        in_data->need_restore_pos, false);
    return true;
}

bool list::select(cell_holder* in_cell, bool in_is_touch) {
    const auto equip = [this](const character_manage::stat_obj_info& in_item) {
        const auto* const piece = dynamic_cast<const character_manage::equipment_info*>(&in_item);
        const auto* const base = piece ? piece->base_data() : nullptr;
        if (!base) return false;
        // A slot type fixed through set_unit_info goes before the piece's own; with NONE, which
        // the inventory part passes, the piece's type decides.
        const unsigned slot =
            equipment_type_ != logic::equipment::equipment_kind::NONE ? equipment_type_ : base->type();
        return logic::equipment::equipment_manager::getInstance().set_equip_pvp(slot, unit_type_, unit_index_,
                                                                                piece->inventory_index(), true);
    };
    return character_manage::select_cell(*this, in_cell, in_is_touch, equip,
                                         character_manage::inventory::inven::touch_bag_piece);
}

} // namespace list

namespace {

// The cells, 104 x 103, 10 across and 15 down from (14, 14) of the grid's area.
const character_manage::grid_options GRID{
    .cell_size = {104, 103}, .cell_gap = {10, 15}, .first_row_y = 14, .first_column_x = 14};

/// In the editor's frame, under the duel slots.
character_manage::inventory::inven::inven_layout duel_bag_places(const engine::texture_atlas* in_atlas) {
    // Worked out anew at each call. The background, the tab bar and the grid are placed by
    // separate methods, and they line up because each asks here with the same atlas.
    character_manage::inventory::inven::inven_layout places;
    // No change button: only the counter, at the bag's top right beside its tabs.
    const engine::texture* const tab = in_atlas->get_texture("tab");
    const double tab_height = tab ? tab->height() : character_manage::layout::TAB_HEIGHT;
    places.tabs = {character_manage::duel::GEAR_TABS.x, character_manage::duel::GEAR_TABS.y,
                   character_manage::tab_bar_width(in_atlas, 4), tab_height};
    const double counter_left = places.tabs.right() + theme::GRID;
    // The corner's foot is level with the foot of the tabs: when these are 60 high, it begins 94 -
    // 60 = 34 above them.
    places.change = {counter_left, character_manage::duel::GEAR_TABS.y + tab_height - CORNER_HEIGHT,
                     character_manage::duel::FRAME.x - theme::MARGIN + theme::GRID - counter_left, CORNER_HEIGHT};
    const engine::rect area{(character_manage::duel::FRAME.x - character_manage::duel::GEAR_GRID_AREA.x) / 2,
                            character_manage::duel::GEAR_GRID_Y, character_manage::duel::GEAR_GRID_AREA.x,
                            character_manage::duel::GEAR_GRID_AREA.y};
    // The rim is added for the background; init_list takes the same amount off again to get back
    // the grid's own area.
    places.grid = area.grown(character_manage::inventory::inven::BACKGROUND_RIM);
    return places;
}

} // namespace

void equipment::init(int /*in_unit_type*/) {
    character_manage::inventory::inven::build_bag_panel(
        *this, {"inventory_bg", nullptr, character_manage::DUEL_RED, true}, duel_bag_places(atlas_));
}

void equipment::init_tab(int in_unit_type, theme::color in_select_color) {
    tab_ = character_manage::inventory::inven::stand_tab_bar(
        this, engine::make<character_manage::inventory::tab::tab_list>(atlas_.get(), in_unit_type, in_select_color),
        atlas_, duel_bag_places(atlas_).tabs);
}

bool equipment::add_event() {
    if (!inven_abstract::add_event()) return false;
    // The tab's type is read when the confirmation arrives, so the tab chosen at that moment
    // counts.
    listen(game_manager::getInstance(), game_enum::EVENT_EQUIPMENT_SELL_ALL_CONFIRM, this,
           [this] { logic::equipment::equipment_manager::getInstance().sell_all_confirm(tab_->select_type()); });
    return true;
}

bool equipment::init_list() {
    if (grid_) return false;
    grid_ = engine::make<list::list>(
        atlas_.get(), duel_bag_places(atlas_).grid.grown(-character_manage::inventory::inven::BACKGROUND_RIM), GRID,
        this);
    return true;
}

bool equipment::set_unit_info(int in_unit_type, int in_unit_index, unsigned in_equipment_type) {
    // False until init_list has run. The downcast holds because init_list puts a list::list into
    // grid_.
    return grid_ && static_cast<list::list&>(*grid_).set_unit_info(in_unit_type, in_unit_index, in_equipment_type);
}

bool equipment::list_refresh(int in_inventory_index) {
    return grid_ && grid_->list_refresh_using_inventory_index(in_inventory_index);
}

bool equipment::list_select(int in_inventory_index) {
    return grid_ && static_cast<list::list*>(grid_.get())->list_select_using_equipment_index(in_inventory_index);
}

bool equipment::list_unselect() {
    // False means that there is no grid yet; with one the answer is true even if nothing was
    // selected.
    if (!grid_) return false;
    grid_->unselect();
    return true;
}

bool equipment::refresh_count() {
    txt_count_->set_text(character_manage::inventory::inven::bag_count_text());
    return true;
}

} // namespace inven::equipment

} // namespace packbound::contents::character_manage_pvp::inventory
