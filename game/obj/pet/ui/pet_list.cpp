/*
 * Makes, places, replaces and removes the pets of one scene, keeping the team in items_ and the
 * reserve in sub_items_. A refresh builds the team from the saved slots, lays out its rows by
 * range, and in two game modes fills the reserve. During the fight update hands each dead pet to
 * remove_dead, which revives it or takes it out, closes its row and announces the death. New pets
 * come from make_pet, which checks that the list can still take them and gives them their ids. A
 * pet must be in items_ before its row is laid out, since homes are given to members only.
 */
#include "game/obj/pet/ui/pet_list.h"

#include <algorithm>
#include <utility>

#include "engine/tween/tween.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/unit/battlefield.h"

namespace packbound::obj {
namespace {

constexpr double RESERVE_BELOW_SCREEN = 200;
/// Seconds of battle time in which a ranged pet glides to a new place in its row.
constexpr double GLIDE_SECONDS = 1;

bool has_reserve() {
    // Only these two modes have a reserve; elsewhere refresh leaves sub_items_ as it is.
    return battlefield::is_game_type(game_enum::GAME_TYPE_BOSS_DUNGEON) ||
           battlefield::is_game_type(game_enum::GAME_TYPE_FIRE_MOUNTAIN);
}

} // namespace

pet_list::pet_list(engine::container* in_layer, bool in_is_listening) : unit_list(in_layer) {
    is_listening_ = in_is_listening;
}

void pet_list::init() {
    // The constructor only notes the wish to listen, and the listeners are added here. The same
    // flag later tells clear whether there is anything to take off.
    if (!is_listening_) return;
    pet_manager::getInstance().add_event_listener(pet_manager::EVENT_REFRESH_SLOT, this, &pet_list::change_slot);
    pet_manager::getInstance().add_event_listener(pet_manager::EVENT_REFRESH_SUB_SLOT, this,
                                                  &pet_list::change_sub_slot);
}

void pet_list::on_dispose() {
    clear();
    unit_list::on_dispose();
}

void pet_list::clear_items(bool in_set_null) {
    unit_list::clear_items();
    // Once set, the flag stays set: a later call with false does not reopen the list, and
    // make_item keeps answering null.
    is_items_dropped_ = is_items_dropped_ || in_set_null;
    last_id_ = 0;
}

bool pet_list::clear() {
    // The exchange lowers the flag as it reads it, so a second clear, as when on_dispose follows
    // an explicit one, does not remove the listeners again.
    if (std::exchange(is_listening_, false)) {
        pet_manager::getInstance().remove_event_listener(pet_manager::EVENT_REFRESH_SLOT, this);
        pet_manager::getInstance().remove_event_listener(pet_manager::EVENT_REFRESH_SUB_SLOT, this);
    }
    // The base version is named so that the override, which also handles the dropped flag, is not
    // involved. Without the factory and the layer, reset below, make_pet makes nothing more.
    unit_list::clear_items();
    clear_sub_items();
    factory_.reset();
    layer_ = nullptr;
    last_id_ = 0;
    dead_count_ = 0;
    return true;
}

void pet_list::clear_sub_items() {
    for (pet::pet* waiting : sub_items_) waiting->dispose();
    sub_items_.clear();
}

// The team comes first because the rows are laid out from it and the reserve must not repeat its
// pets. A revival keeps the reserve that is already waiting.
void pet_list::refresh(bool in_need_refresh_pos, bool in_need_change_pos, bool in_is_revival) {
    make_items();
    if (in_need_refresh_pos) refresh_pos(in_need_change_pos);
    if (!in_is_revival && has_reserve()) make_sub_items();
    dead_count_ = 0;
}

void pet_list::make_items() {
    clear_items();
    // An empty slot holds a negative index, for which make_item gives null, so gaps in the saved
    // team are passed over.
    for (const int index : pet_info_manager::getInstance().use_index_data()) make_item(index);
    if (items_.empty()) return;
    set_fps(enums::FPS_NORMAL);
    reset();
}

engine::ref<pet::pet> pet_list::make_pet(int in_pet_index) {
    // A pet the table does not know still gets a unit: it never builds, and the update passes it by.
    if (disposed() || !factory_ || !layer_ || in_pet_index < 0 || get_pet(in_pet_index)) return nullptr;
    // The reserve outlasts a rebuilt team, and monsters remember their targets by id.
    const auto has_last_id = [this](const pet::pet* in_waiting) { return in_waiting->id() == last_id_; };
    // Ids start at 1 after the team is cleared. If a waiting pet already has id 4, the pet made
    // after id 3 gets 5.
    do ++last_id_;
    while (std::any_of(sub_items_.begin(), sub_items_.end(), has_last_id));

    engine::ref<pet::pet> made = factory_->make(last_id_, in_pet_index);
    made->set_owner(this);
    made->show();
    return made;
}

pet::pet* pet_list::make_item(int in_pet_index) {
    // The full list is tested before make_pet is called, so a refused pet uses up no id. The
    // pointer returned below is owned by items_ and the layer, not by the caller.
    const engine::ref<pet::pet> made = is_items_dropped_ || is_full_list() ? nullptr : make_pet(in_pet_index);
    if (!made) return nullptr;
    layer_->add_child(made);
    items_.push_back(made);
    return made;
}

engine::ref<pet::pet> pet_list::make_sub_pet(int in_pet_index) {
    return pet_info_manager::getInstance().get_item(in_pet_index) ? make_pet(in_pet_index) : nullptr;
}

// y grows downward, so this is out of sight: on a screen 1000 high the reserve waits at 1200.
void pet_list::wait_below_screen(pet::pet& in_pet) { in_pet.set_y(enums::HEIGHT() + RESERVE_BELOW_SCREEN); }

void pet_list::make_sub_items() {
    clear_sub_items();
    pet_info_manager& owned = pet_info_manager::getInstance();
    for (int slot = 0; slot < std::ssize(owned.sub_use_index_data()); ++slot) {
        int index = owned.get_sub_use_index(slot);
        // A slot that is empty, names a team pet or repeats a pet already waiting is given an
        // unused one, and the choice is saved to the slot. With slots 3 and 3, the first makes pet
        // 3 and the second looks for another. When no pet is spare, the slot adds nothing.
        if (index == -1 || owned.is_using_pet(index) || get_sub_pet(index)) {
            index = owned.not_using_pet_index();
            if (index == -1) continue;
            owned.set_sub_use_pet(slot, index);
        }
        if (const engine::ref<pet::pet> made = make_sub_pet(index)) {
            sub_items_.push_back(made);
            wait_below_screen(*made);
        }
    }
}

pet::pet* pet_list::get_sub_pet(int in_pet_index) const {
    for (pet::pet* waiting : sub_items_) {
        if (waiting->index() == in_pet_index) return waiting;
    }
    return nullptr;
}

int pet_list::get_list_index(int in_pet_index) const {
    for (int position = 0; position < count(); ++position) {
        if (items_[position]->index() == in_pet_index) return position;
    }
    return -1;
}

void pet_list::set_touch_sub(bool in_value) {
    for (pet::pet* waiting : sub_items_) waiting->set_touchable(in_value);
}

unit_vec pet_list::lay_out_row(int in_range, double in_top) {
    unit_vec row(items_.begin(), items_.end());
    // A living hero takes part only in the row of his own range, since the filter below applies to
    // him too. A dead one is left out, so the pets share the width without him.
    if (hero::hero* leader = battlefield::get_hero(); leader && !leader->is_dead()) row.insert(row.begin(), leader);
    std::erase_if(row, [in_range](const unit::unit* in_member) { return in_member->range() != in_range; });
    battlefield::spread_homes(row, in_top + game_enum::get_range(in_range));
    return row;
}

void pet_list::refresh_pos(bool in_need_change_pos, double in_top) {
    for (const int range : {game_enum::RANGE_TYPE_SHORT, game_enum::RANGE_TYPE_MID, game_enum::RANGE_TYPE_LONG}) {
        // All three rows get new homes even when nobody is to be moved. A top of 0 stands for the
        // usual line, so 0 itself cannot be asked for as a position.
        const unit_vec row = lay_out_row(range, in_top != 0 ? in_top : game_enum::PET_TOP_Y());
        if (!in_need_change_pos) continue;
        // Adding the range to the screen's height keeps the rows as far apart below the screen as
        // their homes are, so they walk in already in formation.
        for (unit::unit* member : row)
            member->set_position(member->home_x(), enums::HEIGHT() + game_enum::get_range(range));
    }
}

void pet_list::refresh_pos_in_range(int in_range) {
    if (!battlefield::get_hero()) return;
    const unit_vec row = lay_out_row(in_range, game_enum::PET_TOP_Y());
    // The short range row gets its new homes but no glide.
    if (in_range == game_enum::RANGE_TYPE_SHORT) return;
    for (unit::unit* member : row) {
        // A glide still running from an earlier change would pull x toward the old home, so it is
        // ended first.
        engine::kill_tweens_of(member);
        // The time is divided by the game speed, so at speed 2 the glide takes half a second.
        engine::tween_to(member, GLIDE_SECONDS / battlefield::game_speed())
            .x(member->home_x())
            .ease(engine::easing::linear);
    }
}

void pet_list::set_revival_pos() {
    for (pet::pet* member : items_) member->set_position(member->home_x(), game_enum::revival_pos_y());
}

bool pet_list::update(double in_elapsed_time, bool in_need_update_cooltime) {
    return update_items(in_elapsed_time, in_need_update_cooltime,
                        [this](pet::pet& in_dead) { return remove_dead(in_dead); });
}

// The answer tells update_items whether the pet has left the list. A pet whose ability revives it
// gets full health, and no death is counted or announced.
bool pet_list::remove_dead(pet::pet& in_pet) {
    if (in_pet.use_ability_revival()) {
        battlefield::make_effect_at_center(effect_enum::TYPE_DEAD, in_pet);
        in_pet.revival(1);
        return false;
    }
    // Everything needed later is read now, because remove_item may give up the last reference and
    // in_pet must not be touched after it.
    const pet_death death{in_pet.index(), in_pet.origin_x(), in_pet.origin_y()};
    const int range = in_pet.range();
    const battlefield::fallen fall = battlefield::note_fall(in_pet);
    remove_item(&in_pet);
    // The row is laid out after the removal so that the others close the gap. The announcements
    // follow, so their listeners find the list without the fallen pet.
    refresh_pos_in_range(range);
    battlefield::announce_death(fall);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PET_DEAD, death);
    ++dead_count_;
    return true;
}

