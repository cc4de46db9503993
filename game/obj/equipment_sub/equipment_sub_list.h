#pragma once

#include <memory>
#include <vector>

#include "engine/vexel/sprite.h"

namespace packbound::obj {

class equipment_sub_data;
class equipment_sub_item;
class equipment_sub_list;
namespace unit {
class unit;
}

/// Makes the companion of a kind.
class equipment_sub_factory {
public:
    /// An attacking companion for a kind of attack, else one that only shows; null without a kind.
    engine::ref<equipment_sub_item> make(equipment_sub_list* in_list, const equipment_sub_data* in_data,
                                         double in_add_ratio) const;
};

/// A fighter's armed companions, at most one of each kind. Each shoots on a timer of its own.
class equipment_sub_list : public engine::sprite {
public:
    explicit equipment_sub_list(unit::unit* in_owner);
    ~equipment_sub_list() override;

    /// Removes them all.
    bool reset();
    /// Adds the companion that a row of the equipment table carries, if it carries one.
    bool add_item(int in_equipment_index, double in_add_ratio = 0);
    /// False for an unknown kind and for one that is here. Its timer waits for `reset_cooltime`.
    bool add_item_using_index(int in_index, double in_add_ratio = 0);
    /// False when there is none.
    bool update_cooltime(double in_elapsed_time);
    /// Starts every timer anew; false when there is none.
    bool reset_cooltime();
    bool is_exist() const { return !items_.empty(); }
    unit::unit* owner() const { return owner_; }

protected:
    void on_dispose() override;

private:
    std::vector<engine::ref<equipment_sub_item>> items_;
    std::unique_ptr<equipment_sub_factory> factory_;
    engine::weak<unit::unit> owner_;
};

} // namespace packbound::obj
