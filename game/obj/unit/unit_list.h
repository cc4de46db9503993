#pragma once

#include <algorithm>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/vexel/container.h"
#include "game/obj/unit/unit.h"

namespace packbound::obj {

/// The layer a list's fighters stand on, and the fighters. A list that holds more beside them, in an order of its own,
/// gives the list a record of its own with these two among its fields.
template <class Unit> struct unit_list_fields {
    engine::weak<engine::container> layer_;
    std::vector<engine::ref<Unit>> items_;
};

template <class Unit, class Fields = unit_list_fields<Unit>> class unit_list;

/// The fighters of a list as it stands now, which a walk may add to or remove from.
template <class Unit, class Fields> std::vector<Unit*> units_of(const unit_list<Unit, Fields>& in_list) {
    return {in_list.data().begin(), in_list.data().end()};
}

/// The first fighter of a list that passes a test, or null.
template <class Unit, class Fields, class Test> Unit* find_unit(const unit_list<Unit, Fields>& in_list, Test in_test) {
    const auto& items = in_list.data();
    const auto found = std::find_if(items.begin(), items.end(), [&](Unit* in_item) { return in_test(*in_item); });
    return found == items.end() ? nullptr : found->get();
}

/// Does something to every fighter of a list that is not disposed by the time its turn comes; false when the list
/// was empty.
template <class Unit, class Fields, class Action>
bool for_each_unit(const unit_list<Unit, Fields>& in_list, Action in_action) {
    const std::vector<Unit*> present = units_of(in_list);
    for (Unit* item : present) {
        if (!item->disposed()) in_action(*item);
    }
    return !present.empty();
}

/// Owns the fighters of one kind that stand on a layer, and passes calls on to all of them.
/// Each such call answers false when the list is empty. Disposing the list disposes its fighters.
template <class Unit, class Fields> class unit_list : public engine::event_dispatcher, protected Fields {
public:
    explicit unit_list(engine::container* in_layer) { this->layer_ = in_layer; }

    /// In the order of their making. Walk a copy (`units_of`) if the walk may add or remove one.
    const std::vector<engine::ref<Unit>>& data() const { return items_; }
    bool is_exist() const { return !items_.empty(); }

    Unit* get_item_using_id(int in_id) const {
        return find([in_id](const unit::unit& in_item) { return in_item.id() == in_id; });
    }
    /// Makes everyone fresh for a battle, and untouchable.
    bool reset() {
        return for_each([](unit::unit& in_item) {
            in_item.reset();
            in_item.set_visible_select(false, true);
        });
    }
    bool reset_target() {
        return for_each([](unit::unit& in_item) { in_item.reset_target(); });
    }
    bool start_move() {
        return for_each([](unit::unit& in_item) { in_item.start_move(); });
    }
    bool return_home(double in_duration) {
        return for_each([=](unit::unit& in_item) { in_item.return_home(in_duration); });
    }

protected:
    /// Disposes one fighter without any effect or event; false when it is not here.
    bool remove_item(Unit* in_item) {
        if (std::erase_if(items_, [in_item](const Unit* in_listed) { return in_listed == in_item; }) == 0) return false;
        if (unit_state_machine* const machine = in_item->state_machine())
            machine->reset(); // one that falls while casting must not leave the field dark
        in_item->dispose();
        return true;
    }
    /// Disposes every fighter; each list publishes its own form.
    virtual void clear_items() {
        for_each([](unit::unit& in_item) { in_item.dispose(); });
        items_.clear();
    }
    std::vector<Unit*> snapshot() const { return units_of(*this); }
    int count() const { return static_cast<int>(items_.size()); }
    template <class Test> Unit* find(Test in_test) const { return find_unit(*this, in_test); }
    template <class Action> bool for_each(Action in_action) { return for_each_unit(*this, in_action); }

    // What only some of the lists offer; each publishes its own.
    /// Shows or hides the selection marks of one row, or of all for -1; true when anyone took the call.
    bool set_visible_touch_point(bool in_is_visible, bool in_is_change_touchable, int in_range) {
        bool is_taken = false;
        for_each([&](unit::unit& in_item) {
            if (in_range == -1 || in_item.range() == in_range)
                is_taken |= in_item.set_visible_select(in_is_visible, in_is_change_touchable);
        });
        return is_taken;
    }

    Unit* get_item(int in_position) const {
        return in_position >= 0 && in_position < count() ? items_[in_position].get() : nullptr;
    }
    Unit* get_item_using_index(int in_index) const {
        return find([in_index](const unit::unit& in_item) { return in_item.index() == in_index; });
    }
    /// How many are of that kind, dead or alive.
    int get_item_count(int in_index) const {
        const auto is_of_kind = [in_index](const Unit* in_item) { return in_item->index() == in_index; };
        return static_cast<int>(std::count_if(items_.begin(), items_.end(), is_of_kind));
    }
    bool set_idle() {
        return for_each([](unit::unit& in_item) { in_item.set_idle(); });
    }
    bool set_touch(bool in_value) {
        return for_each([=](unit::unit& in_item) { in_item.set_touchable(in_value); });
    }
    /// Scrolls everyone down.
    bool move(double in_distance) {
        return for_each([=](unit::unit& in_item) { in_item.set_y(in_item.y() + in_distance); });
    }
    /// A hiding monster keeps its gauge hidden.
    bool show_hp_gauge() {
        return for_each([](Unit& in_item) {
            if constexpr (requires { in_item.is_hiding(); })
                if (in_item.is_hiding()) return;
            in_item.show_hp_gauge();
        });
    }

    void on_dispose() override {
        clear_items();
        event_dispatcher::on_dispose();
    }

    /// One frame of everyone built. `in_on_dead` answers whether it removed the fighter, which ends the frame.
    template <class OnDead> bool update_items(double in_elapsed_time, bool in_need_update_cooltime, OnDead in_on_dead) {
        const std::vector<Unit*> present = snapshot();
        for (Unit* item : present) {
            if (!item->did_init()) continue;
            if (item->is_dead() && in_on_dead(*item)) break;
            item->update(in_elapsed_time, in_need_update_cooltime);
        }
        return !present.empty();
    }

    using Fields::items_;
    using Fields::layer_;
};

} // namespace packbound::obj
