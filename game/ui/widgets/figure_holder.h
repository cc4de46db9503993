#pragma once

#include "game/logic/game/game_event_data.h"
#include "game/obj/pet/ui/pet_factory.h"
#include "game/ui/screen.h"

namespace packbound::logic::equipment::info {
class equipment_info;
}
namespace packbound::obj::unit {
class unit;
}

namespace packbound {

/// Holds the figure of a hero or of one pet, with its feet at the origin, front view and idle, that takes no battle
/// touch; a touch that begins on it tells the screens which unit stands there. The character screens' holders and the
/// pet choice's stand on it.
class figure_holder : public engine::sprite {
public:
    /// The player's hero, by the index of its full set, or a pet. False when that unit stands there already.
    bool refresh(const character_id& in_unit);
    /// Takes over a figure made elsewhere, with whatever it wears. A touch on it reports `in_id`.
    void set_unit(const character_id& in_id, obj::unit::unit* in_figure);

    /// The figure shown with its idle animation, or hidden and still, with the holder.
    void show();
    void hide();
    /// Nobody stands there.
    void clear();

    int character_type() const { return character_type_; }
    int character_index() const { return character_index_; }

protected:
    /// A touch began on the figure: tells the screens which unit stands here, then clicks.
    virtual void touched();
    /// A new figure stands in the holder.
    virtual void on_unit_set() {}
    void init() override;
    bool is_hero() const;
    /// A duel's holder shows the hero in the duel loadout, and may grey its figure; a plain holder does neither.
    virtual bool is_pvp_mode() const { return false; }
    virtual bool greys_figure() const { return false; }

    engine::ref<obj::unit::unit> unit_;

private:
    void on_touch(const engine::touch_event& in_touch);

    /// The unit shown: 0 hero (by its full set) or 1 pet (by its index).
    int character_type_ = 0;
    int character_index_ = -1;
    obj::pet_factory pet_factory_;
};

/// A hero's holder whose figure follows the pieces the player touches and wears, for the hero screen and the duel
/// loadout.
class fitting_figure : public figure_holder {
public:
    // A pet ignores both.
    /// Shows the piece's look in place of the last one tried on.
    void try_on(const logic::equipment::info::equipment_info& in_piece);
    void ani_equip();

protected:
    void init() override;
    void on_dispose() override;

private:
    // The hero follows the pieces by itself: a touched one is tried on, a worn one celebrated.
    void on_touch_piece(int in_inventory_index, unsigned in_equip_state);
    void on_equip(unsigned in_slot, int in_inventory_index);

    bool did_add_event_ = false;
};

} // namespace packbound
