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

/// Holds one figure with its feet at the origin, front view and idle, that takes no battle touch and shows no gauge.
/// The character screens' holders and the pet choice's stand on it.
class figure_holder : public engine::sprite {
public:
    /// The figure shown with its idle animation, or hidden and still, with the holder.
    void show();
    void hide();

protected:
    /// A touch began on the figure.
    virtual void touched() = 0;
    void init() override;
    /// Takes over a figure made elsewhere, with whatever it wears, in place of the last: placed at the origin as it is
    /// added, or once it stands still and faces front.
    void stand(obj::unit::unit* in_figure, bool in_place_last = false);
    /// Nobody stands there.
    void clear();

    engine::ref<obj::unit::unit> unit_;

private:
    void on_touch(const engine::touch_event& in_touch);
};

/// Holds the hero or one pet, named by its type and index; a touch that begins on it tells the screens which unit
/// stands there, then clicks. The character screen's and the pet choice's holders stand on it.
class unit_holder : public figure_holder {
public:
    /// The player's hero, by the index of its full set, or a pet. False when that unit stands there already (nothing
    /// changes), for another type, or when none could be made: the holder then stands empty.
    bool refresh(int in_type, int in_index);
    int character_type() const { return character_type_; }
    int character_index() const { return character_index_; }

protected:
    void touched() override;

private:
    obj::pet_factory pet_factory_;
    /// The unit shown: 0 hero (by its full set) or 1 pet (by its index).
    int character_type_ = 0;
    int character_index_ = -1;
};

/// A hero's holder whose figure follows the pieces the player touches and wears, for the hero screen (on a holder of a
/// named unit) and the duel loadout (on a plain one).
template <class Holder> class fitting_figure : public Holder {
protected:
    void init() override;
    void on_dispose() override;
    /// Stops hearing the pieces touched and worn; the dispose does it too, for a holder that has not.
    void stop_following_pieces();

private:
    // A pet ignores both.
    /// Shows the piece's look in place of the last one tried on.
    void try_on(const logic::equipment::info::equipment_info& in_piece);
    void ani_equip();
    // The hero follows the pieces by itself: a touched one is tried on, a worn one celebrated.
    void on_touch_piece(int in_inventory_index, unsigned in_equip_state);
    void on_equip(unsigned in_slot, int in_inventory_index);
    bool is_hero() const;

    bool did_add_event_ = false;
};

extern template class fitting_figure<figure_holder>;
extern template class fitting_figure<unit_holder>;

} // namespace packbound
