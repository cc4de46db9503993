/*
 * Builds and drives the views that stand a pet on the character screen's stage, with panels for
 * its stats, skill and gear. A common frame loads the atlas and the background, makes the stage
 * and the parts, and on refresh checks its subject, fills everything and then starts listening.
 * From there, menu icons and touches on pets switch between the panels. One view shows a pet's
 * not-owned stats, another shows the pet that belongs to a monster at a given level, together with
 * the monster's own skill. The view for choosing a pet replaces the stage, the parts and the
 * refresh with its own, and takes its subject from the player's touch.
 */
#include "game/ui/popups/pet_detail/pet_views.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage/inventory/info/info_equipment.h"
#include "game/contents/character_manage/layout.h"
#include "game/contents/character_manage/pet/pet_stat.h"
#include "game/contents/character_manage/pet_inventory/info_cube.h"
#include "game/contents/character_manage/pet_inventory/slot/slot_list.h"
#include "game/contents/character_manage/skill/info_skill.h"
#include "game/contents/character_manage/view/character_view.h"
#include "game/contents/pet_select/pet_manage.h"
#include "game/contents/pet_select/view/character_view.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/info/cube_info.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/common/pic/stat_obj_pic.h"

namespace packbound::ui::popups {
namespace {

namespace manage = contents::character_manage;
using manage::view::land_obj::menu_icon::menu_icon;
using obj::pet_table;
using equipment_enum = logic::equipment::equipment_enum;

engine::point CLOSE_CENTER() { return {enums::WIDTH() - 52, 52}; }
constexpr double BACKING_ALPHA = 0.01;

// Null means that the table has no row for the index, and the callers decide what that leads to:
// closing the view, an empty stage or an ignored touch.
const obj::pet_data* pet_row(int in_pet_index) { return pet_table::getInstance().get_data_using_index(in_pet_index); }

} // namespace

void pet_view::init() { make_atlas("popups/character_manage/character_manage"); }

void pet_view::init_contents() {
    // Both outcomes end in build; a failed load passes a null picture, which stops the build
    // before the group exists.
    file_loader::getInstance().load_img(enums::img_path("full_img/character_manage/bg.jpg"), {this, &pet_view::build},
                                        {this, [this](const std::string& in_url) { build(in_url, nullptr); }});
}

void pet_view::build(const std::string&, engine::texture* in_background) {
    if (!in_background) return fail_load();
    // The stage and the parts keep the sizes of the shortest screen, in a frame in the middle of every screen; the
    // picture reaches beyond it.
    const manage::layout::fixed_frame frame;
    init_group();
    // A nearly clear backing fixes the popup's area and catches every touch on it.
    img_bg_ =
        ui_util::init_rect(group_, {0, 0, enums::WIDTH(), theme::MIN_SCREEN_HEIGHT}, theme::BLACK, BACKING_ALPHA, true);
    engine::image* const picture = ui_util::init_img_using_texture(group_, in_background);
    // Centres the picture on the frame: a picture 1200 high in a frame of 1000 gets y = -100 and
    // sticks out by 100 above and below.
    picture->set_y(std::round((theme::MIN_SCREEN_HEIGHT - picture->height()) / 2));
    // The pointer add_view returns is what start_listening later hooks the menu events to, so a
    // subclass can bring a stage of another type.
    stage_ = add_view();
    // Parts built here are covered by the close button, which is added next; a view that wants
    // them on top has them built after complete_init instead.
    if (!builds_parts_last()) build_parts(parts_room());
    btn_close_ = kit::add_close_button(group_, CLOSE_CENTER().x, CLOSE_CENTER().y, {this, &pet_view::onClose});
    complete_init();
    if (builds_parts_last()) build_parts(parts_room());
}

// The default room for the parts, which a view can replace; build asks for it while its fixed
// frame is still alive.
engine::rect pet_view::parts_room() const { return manage::layout::sheet(); }

double pet_view::feet_y() const { return view_->feet_y(); }

engine::sprite* pet_view::add_view() {
    // view_ has to be set before the next line, because the default feet_y reads the height from
    // view_ itself.
    view_ = group_->add_child(engine::make<manage::view::character_view>(atlas_, false));
    view_->stand_at(feet_y());
    return view_;
}

// The touch listener sits on the shared game manager, so onHide has to take it off again. The menu
// listener sits on the view's own stage and is skipped when there is none.
void pet_view::start_listening() {
    remove_click_event();
    game_manager::getInstance().add_event_listener(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, this,
                                                   &pet_view::on_touch_unit);
    if (stage_)
        stage_->add_event_listener(manage::view::character_view::EVENT_SELECT_MENU, this, &pet_view::on_select_menu);
}

void pet_view::play_music() { game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_OUTGAME_BGM); }