void pet_list::place_at_revival_line(pet::pet& in_pet) {
    // The pet must already be in items_, or the row would be laid out without it and home_x would
    // not be its new place.
    refresh_pos_in_range(in_pet.range());
    in_pet.set_position(in_pet.home_x(), game_enum::revival_pos_y());
}

int pet_list::participate_sub_pet() {
    if (sub_items_.empty()) return -1;
    // This reference keeps the pet alive between leaving the reserve and joining the team.
    const engine::ref<pet::pet> joining = sub_items_.front();
    sub_items_.erase(sub_items_.begin());
    items_.push_back(joining);
    layer_->add_child(joining);
    place_at_revival_line(*joining);
    joining->reset();
    joining->show();
    joining->show_hp_gauge();
    joining->start_move();
    return joining->index();
}

bool pet_list::revival(int in_pet_index) {
    // A new pet is made, since the fallen one was removed from the list. One that waits in the
    // reserve is refused, as it would otherwise exist twice.
    pet::pet* revived = get_sub_pet(in_pet_index) ? nullptr : make_item(in_pet_index);
    if (!revived) return false;
    refresh_pos_in_range(revived->range());
    revived->set_fps(enums::FPS_NORMAL);
    revived->reset();
    revived->reset_after_revival();
    revived->set_position(revived->home_x(), game_enum::revival_pos_y());
    revived->start_move();
    --dead_count_;
    return true;
}

