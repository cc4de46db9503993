#pragma once

#include <optional>

#include "game/obj/reward/logic/reward_data.h"
#include "game/ui/kit.h"

namespace packbound {

class stat_obj_pic;
namespace logic::deck::data {
struct deck_data;
}

/// The square in which a screen shows one reward. It has no ground of its own and never changes: a screen that needs
/// a fresh look makes a new one through reward_slot_factory.
class reward_slot : public engine::sprite {
public:
    static constexpr double DEFAULT_SIZE = 103;

    /// A size of 0 or less is the default.
    reward_slot(std::optional<obj::reward_data> in_reward, bool in_touchable, double in_width, double in_height);

    /// Null in the slot of a boss deck.
    const obj::reward_data* data() const { return data_ ? &*data_ : nullptr; }
    double width() const override { return box_.width; }
    double height() const override { return box_.height; }
    /// Moves the legend symbol of a piece or a cube; false for any other reward.
    bool set_symbol_pos(double in_x, double in_y);

private:
    friend class reward_slot_factory;

    void add_contents();
    void add_amount();
    void add_card(int in_card_index, int in_count, bool in_opens_card);
    template <class Picture> void add_stat_obj();
    template <class Showcase> void add_random_prize();
    void add_equipment_card();

    std::optional<obj::reward_data> data_;
    engine::rect box_;
    engine::weak<stat_obj_pic> stat_obj_pic_;
};

/// Chooses what a slot shows. Only an equipment card's showcase and a boss deck's card answer touches themselves.
class reward_slot_factory {
public:
    /// Null only for a design that has no piece.
    static engine::ref<reward_slot> make(const obj::reward_data& in_reward, bool in_touchable = false,
                                         double in_width = -1, double in_height = -1);
    /// The same, but a card shows its own picture.
    static engine::ref<reward_slot> make_for_appear_info(const obj::reward_data& in_reward, bool in_touchable = false,
                                                         double in_width = -1, double in_height = -1);
    /// A deck's reward, with its amount for gold, ruby and items; for a boss deck its card, grey at a count of 0.
    static engine::ref<reward_slot> make_for_deck(const logic::deck::data::deck_data* in_deck, bool in_touchable,
                                                  int in_boss_card_count, double in_width = -1, double in_height = -1);
};

/// The colour of the slot (kit::add_slot) behind a reward: a piece's or a cube's grade, else that of its kind.
kit::hue reward_hue(const obj::reward_data& in_reward);

namespace kit {
/// An untouchable slot on its coloured ground, filling the box. Dispose what this answers to take both away.
engine::sprite* add_reward(engine::container* in_parent, const engine::rect& in_box, const obj::reward_data& in_reward);
} // namespace kit

} // namespace packbound
