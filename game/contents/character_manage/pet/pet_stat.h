#pragma once

#include "game/contents/character_manage/widgets.h"

namespace packbound::obj {
struct pet_data;
class unit_stat;
} // namespace packbound::obj

namespace packbound::contents::character_manage {

/// A pet's picture, name, six stats and ability, with room for one button.
class pet_stat : public engine::sprite {
public:
    pet_stat(const engine::texture_atlas* in_atlas, const engine::rect& in_box);

    /// A view of an enemy's pet leaves the ability out.
    void set_info(const obj::pet_data& in_pet, int in_level, const obj::unit_stat& in_stat,
                  bool in_shows_ability = true);
    /// No pet: every line and the picture empty.
    void reset();
    /// A pet that the player does not own: faded, with the figures of level 1.
    void set_info_not_have(const obj::pet_data& in_pet, bool in_is_faded = true);
    /// Shows the button until the next pet is set.
    void offer(int in_caption_id, engine::callback<> in_action);

private:
    void fill(const obj::pet_data& in_pet, const std::string& in_title, const obj::unit_stat& in_stat, double in_alpha,
              bool in_shows_ability = true);

    engine::ref<engine::sprite> portrait_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    std::vector<engine::ref<engine::text_field>> txt_stats_;
    engine::ref<engine::text_field> txt_ability_;
    engine::ref<kit::button> btn_;
    engine::callback<> action_;
};

/// The card behind a pet's picture, and the picture on it.
inline constexpr engine::rect PET_CARD{0, 0, 202, 236};
inline constexpr engine::rect PET_CARD_CAPTION{10, 192, 182, 34};
user_pic* add_pet_card(engine::container* in_parent, const engine::texture_atlas* in_atlas);

} // namespace packbound::contents::character_manage