std::vector<int> pet_list::revival_when_game_result() {
    std::vector<int> revived;
    for (const int index : pet_info_manager::getInstance().use_index_data()) {
        // Pets still standing give null here, so only the missing ones are made and reported.
        if (pet::pet* made = make_item(index)) {
            made->set_fps(enums::FPS_NORMAL);
            made->reset();
            revived.push_back(index);
        }
    }
    return revived;
}

pet::pet* pet_list::change_slot(const pet_slot_change& in_change) {
    // The new pet steps into the home and the place of the one it replaces; with none on the field both are the
    // origin, and the rows are laid anew below.
    engine::point home{0, 0};
    engine::point place{0, 0};
    pet::pet* const leaving = get_pet(in_change.prev_index);
    if (leaving) {
        home = {leaving->home_x(), leaving->home_y()};
        place = {leaving->x(), leaving->y()};
        // Home and place are copied first, as the pet may be gone after this. The removal must
        // also come before make_item, which refuses a full team.
        remove_item(leaving);
    } else if (items_.empty()) {
        // With the hero and the whole team fallen a pet made now would stand up alone, the field would no longer
        // count as lost, and the revival the player pays for could not happen: it joins when the team is next made.
        const hero::hero* const leader = battlefield::get_hero();
        if (leader && leader->is_dead()) return nullptr;
    }
    pet::pet* joining = make_item(in_change.new_index);
    if (!joining) return nullptr;
    joining->reset();
    joining->set_home_pos(home.x, home.y);
    joining->set_position(place.x, place.y);
    joining->hide_hp_gauge();
    // The new pet may have another range than the old one, so the homes of all rows are spread
    // again. False keeps everyone where they stand.
    refresh_pos(false);
    return joining;
}

void pet_list::change_sub_slot(const pet_slot_change& in_change) {
    const int position = in_change.slot_index;
    if (position < 0 || position >= std::ssize(sub_items_)) return;
    // Held so that the pet can still be disposed after the vector has dropped it.
    const engine::ref<pet::pet> leaving = sub_items_[position];
    sub_items_.erase(sub_items_.begin() + position);
    leaving->dispose();
    const engine::ref<pet::pet> made = make_sub_pet(in_change.new_index);
    if (!made) return;
    // The replacement takes the same position, because the order of the reserve is the order in
    // which participate_sub_pet sends pets in.
    sub_items_.insert(sub_items_.begin() + position, made);
    wait_below_screen(*made);
    pet_manager::getInstance().dispatch_refresh_sub_pet_pos();
}

} // namespace packbound::obj
