#pragma once

#include <optional>

#include "engine/runtime/singleton.h"
#include "game/obj/reward/logic/reward_data.h"
#include "game/ui/card_frame/card_frame.h"
#include "game/ui/kit.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound {

class equipment_pic;
class cube_pic;
namespace logic::deck::data {
class deck_data;
}

/// The square in which a screen shows one reward. It has no ground of its own and never changes: a screen that needs
/// a fresh look makes a new one through reward_slot_factory. Each kind below builds its contents as it is made.
class reward_slot_abstract : public engine::sprite {
public:
    /// A size of 0 or less is the default.
    reward_slot_abstract(std::optional<obj::reward_data> in_reward, bool in_touchable, double in_width,
                         double in_height);

protected:
    /// Each kind builds its contents here, once, when it is made.
    void init() override {}

public:
    /// The base shows nothing to reset and answers false, as every kind does.
    virtual bool reset() { return false; }

protected:
    void on_dispose() override;

public:
    /// The size it was made with, or what its contents cover once that is below 1 (after disposal it is 0).
    double width() const override { return width_ < 1 ? sprite::width() : width_; }
    double height() const override { return height_ < 1 ? sprite::height() : height_; }
    /// Null in the slot of a boss deck.
    const obj::reward_data* data() const { return data_ ? &*data_ : nullptr; }

protected:
    double default_width() const { return 103; }
    double default_height() const { return 103; }

    std::optional<obj::reward_data> data_;
    double width_;
    double height_;
};

/// The reward's picture alone.
class reward_slot : public reward_slot_abstract {
public:
    using reward_slot_abstract::reward_slot_abstract;

protected:
    /// The picture takes touches as the slot does.
    void init() override;
};

/// The picture with its amount: gold, gold box and ruby as a deck's reward.
class reward_slot_goods : public reward_slot_abstract {
public:
    using reward_slot_abstract::reward_slot_abstract;

    /// Clears the picture and the amount; answers false.
    bool reset() override;

protected:
    void init() override;

private:
    engine::weak<user_pic> pic_;
    engine::weak<engine::text_field> txt_amount_;
};

/// An item's picture with its count, as a deck's reward.
class reward_slot_item : public reward_slot_abstract {
public:
    using reward_slot_abstract::reward_slot_abstract;

protected:
    void init() override;
};

/// A pet's front view.
class reward_slot_pet : public reward_slot_abstract {
public:
    using reward_slot_abstract::reward_slot_abstract;

protected:
    void init() override;
};

/// A piece of equipment with its grade and set symbol.
class reward_slot_equipment : public reward_slot_abstract {
public:
    using reward_slot_abstract::reward_slot_abstract;

    /// Moves the legend symbol of the picture; false without one.
    bool set_symbol_pos(double in_x, double in_y);

protected:
    void init() override;

private:
    engine::weak<equipment_pic> pic_;
};

/// A cube or a cube card.
class reward_slot_cube : public reward_slot_abstract {
public:
    using reward_slot_abstract::reward_slot_abstract;

    /// Moves the legend symbol of the picture; false without one.
    bool set_symbol_pos(double in_x, double in_y);

protected:
    void init() override;

private:
    engine::weak<cube_pic> pic_;
};

/// The showcase of the pieces an equipment card can give.
class reward_slot_equipment_card : public reward_slot_abstract {
public:
    using reward_slot_abstract::reward_slot_abstract;

protected:
    void init() override;
};

/// The showcase of the pets a pet card can give.
class reward_slot_pet_card : public reward_slot_abstract {
public:
    using reward_slot_abstract::reward_slot_abstract;

protected:
    void init() override;
};

/// The showcase of the items an item card can give.
class reward_slot_item_card : public reward_slot_abstract {
public:
    using reward_slot_abstract::reward_slot_abstract;

protected:
    void init() override;
};

/// A card as the card itself, for the drop lists.
class reward_slot_card : public reward_slot_abstract {
public:
    using reward_slot_abstract::reward_slot_abstract;

protected:
    void init() override;

public:
    /// Resets the card; answers false.
    bool reset() override;

private:
    engine::weak<card_frame> card_;
};

/// A boss deck: its card, grey at a count of 0, which opens the card when touched.
class reward_slot_deck_boss : public reward_slot_abstract {
public:
    reward_slot_deck_boss(const logic::deck::data::deck_data* in_deck, bool in_touchable, int in_boss_card_count,
                          double in_width, double in_height)
        : reward_slot_abstract(std::nullopt, in_touchable, in_width, in_height), deck_(in_deck),
          boss_card_count_(in_boss_card_count) {}

protected:
    void init() override;

private:
    const logic::deck::data::deck_data* deck_;
    engine::weak<card_frame> card_;
    /// The deck's first card; -1 for a deck without cards.
    int card_index_ = -1;
    int boss_card_count_;
};

/// Chooses the slot for a reward. Only an equipment card's showcase and a boss deck's card answer touches themselves.
class reward_slot_factory : public engine::singleton<reward_slot_factory> {
public:
    /// Null only for a design that has no piece.
    engine::ref<reward_slot_abstract> make(const obj::reward_data& in_reward, bool in_touchable, double in_width,
                                           double in_height) const;
    /// The same, but a card shows its own picture.
    engine::ref<reward_slot_abstract> make_for_appear_info(const obj::reward_data& in_reward, bool in_touchable,
                                                           double in_width, double in_height) const;
    /// A deck's reward, with its amount for gold, ruby and items; for a boss deck its card.
    engine::ref<reward_slot_abstract> make_for_deck(const logic::deck::data::deck_data* in_deck, bool in_touchable,
                                                    int in_boss_card_count, double in_width, double in_height) const;
};

/// The colour of the slot (kit::add_slot) behind a reward: a piece's or a cube's grade, else that of its kind.
kit::hue reward_hue(const obj::reward_data& in_reward);

} // namespace packbound
