/*
 * Keeps the live screens in a map by id and, beside it, a stack of ids with the newest at the
 * back. Showing an id finds its screen or has the factory make one, which joins its layer and the
 * map; then the id goes on the stack and the screen gets the argument. Hiding takes the id off the
 * stack but leaves the map entry, while removal clears the sprite and drops the entry too.
 * Whatever drops a map entry must also drop its stack id, or the back key would get the id of a
 * screen that is gone.
 */
#include "game/ui/popup/vexel/popup_manager.h"

#include <algorithm>

#include "game/common_lib/layer/layer_enum.h"
#include "game/common_lib/layer/vexel/layer_manager.h"
#include "game/ui/popup/args/common_confirm_arg.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popup/vexel/popup_factory.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::ui::popup::vexel {
namespace {

using namespace layer_enum;

// One exception to the default layer. The first row with a matching id wins, so a second row for
// the same id would have no effect.
struct layer_row {
    unsigned id;
    std::uint32_t layer;
};

// Every other id stands on LAYER_POPUP.
constexpr layer_row LAYERS[] = {
    {popup_enums::POPUP_PAUSE, LAYER_PAUSE},
    {popup_enums::POPUP_STAT, LAYER_POPUP_STAT},
    {popup_enums::POPUP_DECK_DETAIL, LAYER_POPUP_DEPTH3},
    {popup_enums::POPUP_REWARD_DETAIL, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_COMMON, LAYER_COMMON_POPUP},
    {popup_enums::POPUP_COMMON_CONFIRM, LAYER_ERROR_POPUP},
    {popup_enums::POPUP_CARD_PICK, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_DECK_MANAGE, LAYER_POPUP_DEPTH2},
    {popup_enums::POPUP_MONSTER_DETAIL, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_SHOP, LAYER_POPUP_DEPTH3},
    {popup_enums::POPUP_DECK_DETAIL_HAVE, LAYER_POPUP_DEPTH3},
    {popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT, LAYER_POPUP_TOP_DEPTH2},
    {popup_enums::POPUP_ALBUM, LAYER_POPUP_DEPTH1},
    {popup_enums::POPUP_NOTICE, LAYER_NOTICE},
    {popup_enums::POPUP_REWARD_DETAIL_PET, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_REWARD_DETAIL_DECK, LAYER_POPUP_DEPTH2},
    {popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE, LAYER_POPUP_DEPTH2},
    {popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE, LAYER_POPUP_DEPTH2},
    {popup_enums::POPUP_REWARD_DETAIL_SKILL, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_CARD, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_CARD_PICK_SELECT, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE, LAYER_POPUP_TOP_DEPTH2},
    {popup_enums::POPUP_CARD_PICK_MULTI, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_CARD_BIG_LIST, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_STORY_NOTE, LAYER_POPUP_DEPTH1},
    {popup_enums::POPUP_STORY, LAYER_POPUP_DEPTH1},
    {popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS, LAYER_POPUP_DEPTH3},
    {popup_enums::POPUP_DECK_DETAIL_BOSS, LAYER_POPUP_DEPTH3},
    {popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS, LAYER_POPUP_DEPTH2},
    {popup_enums::POPUP_REWARD_DETAIL_ITEM_CARD, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM, LAYER_POPUP_TOP_DEPTH3},
    {popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM_FREE, LAYER_POPUP_TOP_DEPTH3},
    {popup_enums::POPUP_PET_DETAIL, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM, LAYER_POPUP_TOP_DEPTH3},
    {popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_INGREDIENT, LAYER_POPUP_TOP_DEPTH3},
    {popup_enums::POPUP_DUPLICATE, LAYER_ERROR_POPUP},
    {popup_enums::POPUP_CROONG_HAMMER, LAYER_POPUP_TOP_DEPTH3},
    {popup_enums::POPUP_EVENT_LIKE, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE, LAYER_POPUP_TOP_DEPTH3},
    {popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT, LAYER_POPUP_DEPTH4},
    {popup_enums::POPUP_CARD_PICK_MULTI_RESULT, LAYER_POPUP_DEPTH4},
    {popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP, LAYER_ERROR_POPUP},
    {popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_BLACKSMITH_SHOP, LAYER_POPUP_DEPTH1},
    {popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD, LAYER_POPUP_TOP_DEPTH3},
    {popup_enums::POPUP_PVP_HERO_PAUSE, LAYER_PAUSE},
    {popup_enums::POPUP_CHARACTER_DETAIL, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_BAN, LAYER_COMMON_POPUP},
    {popup_enums::POPUP_UPDATE_NOTICE, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_PVP_HERO_COMMON, LAYER_ERROR_POPUP},
    {popup_enums::POPUP_EVENT_LOGIN_REWARD, LAYER_POPUP_TOP_DEPTH2},
    {popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE, LAYER_POPUP_TOP_DEPTH2},
    {popup_enums::POPUP_REWARD_DETAIL_CUBE_NOT_HAVE, LAYER_POPUP_TOP_DEPTH2},
    {popup_enums::POPUP_CUBE_PICK_OVERVIEW, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_CUBE_PICK_CONFIRM, LAYER_POPUP_TOP_DEPTH3},
    {popup_enums::POPUP_PET_SELECT_TAKE, LAYER_POPUP_DEPTH4},
    {popup_enums::POPUP_MONSTER_PET_DETAIL, LAYER_POPUP_TOP_DEPTH1},
    {popup_enums::POPUP_REWARD_DETAIL_CUBE_CARD, LAYER_POPUP_TOP_DEPTH1},
};

// The back key never closes these, and they never hold a battle paused.
constexpr unsigned NEVER_STACKED[] = {
    popup_enums::POPUP_STAT,
    popup_enums::POPUP_COMMON_CONFIRM,
    popup_enums::POPUP_RESULT,
    popup_enums::POPUP_REVIVAL,
    popup_enums::POPUP_NOTICE,
    popup_enums::POPUP_DUNGEON_RESULT,
    popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM,
    popup_enums::POPUP_CARD_PICK_SELECT,
    popup_enums::POPUP_CARD_PICK_MULTI,
    popup_enums::POPUP_STORY,
    popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM,
    popup_enums::POPUP_BOSS_DUNGEON_LOBBY,
    popup_enums::POPUP_BOSS_DUNGEON_RESULT,
    popup_enums::POPUP_DUPLICATE,
    popup_enums::POPUP_INFINITE_BRIDGE_LOBBY,
    popup_enums::POPUP_INFINITE_BRIDGE_RESULT,
    popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL,
    popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL,
    popup_enums::POPUP_PVP_HERO_LOBBY,
    popup_enums::POPUP_BAN,
    popup_enums::POPUP_FIRE_MOUNTAIN_LOBBY,
    popup_enums::POPUP_FIRE_MOUNTAIN_RESULT,
    popup_enums::POPUP_CUBE_DUNGEON_RESULT,
    popup_enums::POPUP_CUBE_DUNGEON_LOBBY,
};

/// Null when the id has no live screen.
popup* live_popup(const std::map<unsigned, engine::ref<popup>>& in_popups, unsigned in_id) {
    // A lookup with operator[] would insert a null entry for an unknown id, and is_show_anyting
    // dereferences the entries it scans.
    const auto found = in_popups.find(in_id);
    return found == in_popups.end() ? nullptr : found->second.get();
}

} // namespace

