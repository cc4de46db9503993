#pragma once

#include "game/contents/character_manage/skill/info_skill.h"

namespace packbound::contents::character_manage_pvp::skill::info {

/// What the duel's panel remembers of the skill it shows, ahead of its picture and lines.
struct shown_skill {
    int skill_index_ = -1;
    int type_ = -1;
    int full_set_index_ = -1;
};

/// The skill shown, with the button that puts it into the duel loadout or takes it out.
class info_skill : public character_manage::skill::info::skill_panel,
                   protected shown_skill,
                   public character_manage::skill::info::skill_lines {
public:
    /// The texts beside the picture, with room at the right for the two buttons in one place; the host places it.
    explicit info_skill(const engine::texture_atlas* in_atlas);

    /// False, and no change, for a skill missing from the table.
    bool set_info(int in_skill_index, int in_full_set_index) override;
    /// No button for a skill the player does not own; else unequip for the duel loadout's skill, equip otherwise.
    bool refresh_btn() override;
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    int skill_index() const override { return skill_index_; }

private:
    void on_press_equip();
    void on_press_unequip();

    engine::ref<text_button> btn_equip_;
    engine::ref<text_button> btn_unequip_;
};

} // namespace packbound::contents::character_manage_pvp::skill::info
