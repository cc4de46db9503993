#pragma once

#include "game/contents/character_manage/widgets.h"

namespace packbound::logic::skill::data {
class skill_data;
}

namespace packbound::contents::character_manage {

/// The picture of a skill with its type, name and description, and a last line for its cooltime.
class info_skill : public engine::sprite {
public:
    enum style {
        showcase, ///< a large panel, all in the middle
        card,     ///< the same, narrow enough for a list
        banner,   ///< the texts beside the picture, without the last line but with room for a button
    };

    /// A card may be given the size of its picture.
    /// Without its ground it stands on the sheet itself.
    info_skill(const engine::texture_atlas* in_atlas, const engine::rect& in_box, style in_style,
               engine::point in_picture = {}, bool in_has_ground = true);

    /// A pet's skill, with the figures of that pet. False, and no change, for an unknown skill.
    bool set_info(int in_skill_index, int in_cooltime, int in_duration, double in_ratio);
    /// A skill of the hero, with its own figures and its mana cost.
    /// The duel's cards write the last line in its own fixed words.
    void set_info(const logic::skill::data::skill_data& in_skill, bool in_is_pvp = false);
    /// For a view that only looks: no last line, and a ratio of 0 or less reads as 1.
    void set_info_read_only(const logic::skill::data::skill_data& in_skill);
    /// Plain texts of one colour.
    void set_text_color(theme::color in_color);
    void reset() { pic_->reset(); }

    const engine::rect& pic_box() const { return pic_box_; }
    engine::display_object* picture() const { return pic_; }
    const engine::rect& button_box() const { return button_box_; }

private:
    void init_column(engine::rect in_room, bool in_is_large, engine::point in_picture);
    void init_banner(engine::rect in_room, engine::point in_picture);
    void fill(const logic::skill::data::skill_data& in_skill, int in_duration, double in_ratio,
              const std::string& in_last_line);

    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_type_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<engine::text_field> txt_cooltime_;
    engine::rect pic_box_;
    engine::rect button_box_;
};

} // namespace packbound::contents::character_manage
