/*
 * Fits the shared detail popup to the bridge keeper by overriding its factory and refresh hooks.
 * Name, level, stats, gear and skill come from the bridge's info manager, so the bridge must have
 * set its keeper before the popup is shown. The argument gives just the floor, which is kept in
 * stage_lv_ and handed to the list of pieces under the parts.
 */
#include "game/ui/popups/rebirth_keeper_detail/rebirth_keeper_detail.h"

#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/log/log.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::ui::popups {
namespace {

namespace detail = contents::character_detail;

} // namespace

// The full path is needed: inside the class the plain name finds the class itself, not the
// namespace that holds the constant.
double rebirth_keeper_detail::rebirth_keeper_detail::parts_share() const {
    return ::packbound::ui::popups::rebirth_keeper_detail::PARTS_SHARE;
}

bool rebirth_keeper_detail::hero_stat::stat::refresh() {
    auto& bridge = logic::infinite_bridge::infinite_bridge_info_manager::getInstance();
    // The keeper's name, its level, then its stats at that level.
    const std::string name = bridge.rebirth_keeper_name();
    const int level = bridge.rebirth_keeper_lv();
    obj::unit_stat record;
    // The record is local, so each refresh takes the stats anew for the current level, before the
    // lines are written from it.
    logic::infinite_bridge::infinite_bridge_manager::getInstance().reset_rebirth_keeper_stat(level, record);
    return contents::character_detail::hero_stat::write_stat_lines(lines_, name, level, record);
}

void rebirth_keeper_detail::hero_stat::hero_stat::init(engine::texture_atlas* /*in_atlas*/) {
    stat_ = add_child(engine::make<stat>());
}

void rebirth_keeper_detail::hero_stat::hero_stat::on_dispose() {
    stat_.dispose_and_reset();
    manage_part_abstract::on_dispose();
}

void rebirth_keeper_detail::hero_stat::hero_stat::show() {
    manage_part_abstract::show();
    // Not checked for null, so init must have run before the first show.
    stat_->refresh();
}

engine::ref<detail::detail_part> rebirth_keeper_detail::rebirth_keeper_detail::make_stat_part() const {
    return engine::make<hero_stat::hero_stat>(atlas_);
}

// Must stay a character_view: view() casts the base's node to that type without a check.
engine::ref<engine::sprite> rebirth_keeper_detail::rebirth_keeper_detail::make_view() const {
    return engine::make<view::character_view>(atlas_);
}

void rebirth_keeper_detail::rebirth_keeper_detail::build_extra(const engine::rect& in_room) {
    // Across the lower area, under the parts.
    rebirth_piece_ = group_->add_child(engine::make<rebirth_piece::rebirth_piece>());
    // Just the help line exists so far; the list waits for complete_init.
    rebirth_piece_->set_position(0, in_room.y + theme::GRID);
}

void rebirth_keeper_detail::rebirth_keeper_detail::complete_init() {
    popup_taking::complete_init();
    // The base's completion goes first, since rebirth_piece_ is used unchecked and build_extra
    // must have made it by now.
    rebirth_piece_->init_list();
}

void rebirth_keeper_detail::rebirth_keeper_detail::set_arg(const rebirth_keeper_detail_arg& in_arg) {
    stage_lv_ = in_arg.floor;
}

void rebirth_keeper_detail::rebirth_keeper_detail::onHide() {
    popup_taking::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

// Leaves rebirth_piece_ empty, so refresh_extra must not run again until build_extra has made a
// new one.
void rebirth_keeper_detail::rebirth_keeper_detail::forget_fighter() {
    rebirth_piece_.dispose_and_reset();
    stage_lv_ = -1;
}

// The first call with the list in place also starts its scrolling; later calls just list the
// floor's kinds again.
void rebirth_keeper_detail::rebirth_keeper_detail::refresh_extra() { rebirth_piece_->refresh(stage_lv_); }

bool rebirth_keeper_detail::rebirth_keeper_detail::show(popup_arg in_arg) {
    // A refused show leaves here, so no page view is counted for it.
    if (!popup_taking::show(in_arg)) return false;
    logic::log::log::getInstance().track_page_view(logic::log::log_enum::PATH_INVENTORY);
    return true;
}

namespace rebirth_keeper_detail {

engine::ref<detail::detail_part> rebirth_keeper_detail::make_gear_part() const {
    return engine::make<inventory::inventory>(atlas_);
}

engine::ref<detail::detail_part> rebirth_keeper_detail::make_skill_part() const {
    return engine::make<skill::skill_manage>(atlas_);
}

// One skill index is read, so just the first of the three slots is set; front() needs the strip to
// have made its slots.
bool skill::slot::slot_list::refresh() {
    skill_slots().front()->set_info(
        logic::infinite_bridge::infinite_bridge_info_manager::getInstance().rebirth_keeper_data().skill_index);
    return true;
}

bool inventory::slot::slot_list::refresh() {
    // The address of the manager's own record, never null, so the result rests with
    // refresh_equipment alone.
    return refresh_equipment(
        &logic::infinite_bridge::infinite_bridge_info_manager::getInstance().rebirth_keeper_data());
}

engine::ref<inventory::info::info_equipment> inventory::inventory::make_info(engine::texture_atlas* in_atlas) const {
    return engine::make<info::info_equipment>(in_atlas);
}

} // namespace rebirth_keeper_detail

} // namespace packbound::ui::popups
