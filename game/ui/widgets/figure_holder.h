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
    engine::ref<obj::unit::unit> unit_;
};

/// Puts a figure made elsewhere, with whatever it wears, in the holder's slot in place of the last: placed at the
/// origin as it is added, or once it stands still and faces front.
void stand_figure(engine::sprite& in_holder, engine::ref<obj::unit::unit>& in_slot, obj::unit::unit* in_figure,
                  bool in_place_last = false);
/// Runs the action when a touch begins on the holder's figure.
void hear_touch_began(engine::sprite& in_holder, std::function<void()> in_touched);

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
    void init() override;

private:
    obj::pet_factory pet_factory_;
    /// The unit shown: 0 hero (by its full set) or 1 pet (by its index).
    int character_type_ = 0;
    int character_index_ = -1;
};

/// A hero's holder whose figure follows the pieces the player touches and wears, for the hero screen (on a holder of a
/// named unit) and the duel loadout (on a plain one): a touched piece is tried on, a worn one celebrated. A pet ignores
/// both. It hears them from the moment it is made until it is disposed.
template <class Holder> class fitting_figure : public Holder {
protected:
    void init() override;
    void on_dispose() override;
};

/// Stops a fitting figure hearing the pieces touched and worn; its dispose does it too, for a holder that has not.
void stop_following_pieces(engine::object* in_holder);

extern template class fitting_figure<figure_holder>;
extern template class fitting_figure<unit_holder>;

} // namespace packbound
