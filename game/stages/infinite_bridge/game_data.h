#pragma once

#include <optional>

#include "game/logic/equipment/info/equipment_info.h"
#include "game/stages/infinite_bridge/util/util_rebirth_keeper.h"
#include "game/stages/infinite_bridge/util/util_rebirth_piece.h"
#include "game/stages/infinite_bridge/util/util_reward_make.h"
#include "game/stages/ingame_abstract/game_data_abstract.h"

namespace packbound::stages::infinite_bridge {

/// A list not made yet reads as an empty one.
template <typename T> const T& held(const std::optional<T>& in_list) {
    static const T none;
    return in_list ? *in_list : none;
}

/// The record of one floor of the bridge. Its rewards are rolled at the floor's start and may drop during its waves,
/// but all are granted at its clear: a lost or abandoned floor grants nothing. A rebirth battle keeps here the
/// pieces that its keeper drops.
class game_data : public game_data_abstract {
public:
    using reward_vec = std::vector<obj::reward_data>;

    /// The floor being played; after a rebirth begun in the lobby, the last one cleared.
    int stage_level = 0;

    bool reset() override;
    /// Rolls the floor's experience, coin value and rewards; false without a row for its difficulty.
    bool set_reward_info(const logic::infinite_bridge::reward_data::local_data* in_table);
    /// Lets one of two or more rolled rewards out early, half of the time.
    std::optional<obj::reward_data> get_random_reward_during_game(int in_wave) override;
    /// Records a reward that a cloud gave; false before the floor was rolled.
    bool add_reawrd_during_game(const obj::reward_data& in_reward);
    /// Grants the floor's goods, once; false when they were granted already.
    bool take_reward();
    /// What the result lists: the rewards without equipment, then the pieces that really went into the bag.
    reward_vec total_gain_reward_vec() const;
    reward_vec total_gain_reward_during_game_vec() const override;

    bool set_rebirth_keeper_info(int in_floor) const {
        return util_rebirth_keeper_ && util_rebirth_keeper_->set_info(in_floor);
    }
    /// A rebirth begun in the lobby counts the floor below.
    bool set_rebirth_info_prev_stage() {
        --stage_level;
        return true;
    }
    /// Rolls the keeper's pieces once.
    bool make_rebirth_piece();
    /// Puts the keeper's pieces into the player's store, whether picked up or not.
    bool take_rebirth_piece();

    /// The quick-clear watch: started here, and a floor cleared within seconds of it is marked. The bridge itself
    /// never starts it, so its floors keep their rewards however quickly they fall.
    void set_start_time();
    bool is_abusing();

    using equipment_vec = std::vector<engine::ref<logic::equipment::info::equipment_info>>;
    const reward_vec& gain_reward_vec() const { return held(gain_reward_vec_); }
    void gain_reward_vec(reward_vec in_rewards) { gain_reward_vec_ = std::move(in_rewards); }
    /// The pieces of equipment that the clear really put into the bag.
    const equipment_vec& gain_equipment_info_vec() const { return held(gain_equipment_info_vec_); }
    void gain_equipment_info_vec(equipment_vec in_pieces) { gain_equipment_info_vec_ = std::move(in_pieces); }
    const reward_vec& gain_rebirth_piece_vec() const { return held(gain_rebirth_piece_vec_); }
    void gain_rebirth_piece_vec(reward_vec in_pieces) { gain_rebirth_piece_vec_ = std::move(in_pieces); }
    /// Never set on the bridge, so it never holds a wave's hiding back.
    bool did_appear_special_type() const { return did_appear_special_type_; }
    void did_appear_special_type(bool in_value) { did_appear_special_type_ = in_value; }
    /// This floor's advert reward has dropped already.
    bool did_gain_ad_reward() const { return did_gain_ad_reward_; }
    void did_gain_ad_reward(bool in_did_gain) { did_gain_ad_reward_ = in_did_gain; }
    /// Floors cleared in this visit, counted round to ten.
    int play_count_for_save() const { return play_count_for_save_; }
    void play_count_for_save(int in_count) { play_count_for_save_ = in_count; }

    /// Forgets the floor's lists, marks and helpers for good.
    bool clear() override;

private:
    // Each list is missing until the floor's first roll, and again once forgotten.
    std::optional<reward_vec> gain_reward_vec_;
    std::optional<reward_vec> gain_reward_during_game_vec_;
    std::optional<equipment_vec> gain_equipment_info_vec_;
    std::optional<reward_vec> gain_rebirth_piece_vec_;
    bool did_appear_special_type_ = false;
    double start_time_ = 0;
    bool is_abusing_ = false;
    int play_count_for_save_ = 0;
    bool did_gain_ad_reward_ = false;
    std::optional<util_reward_make> util_reward_make_{std::in_place};
    std::optional<util_rebirth_keeper> util_rebirth_keeper_{std::in_place};
    std::optional<util_rebirth_piece> util_rebirth_piece_{std::in_place};
};

} // namespace packbound::stages::infinite_bridge