std::uint32_t popup_layer(unsigned in_id) {
    const auto* const found =
        std::ranges::find_if(LAYERS, [in_id](const layer_row& in_row) { return in_row.id == in_id; });
    // POPUP_SHOP finds its row and gets LAYER_POPUP_DEPTH3; POPUP_RESULT has no row, so the search
    // stops at the end, which must not be dereferenced, and the answer is LAYER_POPUP.
    return found == std::end(LAYERS) ? LAYER_POPUP : found->layer;
}

bool popup_manager::show(unsigned in_id, popup_arg in_arg) {
    popup* const screen = fetch_popup(in_id, true);
    if (!screen) return false;
    // The id is stacked before the screen's own show runs, so a popup opened from within that call
    // lands above this one. The result of the screen's show is not passed on: true means only that
    // there was a screen to show.
    push_index(in_id);
    screen->show(in_arg);
    return true;
}

popup* popup_manager::fetch_popup(unsigned in_id, bool in_make) {
    popup* const screen = live_popup(popups_, in_id);
    // This reads as (screen || !in_make) ? screen : make_popup(in_id). A live screen comes back as
    // it is, and without in_make a missing one stays null.
    return screen || !in_make ? screen : make_popup(in_id);
}

popup* popup_manager::make_popup(unsigned in_id) {
    popup* const screen = popup_factory::getInstance().make_popup(in_id);
    // An id that the factory cannot make leaves the layer and the map untouched, so show can fail
    // with nothing to undo.
    if (screen) add_to_layer(in_id, screen, popup_layer(in_id));
    return screen;
}

