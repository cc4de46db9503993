/*
 * Loads a wave of monsters and runs it until they have fallen. Reserved entries are turned into
 * monsters off screen, and each one strikes an entry from the reserve when its loaded event
 * arrives; the last one resets the list and announces that the wave is ready. Monsters made
 * without a reservation take the same path but start fighting once loaded. Rows are laid out by
 * attack range with the boss in the middle, and the update handles deaths, rewards and the opening
 * of covers. Once the monsters are dropped for good, no more can be made.
 */
#include "game/obj/monster/ui/monster_list.h"

#include <algorithm>

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/state/states.h"
#include "game/obj/monster/ui/monster_factory.h"
#include "game/obj/unit/battlefield.h"

namespace packbound::obj {
namespace {

/// Both coordinates of the spot at which a wave loads.
constexpr double OFF_SCREEN = -500;
// Sets the default line from which the rows are measured: with a screen height of 1000 it lies at
// 500 - 92 = 408.
constexpr double SHORT_ROW_ABOVE_MIDDLE = 92;
// Each row's depth is taken off this as it is off the front line, so the rows set out with the
// same gaps they have at home.
constexpr double SHORT_ROW_START_Y = -100;
/// As both coordinates of a new monster, this sends it to its place in the rows.
constexpr double AT_HOME = -1;

bool is_known(unsigned in_index) {
    return monster_table::getInstance().get_data_using_index(static_cast<int>(in_index)) != nullptr;
}

} // namespace

bool monster_list::reserve_item_to_make(unsigned in_index, int in_level, int in_type,
                                        const unit_inventory_data* in_inventory) {
    // An entry leaves the reserve when its monster loads. One that could never be made would keep
    // the reserve from emptying, and the wave would never be announced as loaded.
    if (in_level < 0 || !is_known(in_index)) return false;
    // Only the pointer to the loadout is kept, so the loadout must live until the monster has been
    // made.
    reserve_.push_back({static_cast<int>(in_index), in_level, in_type, in_inventory});
    return true;
}

// The whole wave is made before any of it is put on the layer.
bool monster_list::make_reserved_item() {
    if (reserve_.empty()) return false;
    // The loaded listener erases from the reserve, which would break this loop if it ran inside
    // it. It does not, because a monster sends that event only some time after its skeleton has
    // loaded.
    for (const monster_reserve_data& wanted : reserve_)
        make_item(wanted.index(), wanted.level(), wanted.type(), OFF_SCREEN, OFF_SCREEN, false, wanted.inventory());
    if (layer_)
        for (monster::monster* made : snapshot()) layer_->add_child(made);
    return true;
}

bool monster_list::make_item(unsigned in_index, int in_level, int in_type, double in_x, double in_y,
                             bool in_is_add_to_layer, const unit_inventory_data* in_inventory) {
    // Checked before the id is raised, so a refused call uses up no id.
    if (disposed() || !layer_ || !factory_ || is_items_dropped_ || !is_known(in_index)) return false;
    // Ids start at 1 and are not reused until clear sets the counter back to 0.
    const engine::ref<monster::monster> made =
        factory_->make(++last_id_, in_index, in_level, in_type, this, in_inventory);
    made->add_event_listener(unit_enum::EVENT_LOADED, this, [this](unit::unit* in_monster) {
        in_monster->remove_event_listener(unit_enum::EVENT_LOADED, this);
        // An exact comparison works because -1 is stored as given, not computed. Both coordinates
        // must match.
        if (in_monster->x() == AT_HOME && in_monster->y() == AT_HOME) {
            // The newcomer is already in the list, so it gets a home along with the others.
            // Passing false leaves those already on the field where they stand.
            refresh_pos(false);
            in_monster->set_position(in_monster->home_x(), in_monster->home_y());
        }

        // The type is not compared, as the factory may have changed it. Equal entries are
        // interchangeable: with two of the same index and level, each load strikes one, in
        // whatever order they finish.
        const auto reserved =
            std::find_if(reserve_.begin(), reserve_.end(), [in_monster](const monster_reserve_data& in_wanted) {
                return in_wanted.index() == in_monster->index() && in_wanted.level() == in_monster->lv();
            });
        if (reserved == reserve_.end()) {
            battlefield::make_effect_at_center(effect_enum::TYPE_DEAD, *in_monster);
            in_monster->show_hp_gauge();
            in_monster->start_move();
            return;
        }
        reserve_.erase(reserved);
        // With three reserved, the first two loads stop here and the third goes on to reset the
        // whole list.
        if (!reserve_.empty()) return;
        reset();
        dispatch_event(EVENT_ALL_MONSTER_LOADED);
    });
    // The position must be set and the monster listed before its loaded event, as the listener
    // relies on both.
    made->set_position(in_x, in_y);
    items_.push_back(made);
    if (in_is_add_to_layer) layer_->add_child(made);
    return true;
}

void monster_list::clear_items(bool in_is_drop) {
    unit_list::clear_items();
    // Once set, the flag stays: a later call with false does not lift it.
    is_items_dropped_ = is_items_dropped_ || in_is_drop;
}

bool monster_list::clear() {
    clear_items(true);
    factory_.reset();
    reserve_.clear();
    layer_ = nullptr;
    last_id_ = 0;
    dead_count_ = 0;
    return true;
}

bool monster_list::remove_item(monster::monster* in_monster) {
    const auto is_it = [in_monster](const monster::monster* in_listed) { return in_listed == in_monster; };
    // Until it is found in the list the pointer is only compared, so one that is no longer listed
    // is never followed.
    if (std::ranges::none_of(items_, is_it)) return false;
    if (unit_state_machine* const machine = in_monster->state_machine())
        machine->reset(); // one that falls while casting must not leave the field dark
    // Disposed before it is erased, since the list may hold the last reference to it.
    in_monster->dispose();
    std::erase_if(items_, is_it);
    return true;
}

// At most one death is handled a frame.
bool monster_list::update(double in_elapsed_time, bool in_need_update_cooltime) {
    return update_items(in_elapsed_time, in_need_update_cooltime, [this](monster::monster& in_monster) {
        // These values are copied first because the monster is disposed before the reward and the
        // event use them.
        const engine::point center{in_monster.center_x(), in_monster.center_y()};
        const bool is_boss = in_monster.is_boss();
        const int index = in_monster.index();
        const int id = in_monster.id();
        battlefield::make_effect(effect_enum::TYPE_DEAD, center.x, center.y);
        // Two that fall in one frame are handled in two, and only the second is the last.
        const bool is_last_monster = count() <= 1;
        // A fallen monster leaves the list first, and is disposed after.
        unit_list::remove_item(&in_monster);
        game_etc_manager::getInstance().make_reward(center.x, center.y, is_boss, is_last_monster, index);
        // Any death brings the monsters still under cover into the fight. The fallen one has left
        // the list by now, so it is not among those started.
        disappear_hide_obj_force(true);
        dispatch_event(EVENT_MONSTER_DEAD, id, index);
        // Raised after the event, so a listener that reads the count during the dispatch does not
        // yet see this death.
        ++dead_count_;
        return true;
    });
}

bool monster_list::refresh_pos(bool in_need_move, double in_short_row_y) {
    // 0 stands for the default line, so a front line at exactly 0 cannot be asked for.
    const double front_y = in_short_row_y != 0 ? in_short_row_y : enums::HEIGHT() * 0.5 - SHORT_ROW_ABOVE_MIDDLE;
    monster::monster* boss = nullptr;
    for (monster::monster* member : items_) {
        if (member->is_boss()) boss = member;
    }

    for (const int range : {game_enum::RANGE_TYPE_SHORT, game_enum::RANGE_TYPE_MID, game_enum::RANGE_TYPE_LONG}) {
        unit_vec row;
        for (monster::monster* member : items_) {
            if (member->range() == range && !member->is_boss()) row.push_back(member);
        }
        // The boss was kept out of the row so that it can be put in the middle. With four others
        // it goes to place (4 + 1) / 2 = 2, the third of five; with three it also goes to 2, the
        // third of four; alone it goes to 0.
        if (boss && boss->range() == range) row.insert(row.begin() + (std::ssize(row) + 1) / 2, boss);

        const double depth = game_enum::get_range(range);
        battlefield::spread_homes(row, front_y - depth);
        if (!in_need_move) continue;
        // Only the height differs from home, so they walk in straight down their own columns.
        for (unit::unit* member : row) member->set_position(member->home_x(), SHORT_ROW_START_Y - depth);
    }
    return is_exist();
}

bool monster_list::appear_hide_obj(bool in_is_touch_enabled) {
    return for_each([=](monster::monster& in_monster) { in_monster.appear_hide_obj(in_is_touch_enabled); });
}

int monster_list::disappear_hide_obj_force(bool in_is_battle) {
    int opened = 0;
    for_each([&](monster::monster& in_monster) {
        // Only monsters that were really hiding are counted and started; the others are left as
        // they are.
        if (!in_monster.disappear_hide_obj_force()) return;
        ++opened;
        if (!in_is_battle) return;
        in_monster.show_hp_gauge();
        in_monster.start_move();
    });
    if (opened > 0 && in_is_battle)
        notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_MONSTER_APPEAR_ADD, opened));
    return opened;
}

monster::monster* monster_list::get_boss() const {
    return find([](const monster::monster& in_monster) { return in_monster.is_boss(); });
}

bool monster_list::is_exist_hiding_monster() const {
    return find([](const monster::monster& in_monster) { return in_monster.is_hiding(); }) != nullptr;
}

int monster_list::shortest_range() const {
    int shortest = -1;
    for (const monster::monster* member : items_) {
        // Ranges are compared as numbers, so the nearer row must have the smaller value. The
        // fallen are skipped because they can stay listed until an update takes them off.
        if (!member->is_dead() && (shortest == -1 || member->range() < shortest)) shortest = member->range();
    }
    return shortest;
}

bool monster_list::is_battle_enable_state() const {
    return is_exist() && !find([](const monster::monster& in_monster) {
               // A monster that fell while changing its form does not hold up the battle.
               return !in_monster.is_dead() && enemy_team::is_changing_mode(in_monster);
           });
}

} // namespace packbound::obj