void pet_view::refresh() {
    const int pet = pet_index();
    // Having a subject is not the same as having a pet: monster_pet_detail asks the monster table,
    // so a monster whose pet has no row passes this test and ends up at show_no_pet below.
    if (!has_subject()) {
        hide(false);
        return;
    }
    // Without a pet the stage stays empty.
    if (pet_row(pet))
        view_->refresh(1, pet);
    else
        view_->show_no_pet();
    // on_select_menu has no branch for the pet icon, so marking it does not bring up the stats;
    // that takes the direct call that follows.
    view_->select_menu(menu_icon::MENU_ICON_PET);
    show_stat(pet);
    // Runs after show_stat so that a subclass can fill its other panels and leave them hidden,
    // with the stats in view. Listening starts after it, when the parts are complete.
    fill_rest();
    start_listening();
    play_music();
}

bool pet_view::has_subject() const { return pet_row(pet_index()) != nullptr; }

void pet_view::onHide() {
    // Removed before the base's own hiding, so a touch during that step no longer reaches this
    // view.
    game_manager::getInstance().remove_event_listeners(this);
    popup_base::onHide();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_STOP_OUTGAME_BGM);
}

void pet_view::on_select_menu(int in_menu) {
    if (in_menu == menu_icon::MENU_ICON_PET_SKILL) show_skill(pet_index());
    if (in_menu == menu_icon::MENU_ICON_PET_INVENTORY) show_gear(pet_index());
}

void pet_view::on_touch_unit(const std::optional<character_id>& in_unit) {
    // The index of the touched pet is not used: a touch on whichever pet brings back the stats of
    // the view's own one. Without a row for that one the touch is dropped, and show_stat is not
    // reached.
    if (!in_unit || in_unit->type != obj::unit_enum::UNIT_TYPE_PET || !pet_row(pet_index())) return;
    view_->select_menu(menu_icon::MENU_ICON_PET);
    show_stat(pet_index());
}

void pet_panels_view::build_parts(const engine::rect& in_room) {
    // Both panels are given the same room, so one has to be hidden while the other shows. The
    // stats start visible and the skill hidden.
    stat_ = group_->add_child(engine::make<manage::pet_stat>(atlas_, in_room));
    // The lines stand light over the camp's dark land, the ability below them on the slate sheet.
    stat_->use_light_lines();
    // The character screen's skill panel, which stands on the picture without a ground of its own.
    info_skill_ = group_->add_child(
        engine::make<manage::pet::info::info_skill>(atlas_, in_room, manage::pet::info::info_skill::showcase));
    info_skill_->set_visible(false);
}

// The index is not needed, as show_stat has already filled the skill panel for the same pet.
void pet_panels_view::show_skill(int /*in_pet_index*/) {
    stat_->set_visible(false);
    info_skill_->set_visible(true);
}

pet_detail_arg pet_detail::pet_detail::sample_arg() {
    const auto& rows = pet_table::getInstance().data();
    // The test comes first because front() on an empty container is undefined; an empty table
    // gives -1 instead.
    return {rows.empty() ? -1 : rows.front().index()};
}

// The pet must have a row, since it is dereferenced untested. The default has_subject ends refresh
// before this call when there is none, and on_touch_unit returns early.
void pet_detail::pet_detail::show_stat(int in_pet_index) {
    const obj::pet_data& pet = *pet_row(in_pet_index);
    stat_->set_info_not_have(pet);
    stat_->set_visible(true);
    // The skill panel is filled with the stats and waits, hidden, for the skill icon.
    const obj::unit_base_stat& base = pet.base_stat();
    info_skill_->set_info(base.skill_index, base.skill_cooltime, base.skill_duration, base.skill_ratio);
    info_skill_->set_visible(false);
}

monster_pet_detail_arg monster_pet_detail::monster_pet_detail::sample_arg() {
    // Takes the first monster that has a pet, at level 30. A negative conversion result counts as
    // having none, and if no monster qualifies the argument keeps its defaults.
    for (const obj::monster_data& row : obj::monster_table::getInstance().data())
        if (obj::monster_enum::convert_monster_index_to_pet_index(row.index()) >= 0) return {row.index(), 30};
    return {};
}

// Worked out from the monster at each call rather than stored, so it follows arg_. The result may
// have no row in the pet table, which callers have to allow for.
int monster_pet_detail::monster_pet_detail::pet_index() const {
    return obj::monster_enum::convert_monster_index_to_pet_index(arg_.monster_index);
}

