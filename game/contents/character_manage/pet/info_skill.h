#pragma once

#include "game/contents/character_manage/skill/info_skill.h"

namespace packbound::contents::character_manage::pet::info {

/// A pet's skill: its picture with the type above it, its name, its description and its cooltime, with that pet's
/// own figures.
class info_skill : public engine::sprite, protected skill::info::skill_lines_with_cost {
public:
    /// A large panel of the same size on every screen, centred on its origin: its holder stands it in the middle of
    /// the stat panels' area. The atlas is not used: the panel has no ground and stands on the sheet itself.
    explicit info_skill(const engine::texture_atlas* in_atlas);

    /// False, and no change, for an unknown skill.
    bool set_info(int in_skill_index, int in_cooltime, int in_duration, double in_ratio);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// The texts go first, then the picture.
    void on_dispose() override;
};

} // namespace packbound::contents::character_manage::pet::info
