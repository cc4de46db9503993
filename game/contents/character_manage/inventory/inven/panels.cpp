/*
 * Builds the bag and warehouse panels and holds the helpers that gather, order, count and report
 * bag pieces. After construction init_list must run before the calls on the grid have an effect;
 * until then they answer false. A touched piece and a sell-all request leave the grid through
 * managers, and the answer comes back through list_select or the open tab's type, so the cells
 * need not know their panel.
 */
#include "game/contents/character_manage/inventory/inven/panels.h"

#include "game/contents/character_manage/inventory/inven/lists.h"

#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/cube_data.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/stat_obj/stat_obj_enum.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/warehouse/warehouse_info_manager.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage {
namespace {

using logic::equipment::equipment_enum;

using logic::equipment::equipment_kind;
using namespace logic::stat_obj::stat_obj_enum;
using logic::cube::cube_manager;
using logic::equipment::equipment_manager;
using logic::warehouse::warehouse_info_manager;

// The cast is unchecked, so it may only be given records that come out of an equipment_store, as
// the listings below do.
const equipment_info* as_piece(const stat_obj_info& in_item) { return static_cast<const equipment_info*>(&in_item); }

const grid_options BAG_GRID{};
const grid_options WAREHOUSE_GRID{.slot_frame = "slot_warehouse"};

} // namespace

namespace inventory::inven::equipment {

void equipment::init(int /*in_unit_type*/) {
    build_bag_panel(*this, {"inventory_bg", "equipment/btn_go_warehouse"}, equipment_sheet(atlas_).panel);
}

bool equipment::init_list() {
    if (grid_) return false;
    // Passing this lets the grid join the panel by itself, so no add_child follows; the negative
    // growth keeps it inside the background's rim.
    grid_ = make_bag_grid(atlas_, equipment_sheet(atlas_).panel.grid.grown(-BACKGROUND_RIM), BAG_GRID, this);
    return true;
}

void equipment::init_tab(int in_unit_type, theme::color in_select_color) {
    tab_ = stand_tab_bar(this, engine::make<tab::tab_list>(atlas_, in_unit_type, in_select_color), atlas_,
                         equipment_sheet(atlas_).panel.tabs);
}

bool equipment::add_event() {
    if (!inven_abstract::add_event()) return false;
    listen(game_manager::getInstance(), game_enum::EVENT_EQUIPMENT_SELL_ALL_CONFIRM, this, [this] {
        // The type is read when the event arrives, so the tab open at that moment decides which
        // type is passed on; without tabs the event does nothing.
        if (tab_) equipment_manager::getInstance().sell_all_confirm(tab_->select_type());
    });
    return true;
}

bool equipment::set_unit_info(int in_unit_type, int in_unit_index, unsigned in_equipment_type) {
    // The cast relies on init_list having made a grid derived from unit_grid. make_bag_grid
    // returns the base type, so the compiler would not catch a change there.
    return grid_ && static_cast<unit_grid&>(*grid_).set_unit_info(in_unit_type, in_unit_index, in_equipment_type);
}

bool equipment::refresh_count() {
    txt_count_->set_text(bag_count_text());
    return true;
}

bool equipment::list_refresh(int in_inventory_index) {
    return grid_ && grid_->list_refresh_using_inventory_index(in_inventory_index);
}

bool equipment::list_select(int in_inventory_index) {
    return grid_ && grid_->list_select_using_inventory_index(in_inventory_index);
}

bool equipment::list_unselect() {
    if (!grid_) return false;
    grid_->unselect();
    return true;
}

} // namespace inventory::inven::equipment

