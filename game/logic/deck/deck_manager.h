#pragma once

#include <string>

#include "engine/runtime/event.h"
#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"
#include "game/logic/deck/util_deck_shop.h"

namespace packbound::logic::card::data {
struct card_data;
}

namespace packbound::logic::deck {

/// Buying, granting and filling decks and paying their rewards; the progress that the deck screens show.
/// `in_include_unplaced` also counts the cards of which the player holds a copy that is not placed yet.
class deck_manager : public engine::event_dispatcher, public engine::singleton<deck_manager> {
public:
    /// The keys of the two new flags in their saved form.
    static constexpr const char* KEY_IS_SHOP_NEW = "s_n";
    static constexpr const char* KEY_IS_INVENTORY_NEW = "i_n";

    // The payload is the deck's index.
    static constexpr engine::event<int> EVENT_TAKE{"event_take"};
    static constexpr engine::event<int> EVENT_RECEIVE_REWARD{"event_receive_reward"};
    /// The deck and the card placed into it.
    static constexpr engine::event<int, int> EVENT_EQUIP_CARD{"event_eqip_card"};
    static constexpr engine::event<> EVENT_REFRESH_NEW{"event_refresh_new"};

    bool buy(int in_index);
    /// Grants a deck for free.
    bool take(int in_index, bool in_show_notice, bool in_need_save = true);

    /// Places one of the player's copies into an owned deck. The slot, the card's place in the deck's list, only goes
    /// to the server's hook.
    bool equip_card(int in_index, int in_card_index, int in_slot_index);

    /// Whether every card is placed, or the deck has been paid.
    bool is_complete(int in_index) const { return get_progress_ratio(in_index, false) >= 1; }
    bool is_enable_receive_reward(int in_index, bool in_include_unplaced) const;
    /// Whether placing the copies at hand would make some deck payable.
    bool has_complete_and_not_receive() const;
    /// Pays a full deck. When the player may choose the pet, it opens that choice instead and answers false.
    bool receive_reward(int in_index, bool in_show_detail = true);
    bool receive_reward_pet_select(int in_index, int in_pet_index);
    /// The line about pet choice tickets for a deck with that reward, or nothing.
    std::string str_pet_select_item(int in_reward_type) const;

    int get_have_count_using_data(const data::deck_data* in_data, bool in_include_unplaced) const;
    int get_have_count(int in_index, bool in_include_unplaced) const;
    double get_progress_ratio_using_data(const data::deck_data* in_data, bool in_include_unplaced) const;
    double get_progress_ratio(int in_index, bool in_include_unplaced) const;
    /// "2/3"
    std::string str_progress(int in_index) const;
    bool has_equip_enable_card(int in_index) const;
    /// The deck's first card, which names and pictures a boss deck.
    const card::data::card_data* get_card_data(const data::deck_data* in_data) const;

    bool is_enable_appear(int in_level, int in_stage) const;
    /// Whether the deck cannot be bought, for want of a price or of a cleared stage.
    bool is_locked(const data::deck_data* in_data) const;

    util_deck_shop::deck_list get_shop_item_vec() const { return shop_.get_shop_item_vec(); }
    std::optional<util_deck_shop::deck_list> get_shop_item_vec_part(int in_type, bool in_need_sort) const {
        return shop_.get_shop_item_vec_part(in_type, in_need_sort);
    }
    /// Grants every boss deck that has become available; false when there is none.
    bool take_boss_deck();

    bool is_shop_new() const { return is_shop_new_; }
    bool is_inventory_new() const { return is_inventory_new_; }
    bool reset_shop_new();
    bool reset_inventory_new();
    void reset();

    bool show_detail_popup(int in_index) const;
    bool show_detail_have_popup(int in_index, bool in_is_auto_equip) const;
    bool show_deck_manage(int in_tab, int in_sub_tab) const;

    engine::json save() const;
    bool load(const engine::json& in_data);

private:
    util_deck_shop shop_;
    bool is_shop_new_ = false;
    bool is_inventory_new_ = false;
};

} // namespace packbound::logic::deck
