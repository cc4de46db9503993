#pragma once

#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage/skill/skill_manage.h"

namespace packbound::contents::character_manage_pvp::skill {

namespace info {

/// The skill shown, with the button that puts it into the duel loadout or takes it out.
class info_skill : public character_manage::info_skill {
public:
    using character_manage::info_skill::info_skill;
};

} // namespace info

namespace slot {

/// One of the three duel skill slots, of which only the first is used.
class slot : public character_manage::skill_slot {
public:
    using skill_slot::skill_slot;
};

/// The three slots, 145 apart.
class slot_list : public character_manage::slot_row {};

} // namespace slot

/// The duel loadout editor's skill part: the one skill the hero takes into a duel.
class skill_manage : public character_manage::skill_manage {
public:
    static constexpr int TYPE = character_manage::character_manage::TYPE_SKILL_MANAGE;

    /// Fills the editor's frame.
    explicit skill_manage(engine::texture_atlas* in_atlas);

protected:
    engine::ref<character_manage::info_skill> make_info_skill(const engine::texture_atlas* in_atlas,
                                                              const engine::rect& in_box,
                                                              engine::point in_picture) const override {
        return engine::make<info::info_skill>(in_atlas, in_box, character_manage::info_skill::banner, in_picture);
    }
    engine::ref<character_manage::slot_row> make_slot_list() const override { return engine::make<slot::slot_list>(); }
    engine::ref<character_manage::skill_slot> make_slot(const engine::texture_atlas* in_atlas, int in_type,
                                                        const engine::rect& in_box) const override {
        return engine::make<slot::slot>(in_atlas, in_type, in_box);
    }
};

} // namespace packbound::contents::character_manage_pvp::skill