// Joining the layer starts the screen's loading; it keeps the argument of the coming show for its first show.
void popup_manager::add_to_layer(unsigned in_id, popup* in_screen, std::uint32_t in_layer) {
    // The id is in place before the layer starts the loading, so code run by that step can already
    // read it.
    set_popup_id(*in_screen, in_id);
    layer_manager::getInstance().add_obj(in_layer, in_screen);
    // Assigning over an existing entry would drop the map's hold on the earlier screen without
    // clearing its sprite. fetch_popup comes here only when the id has no live screen.
    popups_[in_id] = in_screen;
}

// Static, so that the lambda in is_show_anyting can call it without capturing the manager.
bool popup_manager::is_never_stacked(unsigned in_id) { return std::ranges::count(NEVER_STACKED, in_id) > 0; }

void popup_manager::push_index(unsigned in_id) {
    if (is_never_stacked(in_id)) return;
    // Taking the id out first keeps it unique and moves a screen that is shown again to the top:
    // with 4, 7, 9 on the stack, showing 7 gives 4, 9, 7.
    remove_index(in_id);
    show_popup_index_vec_.push_back(in_id);
}

bool popup_manager::remove_index(unsigned in_id) {
    const auto found = std::ranges::find(show_popup_index_vec_, in_id);
    if (found == show_popup_index_vec_.end()) return false;
    // One erase is enough because push_index never leaves an id on the stack twice. The other ids
    // keep their order.
    show_popup_index_vec_.erase(found);
    return true;
}

bool popup_manager::hide(unsigned in_id) {
    // Passing false keeps a hide from building a screen only to fade it out.
    popup* const screen = fetch_popup(in_id, false);
    if (!screen) return false;
    // The id leaves the stack before the fade starts, so the next pop yields the screen beneath
    // and not one that is already closing.
    remove_index(in_id);
    screen->hide();
    return true;
}

bool popup_manager::remove_item(unsigned in_id) {
    const auto found = popups_.find(in_id);
    if (found == popups_.end()) return false;
    remove_index(in_id);
    // The entry holds the screen while it is disposed.
    ui_util::clear_sprite(found->second.get());
    // Erased by id and not through the iterator: if disposing the screen leads back here and
    // removes the entry, the iterator is no longer valid, while erasing a missing key does
    // nothing.
    popups_.erase(in_id);
    return true;
}

bool popup_manager::hide_all() {
    // The loop walks a copy of the map, so a screen whose disposal calls remove_item cannot break
    // the iteration, and the copied references hold each screen until the loop is over.
    for (const auto& [id, screen] : std::map(popups_)) ui_util::clear_sprite(screen.get());
    popups_.clear();
    show_popup_index_vec_.clear();
    return true;
}

bool popup_manager::is_show(unsigned in_id) const {
    const popup* const screen = live_popup(popups_, in_id);
    // A screen that is fading out is still in the map and may still be visible. It counts as
    // closed here, whereas is_show_anyting goes on counting it until visible() turns false.
    return screen && screen->visible() && !screen->is_hiding();
}

// A screen without an atlas of its own is built behind no loading circle: until its first show nothing else would
// hold the battle, which would run on under it.
bool popup_manager::is_show_anyting() const {
    // This id is in NEVER_STACKED, so the scan below would skip it; it has to be asked for by
    // itself.
    if (is_show(popup_enums::POPUP_COMMON_CONFIRM)) return true;
    return std::ranges::any_of(popups_, [](const auto& in_entry) {
        const auto& [id, screen] = in_entry;
        return !is_never_stacked(id) && (screen->visible() || is_opening(*screen));
    });
}

int popup_manager::pop_showing_index() {
    // Calling back() on an empty vector is undefined, hence the early return. Only the stack
    // changes here: the screen stays live, and closing it is left to the caller.
    if (show_popup_index_vec_.empty()) return -1;
    const unsigned id = show_popup_index_vec_.back();
    show_popup_index_vec_.pop_back();
    return static_cast<int>(id);
}

bool popup_manager::show_common_confirm_popup(std::string in_btn_str, std::string in_msg,
                                              engine::callback<> in_callback) {
    // Checked before show, so that a question without an action never opens.
    if (!in_callback) return false;
    show(popup_enums::POPUP_COMMON_CONFIRM, {std::move(in_btn_str), std::move(in_msg), std::move(in_callback)});
    return true;
}

} // namespace packbound::ui::popup::vexel