bool monster_pet_detail::monster_pet_detail::has_subject() const {
    return obj::monster_table::getInstance().get_data_using_index(arg_.monster_index) != nullptr;
}

monster_pet_detail::monster_pet_stat::monster_pet_stat(const engine::texture_atlas* in_atlas,
                                                       const engine::rect& in_box)
    : pet_stat(in_atlas, in_box) {
    set_line_color(theme::WHITE);
}

bool monster_pet_detail::monster_pet_stat::set_info(int in_pet_index, int in_level) {
    // Cleared before the lookup, so a missing pet leaves an empty panel and not the numbers of the
    // one before.
    reset();
    const obj::pet_data* const pet = pet_row(in_pet_index);
    if (!pet) return false;
    // A monster grows past the last level of a pet.
    obj::unit_stat stat;
    // The base values come from the pet, while the level and the unit type are the monster's. The
    // result goes into the local stat, which the base's set_info then shows.
    obj::stat_manager::getInstance().refresh_stat(stat, pet->base_stat(), in_level, obj::unit_enum::UNIT_TYPE_MONSTER);
    // Qualified to reach the base's version, which the set_info of this class would otherwise hide
    // by its name.
    pet_stat::set_info(*pet, in_level, stat, false);
    return true;
}

monster_pet_detail::monster_pet_inventory::monster_pet_inventory(engine::texture_atlas* in_atlas,
                                                                 const engine::rect& in_room)
    : manage_part_abstract(PART_TYPE, in_atlas, in_room) {
    constexpr double SLOT_SIZE = 140;
    constexpr double INFO_HEIGHT = 236;
    // The equipment panel and the cube panel share this box at the top of the room, so both start
    // hidden. The slots are centred in the whole room instead.
    const engine::rect info_box{in_room.x, in_room.y, in_room.width, INFO_HEIGHT};
    info_ = add_child(engine::make<manage::inventory::info::info_equipment>(in_atlas, info_box));
    info_->hide();
    cube_info_ = add_child(engine::make<manage::pet_inventory::info::info_cube>(in_atlas, info_box));
    cube_info_->hide();
    slot_ = add_child(engine::make<manage::pet_inventory::slot::slot_list>(
        in_atlas, kit::centered(in_room, in_room.width, SLOT_SIZE)));
    slot_->on_take_off = {this, &monster_pet_inventory::on_take_off};
}

bool monster_pet_detail::monster_pet_inventory::set_info(int in_pet_index) {
    // Kept even when the player owns no such pet, because on_take_off looks the pet up by this
    // index.
    pet_index_ = in_pet_index;
    info_->hide();
    cube_info_->hide();
    // The slots show what the player's own pet of that kind wears; without one they keep what they showed.
    if (const obj::pet_info* const owned = obj::pet_info_manager::getInstance().get_item(in_pet_index)) {
        // The old selection is dropped before the slots take the new pet, and select_type_ returns
        // to -1 along with it, so neither still points to a slot of the previous one.
        slot_->unselect();
        slot_->refresh(owned);
        select_type_ = -1;
    }
    return true;
}

bool monster_pet_detail::monster_pet_inventory::add_event() {
    // When the base answers false, the slot listener is not added either.
    if (!manage_part_abstract::add_event()) return false;
    listen(game_manager::getInstance(), game_enum::EVENT_SLOT_TOUCH, this,
           [this](const slot_touch& in_touch) { select_type_ = in_touch.type; });
    return true;
}

void monster_pet_detail::monster_pet_inventory::on_take_off() {
    // Fetches the owned pet again by its index instead of holding on to the pointer from set_info,
    // so the slots are redrawn from the manager's present entry.
    slot_->refresh(obj::pet_info_manager::getInstance().get_item(pet_index_));
}

void monster_pet_detail::monster_pet_inventory::on_dispose() {
    // The loader is shared, so this resets the whole category and not just the requests of this
    // part.
    file_loader_one_by_one::getInstance().reset_category("inventory");
    pet_index_ = -1;
    select_type_ = -1;
    manage_part_abstract::on_dispose();
}

void monster_pet_detail::monster_pet_detail::build_parts(const engine::rect& in_room) {
    monster_stat_ = group_->add_child(engine::make<monster_pet_stat>(atlas_, in_room));
    // Two handles to one panel: the shared code shows and hides it through stat_, while
    // monster_stat_ gives access to the set_info that takes a level.
    stat_ = monster_stat_;
    info_skill_ = group_->add_child(
        engine::make<manage::pet::info::info_skill>(atlas_, in_room, manage::pet::info::info_skill::showcase));
    info_skill_->set_visible(false);
    inventory_ = group_->add_child(engine::make<monster_pet_inventory>(atlas_, in_room));
}

