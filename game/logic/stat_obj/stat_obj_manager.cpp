/*
 * Measures equipment and cubes against one shared capacity and tells the player when it is
 * reached. check_inventory_max is the test that can also raise the popup, and the popup's OK
 * button leads to the screen where room can be made.
 */
#include "game/logic/stat_obj/stat_obj_manager.h"

#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"

namespace packbound::logic::stat_obj {

int stat_obj_manager::inventory_obj_count() const {
    // Both kinds draw on the same room: 90 pieces of equipment and 60 cubes make 150, which is
    // already full.
    return static_cast<int>(equipment::info::equipment_info_manager::getInstance().total_size()) +
           cube::info::cube_info_manager::getInstance().total_size();
}

bool stat_obj_manager::check_inventory_max(bool in_show_popup) {
    // Here true means that there is no room, so a caller about to add an item goes on only when it
    // gets false. With room left, no popup appears even if one was asked for.
    if (!is_inventory_max()) return false;
    if (in_show_popup) show_inventory_max_popup();
    return true;
}

bool stat_obj_manager::show_inventory_max_popup() {
    // OK leads to the inventory, in character management, over whatever screen asked.
    const engine::callback<> open_inventory{
        this, [] {
            popup_manager& popups = popup_manager::getInstance();
            // Each popup in the list is told to hide without a check of which one is open, since
            // the question can come from different screens.
            for (const int id : std::initializer_list<int>{popup_enums::POPUP_SHOP, popup_enums::POPUP_DECK_MANAGE,
                                                           popup_enums::POPUP_DECK_DETAIL_HAVE,
                                                           popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE,
                                                           popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT})
                popups.hide(id);
            popups.show(popup_enums::POPUP_CHARACTER_MANAGE);
        }};
    // Cancel carries an empty callback, so only OK changes the screen.
    popup_manager::getInstance().show_common_popup(lang_text(lang_enum::TXT_INVENTORY_FULL),
                                                   common_popup_btn_data{common_popup::BTN_CANCEL, {}},
                                                   common_popup_btn_data{common_popup::BTN_OK, open_inventory});
    return true;
}

} // namespace packbound::logic::stat_obj
