#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/obj/reward/logic/reward_data.h"
#include "game/obj/reward/logic/reward_drop.h"
#include "game/obj/reward/logic/reward_enum.h"

#include <string>
#include <variant>

namespace packbound::logic::equipment::info {
class equipment_info;
}
namespace packbound::logic::cube::info {
class cube_info;
}
namespace packbound::logic::rebirth_piece {
class rebirth_piece_info;
}
namespace engine {
class texture;
}
namespace packbound {
class user_pic;
}

namespace packbound::obj {

/// Hands rewards to the records that own them, decides which a stage may still offer, and opens their details.
class reward_manager : public engine::event_dispatcher, public engine::singleton<reward_manager> {
public:
    using equipment_info = logic::equipment::info::equipment_info;
    using cube_info = logic::cube::info::cube_info;
    using rebirth_piece_info = logic::rebirth_piece::rebirth_piece_info;

    // The kinds' tests, where the rules of a stage's offer speak of them.
    /// A box and a coin count as one kind where a list shows each kind once.
    static constexpr bool is_gold_type(int in_type) {
        return in_type == reward_enum::TYPE_GOLD_BOX || in_type == reward_enum::TYPE_GOLD;
    }
    /// Goods match a reward already taken on their type alone, whatever the index.
    static constexpr bool is_goods_type(int in_type) {
        return is_gold_type(in_type) || in_type == reward_enum::TYPE_RUBY;
    }
    /// Kinds that a stage may offer again however often they were taken.
    static constexpr bool is_enable_duplicate_type(int in_type) {
        return is_gold_type(in_type) || in_type == reward_enum::TYPE_EQUIPMENT_CARD ||
               in_type == reward_enum::TYPE_EQUIPMENT_SET || in_type == reward_enum::TYPE_ITEM_CARD;
    }

    /// False, without any message, when nothing was granted. `in_additional` is the piece or cube if already rolled.
    bool take_reward(int in_type, int in_index, double in_value, engine::object* in_additional = nullptr);
    /// `in_rolled` is the piece or cube if already rolled, or null.
    bool take_reward_equipment(int in_equipment_index, equipment_info* in_rolled);
    bool take_reward_cube(int in_cube_index, cube_info* in_rolled);

    /// Whether that stage of that difficulty may offer the reward.
    bool is_enable_take(int in_level, int in_stage, const reward_data& in_reward) const;
    /// Whether one of the ten stages of the same floor range has given it already.
    bool is_exist_reward_in_range(int in_level, int in_stage, const reward_data& in_reward) const;

    // The clouds' requests to the running battle: a reward, and one coin.
    static constexpr engine::event<const reward_drop&> EVENT_MAKE_REWARD{"event_make_reward"};
    static constexpr engine::event<position> EVENT_MAKE_REWARD_GOLD{"event_make_reward_gold"};

    // How a reward looks and is called, the same on every screen (reward_icons.cpp, reward_names.cpp).
    engine::texture* get_reward_icon_texture(int in_type, int in_index) const;
    engine::texture* get_reward_icon_texture_ingame(int in_type) const;
    bool set_reward_pic(user_pic* in_pic, int in_type, int in_index, bool in_is_small_pic = false) const;
    std::string str_reward(int in_type, int in_index, double in_value) const;
    std::string str_reward_equipment(int in_equipment_index) const;
    std::string str_reward_cube_card(int in_kind) const;

    /// Beside a reward that a detail popup explains: for an equipment, a rebirth piece or a cube its rolled record,
    /// for any other reward whether the player is receiving it just now.
    using detail_additional = std::variant<bool, engine::ref<engine::object>>;
    /// Opens the popup that explains a reward of this type; false when there is none.
    bool show_detail_popup(int in_type, int in_index, double in_value, detail_additional in_additional = false) const;

    bool show_detail_popup_normal(int in_type, int in_index, int in_value, bool in_is_take = false) const;
    bool show_detail_popup_equipment(int in_equipment_index, equipment_info* in_info, bool in_need_ani, bool in_is_take,
                                     bool in_is_enable_equip, unsigned in_pick_grade_type,
                                     unsigned in_pick_equipment_type) const;
    bool show_detail_popup_equipment_card(int in_index, bool in_is_take) const;
    bool show_detail_popup_item(int in_index, int in_value, bool in_is_take = false) const;
    bool show_detail_popup_item_buff_doll(int in_index, bool in_is_hide_time_in_name) const;
    bool show_detail_popup_item_card(int in_index, bool in_is_take) const;
    bool show_detail_popup_pet(int in_index, bool in_is_take) const;
    bool show_detail_popup_deck(int in_index) const;
    bool show_detail_popup_skill(int in_skill_index, bool in_is_take, bool in_is_buy) const;
    bool show_detail_popup_rebirth_piece(rebirth_piece_info* in_info, bool in_need_btn_show) const;
    bool show_detail_popup_cube(int in_cube_index, cube_info* in_info, bool in_need_ani, int in_pick_grade_type) const;
    bool show_detail_popup_cube_card(int in_index, bool in_is_take) const;
    bool show_detail_popup_ingredient(int in_type, bool in_is_show_count) const;

    bool dispatch_make_reward(int in_type, int in_index, double in_value, double in_src_x, double in_src_y,
                              double in_offset, bool in_is_ad_reward) {
        dispatch_event(EVENT_MAKE_REWARD, reward_drop{reward_data{in_type, in_index, in_value, 1},
                                                      position{in_src_x, in_src_y}, in_offset, in_is_ad_reward});
        return true;
    }
    bool dispatch_make_reward_gold(double in_src_x, double in_src_y) {
        dispatch_event(EVENT_MAKE_REWARD_GOLD, position{in_src_x, in_src_y});
        return true;
    }
};

} // namespace packbound::obj
