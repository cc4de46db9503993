#pragma once

#include "game/ui/screen.h"

namespace packbound::obj {
class unit;
}

namespace packbound::contents::character_manage {

/// Holds the figure of the hero or of one pet, with its feet at the origin. The hero tries on every piece that the
/// player touches.
class character : public engine::sprite {
public:
    /// A duel hero wears the duel loadout.
    explicit character(bool in_is_pvp_mode) : is_pvp_mode_(in_is_pvp_mode) {}

    /// The index is that of a full set for the hero. False when that unit stands there already.
    bool refresh(const character_id& in_unit);
    int character_type() const { return shown_.type; }
    int character_index() const { return shown_.index; }

private:
    void init() override;
    bool is_hero() const;
    void on_touch(const engine::touch_event& in_touch);
    void try_on(int in_inventory_index, int in_equip_state);
    void on_equip(int in_slot, int in_inventory_index);

    engine::ref<obj::unit> unit_;
    character_id shown_{.index = -1};
    bool is_pvp_mode_;
};

} // namespace packbound::contents::character_manage