// Called by refresh once the stats are shown. It prepares the skill and the gear and hides both,
// so the icons later have only to switch panels.
void monster_pet_detail::monster_pet_detail::fill_rest() {
    // The skill panel holds the monster's own skill, which may differ from the pet's, and waits for the skill icon.
    if (const auto* monster = obj::monster_table::getInstance().get_data_using_index(arg_.monster_index)) {
        const obj::unit_base_stat& base = monster->base_stat();
        info_skill_->set_info(base.skill_index, base.skill_cooltime, base.skill_duration, base.skill_ratio);
        info_skill_->set_visible(false);
    }
    // The gear follows the pet's index, unlike the skill above, which is read from the monster's
    // row.
    inventory_->set_info(pet_index());
    inventory_->hide();
}

// This method, show_stat and show_skill each set all three panels, so they work from whichever one
// was showing. A fourth panel would have to be hidden in each of them.
void monster_pet_detail::monster_pet_detail::show_gear(int /*in_pet_index*/) {
    stat_->set_visible(false);
    info_skill_->set_visible(false);
    inventory_->show();
}

void monster_pet_detail::monster_pet_detail::show_stat(int in_pet_index) {
    inventory_->hide();
    info_skill_->set_visible(false);
    stat_->set_visible(true);
    // The result is not used: for a monster without a pet row the panel has been reset and stays
    // visible but empty.
    monster_stat_->set_info(in_pet_index, arg_.lv);
}

void monster_pet_detail::monster_pet_detail::show_skill(int /*in_pet_index*/) {
    inventory_->hide();
    stat_->set_visible(false);
    info_skill_->set_visible(true);
}

} // namespace packbound::ui::popups

namespace packbound::contents::pet_select::pet_select_take {
namespace {

using character_manage::view::land_obj::menu_icon::menu_icon;

} // namespace

// Sets select_view_ and leaves the inherited view_ alone. The returned pointer becomes stage_,
// through which the inherited start_listening still receives the menu events.
engine::sprite* pet_select_take::add_view() {
    // A pet on offer wears nothing yet.
    select_view_ = group_->add_child(engine::make<view::character_view>(atlas_));
    select_view_->stand_at(feet_y());
    return select_view_;
}

// One part holds the list, the stats and the skill here. It is hidden after its list is made, and
// refresh shows it.
void pet_select_take::build_parts(const engine::rect& in_room) {
    pet_manage_ = group_->add_child(engine::make<pet::pet_manage>(atlas_, in_room));
    pet_manage_->init_list(atlas_);
    pet_manage_->hide();
}

// Replaces the inherited refresh without a subject test, since no pet is chosen until the player
// touches one. The stat popup is put away here, and hide brings it back.
void pet_select_take::refresh() {
    start_listening();
    pet_manage_->show();
    pet_manage_->set_deck_index(arg_.deck_index);
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    play_music();
}

bool pet_select_take::hide(bool in_use_tween) {
    popup_with::hide(in_use_tween);
    // The stat popup returns on the world stage alone, although refresh hides it on every stage.
    if (stage_manager::getInstance().current_stage_id() == stage_enum::ID_WORLD)
        popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    // True whatever the base's hide answers.
    return true;
}

// Does not go through pet_view::onHide but repeats its steps in another order and calls popup_base
// directly, so the stop event is sent once.
void pet_select_take::onHide() {
    // The music goes back before the choice is taken off the screen.
    set_visible(false);
    game_manager::getInstance().remove_event_listeners(this);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_STOP_OUTGAME_BGM);
    popup_base::onHide();
}

void pet_select_take::on_touch_unit(const std::optional<character_id>& in_unit) {
    // A pet without its row leaves the figure as it was and the stat panel empty.
    if (!in_unit || in_unit->type != obj::unit_enum::UNIT_TYPE_PET) return;
    // Unlike the inherited handler, this one takes the touched pet's index and makes it the
    // choice, before knowing whether it has a row.
    chosen_ = in_unit->index;
    select_view_->refresh_character_pet(chosen_);
    select_view_->select_menu(menu_icon::MENU_ICON_PET);
    // Comes after the figure has been refreshed, because show_stat reads the slot index from that
    // same view.
    show_stat(chosen_);
}

void pet_select_take::show_stat(int in_pet_index) {
    pet_manage_->set_info(in_pet_index, select_view_->slot_index(), false);
}

// pet_manage_ already has the pet from set_info, so the index is not passed on.
void pet_select_take::show_skill(int /*in_pet_index*/) { pet_manage_->show_skill_info(); }

} // namespace packbound::contents::pet_select::pet_select_take
