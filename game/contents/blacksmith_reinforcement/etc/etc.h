#pragma once

#include "game/contents/blacksmith_reinforcement/places.h"

namespace engine {
class movie_clip;
}

namespace packbound::contents::blacksmith_reinforcement {

/// The words for a chance of success: its band, each band holding its lower bound.
std::string prob_words(double in_prob);

/// One of the two items that can go with an attempt: its picture, the count held and whether it is switched on. A
/// touch on the slot's background switches an item held, or opens the shop on an item not held.
class item_slot : public engine::sprite {
public:
    /// The switch after a touch toggled it.
    static constexpr engine::event<bool> EVENT_REFRESH{"event_refresh"};

    /// Its holder places it.
    item_slot(const engine::texture_atlas* in_atlas, int in_item_index);

    void refresh_count();
    bool is_check() const { return is_check_; }
    /// Sets the switch and its frame, and tells no one.
    void is_check(bool in_is_check);

private:
    const int item_index_;
    bool is_check_ = false;
    /// "slot_sub" off and "slot_sub_on" on.
    engine::ref<engine::movie_clip> img_slot_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_count_;
};

/// The gold cost, the chance in words, and the two items that can go with an attempt.
class etc : public engine::sprite {
public:
    /// The player switched the probability item or the safe item on or off.
    static constexpr engine::event<bool> EVENT_ITEM_ADD_REFRESH{"event_item_add_refresh"};
    static constexpr engine::event<bool> EVENT_ITEM_SAFE_REFRESH{"event_item_safe_refresh"};
    static constexpr theme::color TXT_COLOR_ITEM_USE = 0x00FFCC;
    static constexpr theme::color TXT_COLOR_ITEM_NOT_USE = 0x666666;

    explicit etc(const engine::texture_atlas* in_atlas);

    /// Follows the item counts until `remove_event`; false when it already does.
    bool add_event();
    /// False when it was not following them.
    bool remove_event();
    void set_gold(const equipment_info* in_main);
    void set_prob(const equipment_info* in_main, const equipment_info* in_sub, bool in_use_item_add);
    void refresh_add(bool in_is_use);
    void refresh_safe(bool in_is_use);
    void reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    void on_dispose() override;

    engine::ref<engine::text_field> txt_gold_;
    engine::ref<engine::text_field> txt_prob_;
    engine::ref<engine::text_field> txt_item_safe_;
    engine::ref<engine::text_field> txt_item_add_;
    engine::ref<item_slot> slot_safe_;
    engine::ref<item_slot> slot_add_;
    bool did_add_event_ = false;
};

} // namespace packbound::contents::blacksmith_reinforcement
