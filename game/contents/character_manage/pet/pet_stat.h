#pragma once

#include <array>

#include "game/contents/character_manage/widgets.h"

namespace packbound::obj {
class pet_data;
class pet_info;
class unit_stat;
} // namespace packbound::obj

namespace packbound::contents::character_manage {

/// How a pet stat panel is made: its lines in ink by default, light on the slate sheet and the camp's dark land; the
/// card's ground and picture faded for a pet that is not the player's.
struct pet_stat_look {
    theme::color line = theme::TEXT;
    theme::color ability = theme::TEXT_GOOD;
    double picture_alpha = 1;
};
inline constexpr pet_stat_look PET_STAT_LIGHT{theme::LIGHT, theme::LIGHT_GOOD};

class pet_stat;

/// The order in which a fill writes the six lines: as they stand, from the range down, or, on other screens' panels,
/// from the attack to the range.
enum class pet_stat_order { from_top, attack_first };

/// Fills a panel: the name line, the six lines in that order, the ability (hidden for a pet without one, or where
/// the view leaves it out), then the picture.
void fill_pet_stat(pet_stat& io_panel, const obj::pet_data& in_pet, const std::string& in_title,
                   const obj::unit_stat& in_stat, pet_stat_order in_order, bool in_shows_ability = true);
/// The figures of a pet that the player does not own: level 1, nothing else applied.
obj::unit_stat pet_level_one_stat(const obj::pet_data& in_pet);
/// For a panel that never shows the ability, even before its first fill.
void hide_pet_stat_ability(pet_stat& io_panel);
/// Frees the card's ground, the texts, the panel's button, then the picture.
void dispose_pet_stat_parts(pet_stat& io_panel, engine::ref<text_button>& io_button);

/// A pet's picture, name, six stats and ability, with room for one button.
class pet_stat : public engine::sprite {
public:
    /// Laid out on the panel's own room, `PET_STAT_ROOM`, from its origin; the owner places it.
    explicit pet_stat(const engine::texture_atlas* in_atlas, const pet_stat_look& in_look = {});

    /// Empties the name and the six lines and hides the picture; the ability stays. False once disposed.
    bool reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    friend void fill_pet_stat(pet_stat& io_panel, const obj::pet_data& in_pet, const std::string& in_title,
                              const obj::unit_stat& in_stat, pet_stat_order in_order, bool in_shows_ability);
    friend void hide_pet_stat_ability(pet_stat& io_panel);
    friend void dispose_pet_stat_parts(pet_stat& io_panel, engine::ref<text_button>& io_button);

    engine::ref<engine::image> img_ground_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_range_;
    engine::ref<engine::text_field> txt_attack_;
    engine::ref<engine::text_field> txt_defence_;
    engine::ref<engine::text_field> txt_hp_;
    engine::ref<engine::text_field> txt_critical_;
    engine::ref<engine::text_field> txt_attack_speed_;
    engine::ref<engine::text_field> txt_ability_;
};

/// A stat panel's one button at its top right, beside the name and the first stat lines, with that caption and
/// action; made hidden unless shown, and null without its face.
text_button* add_pet_stat_button(pet_stat* in_panel, const engine::texture_atlas* in_atlas, int in_caption_id,
                                 engine::callback<> in_action, bool in_is_shown = true);

namespace pet::stat {

/// An owned pet in a team slot: it only shows. Its button, "UNEQUIP2", is made hidden and never shown.
class stat_normal : public pet_stat {
public:
    explicit stat_normal(const engine::texture_atlas* in_atlas);

    /// False for a missing record, and, with empty lines, for a pet without its stats.
    bool set_info(const obj::pet_info* in_info, const obj::pet_data* in_pet, int in_slot_index);

protected:
    void on_dispose() override;

private:
    int pet_index_ = -1;
    int slot_index_ = -1;
    engine::ref<text_button> btn_change_;
};

/// An owned pet in no team slot, with the button that puts it into the slot on show.
class stat_not_using : public pet_stat {
public:
    explicit stat_not_using(const engine::texture_atlas* in_atlas);

    /// False for a missing record, and, with empty lines, for a pet without its stats.
    bool set_info(const obj::pet_info* in_info, const obj::pet_data* in_pet, int in_slot_index);

protected:
    void on_dispose() override;

private:
    /// Puts the pet of the last fill into the slot of the last fill.
    void on_change();

    int pet_index_ = -1;
    int slot_index_ = -1;
    engine::ref<text_button> btn_change_;
};

/// A pet that the player does not own: faded, at level 1. A debug build offers to take it at once.
class stat_not_have : public pet_stat {
public:
    explicit stat_not_have(const engine::texture_atlas* in_atlas);

    /// False without a record or its base stats.
    bool set_info(const obj::pet_data* in_pet);

protected:
    void on_dispose() override;

private:
    int pet_index_ = -1;
    /// Only in a debug build.
    engine::ref<text_button> btn_take_;
};

/// The pet part's stat area: of the three panels in one place, the one that suits the pet on show.
class stat : public engine::sprite {
public:
    /// The three panels stand on the sheet above the pets' shelf.
    explicit stat(const engine::texture_atlas* in_atlas);

    /// Hides all three, then shows and fills the one for that pet: not owned, in a team slot, or in none; false, all
    /// hidden, for a pet the table lacks. The slot is the carousel's.
    bool refresh(int in_pet_index, int in_slot_index);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    void on_dispose() override;

private:
    engine::ref<stat_normal> stat_normal_;
    engine::ref<stat_not_using> stat_not_using_;
    engine::ref<stat_not_have> stat_not_have_;
};

} // namespace pet::stat

/// Places a pet stat panel at the left of a box, in the middle of its height.
void place_pet_stat(engine::display_object* in_panel, const engine::rect& in_box);

/// The card behind a pet's picture.
inline constexpr engine::rect PET_CARD{0, 0, 202, 236};
inline constexpr engine::rect PET_CARD_CAPTION{10, 192, 182, 34};
/// How far the selected card on the pets' shelf stands above the others.
inline constexpr double PET_CARD_RAISE = 50;
/// A pet's card as a list row's button: the face, which darkens while pressed and stays fully drawn while disabled,
/// and the pet's picture over it. The button is null without its face.
struct pet_card_button {
    engine::button* btn = nullptr;
    user_pic* pic = nullptr;
};
pet_card_button add_pet_card_button(engine::container* in_parent, const engine::texture_atlas* in_atlas,
                                    engine::callback<> in_on_click);

} // namespace packbound::contents::character_manage