namespace inventory::inven {

grid_listing list_store_pieces(const logic::equipment::info::equipment_store& in_store, int in_type,
                               std::function<bool(const stat_obj_info&)> in_filter) {
    const auto pieces = in_store.get_item_vec(in_type);
    // The listing borrows plain pointers, so the store must keep the records until the grid has
    // taken them up.
    return {.items = {pieces.begin(), pieces.end()},
            .filter = std::move(in_filter),
            .order = [](auto& in_left, auto& in_right) {
                // Only a negative result puts the left piece first; a tie of 0 answers false both
                // ways, as a strict ordering must.
                return equipment_manager::sort_inventory(as_piece(in_left), as_piece(in_right)) < 0;
            }};
}

grid_listing list_bag_pieces(int in_piece_type, bool in_is_pvp) {
    return list_store_pieces(logic::equipment::info::equipment_info_manager::getInstance(), in_piece_type,
                             [in_is_pvp](const stat_obj_info& in_piece) {
                                 // The duel editor hides what a duel loadout holds; what the hero wears stays offered.
                                 const equipment_manager& pieces = equipment_manager::getInstance();
                                 // A piece the hero wears but no duel loadout holds is left out
                                 // with in_is_pvp false and listed with it true; blacksmith pieces
                                 // are left out either way.
                                 return !equipment_kind::is_blacksmith_piece(in_piece.obj_index()) &&
                                        !(in_is_pvp ? pieces.is_equipped_using_info_pvp(as_piece(in_piece))
                                                    : pieces.is_equipped_using_info(as_piece(in_piece)));
                             });
}

std::string bag_count_text() {
    return fill_text("{0}/{1}", logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count(),
                     INVENTORY_COUNT_MAX);
}

engine::ref<item_grid> make_bag_grid(engine::texture_atlas* in_atlas, const engine::rect& in_box,
                                     grid_options in_options, engine::container* in_panel) {
    return engine::make<equipment::list::list>(in_atlas, in_box, std::move(in_options), in_panel);
}

void touch_bag_piece(const stat_obj_info& in_item) {
    // The inventory part answers a touch with list_select, which marks the cell without another
    // touch event, so the two do not keep calling each other.
    equipment_manager::getInstance().dispatch_touch(in_item.inventory_index(), equipment_enum::EQUIP_STATE_INVENTORY);
}

void request_bag_sell_all() {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_EQUIPMENT_SELL_ALL_CONFIRM);
    play_click();
}

} // namespace inventory::inven

} // namespace packbound::contents::character_manage

namespace packbound::contents::character_manage {

namespace inventory::inven::warehouse {

void warehouse::init(int /*in_unit_type*/) {
    build_bag_panel(*this, {"warehouse_bg", "equipment/btn_go_inven"}, equipment_sheet(atlas_).panel);
}

bool warehouse::init_list() {
    if (grid_) return false;
    // The inven:: prefix is needed: inside this class plain warehouse names the class itself, not
    // the namespace that holds the list.
    grid_ = engine::make<inven::warehouse::list::list>(
        atlas_.get(), equipment_sheet(atlas_).panel.grid.grown(-BACKGROUND_RIM), WAREHOUSE_GRID, this);
    return true;
}

void warehouse::init_tab(int in_unit_type, theme::color in_select_color) {
    tab_ = stand_tab_bar(this, engine::make<tab::tab_list>(atlas_, in_unit_type, in_select_color), atlas_,
                         equipment_sheet(atlas_).panel.tabs);
}

bool warehouse::set_unit_info(int in_unit_type, int in_unit_index, unsigned in_equipment_type) {
    return grid_ && static_cast<unit_grid&>(*grid_).set_unit_info(in_unit_type, in_unit_index, in_equipment_type);
}

bool warehouse::refresh_count() {
    txt_count_->set_text(fill_text("{0}/{1}", warehouse_info_manager::getInstance().total_size(), WAREHOUSE_COUNT_MAX));
    return true;
}

bool warehouse::list_refresh(int in_inventory_index) {
    return grid_ && grid_->list_refresh_using_inventory_index(in_inventory_index);
}

bool warehouse::list_select(int in_warehouse_index) {
    // The cast reaches the warehouse list's own selector and holds as long as init_list makes that
    // type. An index that is not listed gives false, upon which the inventory part clears the
    // selection.
    return grid_ && static_cast<inven::warehouse::list::list*>(grid_.get())
                        ->list_select_using_equipment_index(in_warehouse_index);
}

bool warehouse::list_unselect() {
    if (!grid_) return false;
    grid_->unselect();
    return true;
}

} // namespace inventory::inven::warehouse

} // namespace packbound::contents::character_manage
