#pragma once

#include <functional>
#include <optional>

#include "game/contents/character_manage/widgets.h"

namespace packbound::logic::skill::data {
class skill_data;
}

namespace packbound::contents::character_manage {

namespace skill::info {

/// A skill's picture and its lines, which the panels and the list's cards each hold as their own: its type, name and
/// description, built into the display object that holds them.
struct skill_lines {
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_type_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;
};

/// The same lines closed by one for the skill's cooltime: the list's cards and a pet's skill panel.
struct skill_lines_with_cost : skill_lines {
    engine::ref<engine::text_field> txt_cooltime_;
};

/// A card's picture and lines, then its check mark: the hero's cards.
struct lines_then_check : skill_lines_with_cost {
    static constexpr bool MAKES_CHECK_FIRST = false;
    engine::ref<engine::image> img_check_;
};

/// A card's picture, its check mark, then its lines: the duel loadout's cards.
struct check_then_lines {
    static constexpr bool MAKES_CHECK_FIRST = true;
    engine::ref<user_pic> pic_;
    engine::ref<engine::image> img_check_;
    engine::ref<engine::text_field> txt_type_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<engine::text_field> txt_cooltime_;
};

/// What a card makes right after its picture, before its lines, with the box the picture will take.
using picture_made = std::function<void(const engine::rect&)>;

/// The picture first, under the lines; every line in the title font. A large column names the type above the
/// picture, a narrow one under it; a column with a cost line closes with it. Answers where the picture goes once the
/// lines are laid.
engine::rect init_column(skill_lines& io_lines, engine::container* in_parent, engine::rect in_room, bool in_is_large,
                         engine::point in_picture);
engine::rect init_column(skill_lines_with_cost& io_lines, engine::container* in_parent, engine::rect in_room,
                         bool in_is_large, engine::point in_picture, const picture_made& in_after_picture = {});
engine::rect init_column(check_then_lines& io_lines, engine::container* in_parent, engine::rect in_room,
                         bool in_is_large, engine::point in_picture, const picture_made& in_after_picture = {});

/// Where a banner's picture and its button go.
struct banner_boxes {
    engine::rect picture;
    engine::rect button;
};
/// The texts beside the picture, the room's right kept for a button of that size when it has one. A panel of one
/// colour has its texts made in it.
banner_boxes init_banner(skill_lines& io_lines, engine::container* in_parent, engine::rect in_room,
                         engine::point in_picture, engine::point in_button,
                         std::optional<theme::color> in_color = std::nullopt);
/// The same, the room's right kept for a button of the atlas's "btn_type2".
banner_boxes init_banner_room(skill_lines& io_lines, engine::container* in_parent,
                              const engine::texture_atlas* in_atlas, const engine::rect& in_box,
                              engine::point in_picture, std::optional<theme::color> in_color = std::nullopt);
/// The picture takes its place once the lines are laid.
void place_picture(const skill_lines& in_lines, const engine::rect& in_box);
void place_picture(const check_then_lines& in_lines, const engine::rect& in_box);
/// Moves the picture and the lines together.
void shift_lines(const skill_lines_with_cost& in_lines, double in_dy);
void shift_lines(const check_then_lines& in_lines, double in_dy);
/// The name, the picture, the type line and the description; a card that asks for it takes its picture first.
void fill_lines(const skill_lines& in_lines, const logic::skill::data::skill_data& in_skill, int in_duration,
                double in_ratio, bool in_is_picture_first = false);
/// The same, then the cost line.
void fill_lines(const skill_lines_with_cost& in_lines, const logic::skill::data::skill_data& in_skill, int in_duration,
                double in_ratio, const std::string& in_last_line, bool in_is_picture_first = false);
void fill_lines(const check_then_lines& in_lines, const logic::skill::data::skill_data& in_skill, int in_duration,
                double in_ratio, const std::string& in_last_line, bool in_is_picture_first = false);
/// A skill of the hero, with its own figures and its mana cost: the picture first, then the lines from the top down.
void fill_hero_lines(const skill_lines_with_cost& in_lines, const logic::skill::data::skill_data& in_skill);
/// Every line in one colour.
void paint_lines(const skill_lines_with_cost& in_lines, theme::color in_color);
void paint_lines(const check_then_lines& in_lines, theme::color in_color);

/// What a skill part asks of the panel of its touched skill.
class skill_panel : public engine::sprite {
public:
    /// A skill of the hero for a full set, with the button that fits it. False, and no change, for an unknown skill.
    virtual bool set_info(int in_skill_index, int in_full_set_index) = 0;
    virtual bool refresh_btn() = 0;
    /// The skill last set with its full set, or -1.
    virtual int skill_index() const = 0;
};

/// The picture of a skill with its type, name and description, and the buttons that wear it.
class info_skill : public skill_panel, public skill_lines {
public:
    /// The texts beside the picture, the two buttons in one place at their right; the panel has no ground and stands
    /// at the top of the sheet itself.
    explicit info_skill(const engine::texture_atlas* in_atlas);

    bool set_info(int in_skill_index, int in_full_set_index) override;
    /// The equip button for an owned skill outside the remembered set's slots, the unequip button for one in them,
    /// else neither; false without buttons.
    bool refresh_btn() override;
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    int skill_index() const override { return skill_index_; }

private:
    /// The hero's equip and unequip buttons in one place beside the texts, of which at most one shows.
    void init_btn(const engine::texture_atlas* in_atlas, const engine::rect& in_button);
    void on_press_equip();
    void on_press_unequip();

    engine::ref<text_button> btn_equip_;
    engine::ref<text_button> btn_unequip_;
    int skill_index_ = -1;
    int full_set_index_ = -1;
};

} // namespace skill::info

} // namespace packbound::contents::character_manage
