/*
 * Tracks the player's floors, rebirths and reservation on the bridge and writes them out as they
 * change. Moves and rebirths go through the setters, which save, then hand the new state to the
 * connect manager, whose calls used here simply return true. Moves also send EVENT_REFRESH and
 * queue a delayed notice. Loading and resetting assign the fields directly, so that no
 * half-finished state is saved on the way.
 */
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"

#include <algorithm>

#include "engine/runtime/timer.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/infinite_bridge/data/save_data.h"
#include "game/logic/infinite_bridge/infinite_bridge_connect_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/infinite_bridge/rebirth_keeper_enum.h"
#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::infinite_bridge {

namespace {

constexpr double NOTICE_DELAY_MS = 1000;

void save_progress() { data::save_data::getInstance().save(); }

/// The move notice, or with `in_is_reserve` the reservation notice, 1000 ms later. Every notice has its own timer;
/// a floor below the first shows nothing when it runs out.
void show_notice_later(infinite_bridge_info_manager& in_owner, int in_stage_lv, bool in_is_reserve) {
    infinite_bridge_info_manager* const owner = &in_owner;
    // Captures by value, because the lambda runs after this call has returned.
    const auto show = [owner, in_stage_lv, in_is_reserve] {
        if (in_stage_lv < 1) return;
        const std::string text =
            in_is_reserve ? lang_text(lang_enum::TXT_IB_RESERVE, in_stage_lv) : lang_text(lang_enum::SELECT_OK);
        // The callback does nothing but has to be there: show_common_popup refuses an empty one.
        infinite_bridge_manager::getInstance().show_common_popup(lang_text(lang_enum::TXT_CONFIRM), text,
                                                                 {owner, [] {}});
    };
    engine::set_timeout({owner, show}, NOTICE_DELAY_MS);
}

} // namespace

void infinite_bridge_info_manager::revival_count(int in_count) {
    revival_count_ = in_count;
    save_progress();
}

void infinite_bridge_info_manager::max_stage(int in_stage) {
    max_stage_ = in_stage;
    save_progress();
}

void infinite_bridge_info_manager::current_stage(int in_stage) {
    current_stage_ = in_stage;
    // Also does the saving for the new current floor, so it has to run even when the maximum
    // stays. With a maximum of 120, moving to floor 1 keeps 120, while moving to 130 raises it to
    // 130.
    max_stage(std::max(max_stage(), in_stage));
}

void infinite_bridge_info_manager::reserve_stage(int in_stage) {
    reserve_stage_ = in_stage;
    save_progress();
}

bool infinite_bridge_info_manager::revival(int in_stage_lv) {
    infinite_bridge_connect_manager& server = infinite_bridge_connect_manager::getInstance();
    // Comes before the increment, so it passes the count before this rebirth: from a count of 2 it
    // gets 2, and set_info below gets 3 and floor 1.
    server.rebirth(revival_count(), in_stage_lv);
    revival_count(revival_count() + 1);
    current_stage(1);
    reserve_stage_set(-1, false);
    server.set_info(revival_count(), current_stage());
    return true;
}

bool infinite_bridge_info_manager::move_1f() {
    current_stage(1);
    reserve_stage_set(-1, false);
    dispatch_event(EVENT_REFRESH);
    show_notice_later(*this, 1, false);
    infinite_bridge_connect_manager::getInstance().set_info(revival_count(), current_stage());
    return true;
}

bool infinite_bridge_info_manager::move_stage(int in_stage_lv) {
    // Checked before anything changes, so a refused move neither saves nor sends an event.
    if (in_stage_lv < 1) return false;
    current_stage(in_stage_lv);
    dispatch_event(EVENT_REFRESH);
    show_notice_later(*this, in_stage_lv, false);
    infinite_bridge_connect_manager::getInstance().set_info(revival_count(), current_stage());
    return true;
}

bool infinite_bridge_info_manager::reserve_stage_set(int in_stage_lv, bool in_is_notice) {
    reserve_stage(in_stage_lv);
    infinite_bridge_connect_manager::getInstance().reserve_stage_set(in_stage_lv);
    if (in_is_notice) show_notice_later(*this, in_stage_lv, true);
    return true;
}

bool infinite_bridge_info_manager::reset() {
    revival_count_ = 0;
    // Set without the setter, which could only raise the maximum; one save at the end covers all
    // four fields.
    current_stage_ = 1;
    reserve_stage_ = -1;
    max_stage_ = 1;
    save_progress();
    return true;
}

void infinite_bridge_info_manager::is_mode(bool in_is_mode) {
    // Listeners hear only of a real change; setting the same mode again is silent.
    if (std::exchange(is_mode_, in_is_mode) != in_is_mode) dispatch_event(EVENT_REFRESH_MODE);
}

std::string infinite_bridge_info_manager::rebirth_keeper_name() const {
    const equipment::info::equipment_info* armor = rebirth_keeper_data_.equipment_info_armor;
    // Without armour the name is looked up under index -1.
    return rebirth_keeper_enum::get_name(armor ? armor->equipment_index() : -1);
}

engine::json infinite_bridge_info_manager::save() const {
    return engine::json::object(
        {{"r_c", revival_count()}, {"c_s", current_stage()}, {"m_s", max_stage()}, {"r_s", reserve_stage()}});
}

// Null data returns false and changes nothing. Floors below 1 are lifted to 1, so a stored 0 loads
// as the first floor; a save without r_s keeps the present reservation.
bool infinite_bridge_info_manager::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    revival_count_ = in_data["r_c"].as_int();
    current_stage_ = std::max(in_data["c_s"].as_int(), 1);
    max_stage_ = std::max(in_data["m_s"].as_int(), 1);
    if (in_data.has("r_s")) reserve_stage_ = in_data["r_s"].as_int();
    return true;
}

} // namespace packbound::logic::infinite_bridge
