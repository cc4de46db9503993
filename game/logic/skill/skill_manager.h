#pragma once

#include <array>
#include <string>

#include "engine/runtime/event.h"
#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"
#include "game/logic/skill/skill_enum.h"

namespace packbound::logic::skill {

namespace data {
class skill_data;
}

/// Buying, granting and equipping the hero's skills, and the events about them.
class skill_manager : public engine::event_dispatcher, public engine::singleton<skill_manager> {
public:
    // The payload is the skill's index.
    static constexpr engine::event<int> EVENT_TOUCH_SKILL{"event_touch_skill"};
    static constexpr engine::event<int> EVENT_TAKE_SKILL{"event_take_skill"};
    /// The slot and the skill as the caller gave them: slot -1 was chosen for it, skill -1 was an unequip.
    static constexpr engine::event<int, int> EVENT_EQUIP_SKILL{"event_equip_skill"};
    static constexpr engine::event<int> EVENT_USE_SKILL{"event_use_skill"};
    static constexpr engine::event<> EVENT_REFRESH_NEW{"event_refresh_new"};
    /// The payload is the skill's index. Nothing sends it yet.
    static constexpr engine::event<int> EVENT_REFRESH{"event_refresh"};

    /// Answers enums::BUY_OK or one of enums::BUY_FAIL_REASON_*.
    int buy(const data::skill_data* in_data);
    /// Grants a skill for free; false when it is owned or unknown.
    bool take(int in_index);

    /// Skill -1 empties the slot; slot -1 lets the full set choose one.
    bool set_equip(int in_slot, int in_full_set_index, int in_skill_index, bool in_need_save, bool in_need_dispatch,
                   bool in_need_notice);
    /// The same for the duel loadout, which has slot 0 only and is never saved.
    bool set_equip_pvp(int in_slot, int in_full_set_index, int in_skill_index, bool in_need_dispatch,
                       bool in_need_notice);
    bool has_enough_level(int in_skill_index) const;
    int get_equip_index(int in_slot, int in_full_set_index) const;
    bool is_equipped(int in_skill_index, int in_full_set_index) const;
    /// Grants and equips the skill with which a full set starts.
    bool add_basic_skill(int in_full_set_index);

    bool dispatch_touch_skill(int in_index) {
        dispatch_event(EVENT_TOUCH_SKILL, in_index);
        return true;
    }
    bool dispatch_use_skill(int in_index) {
        dispatch_event(EVENT_USE_SKILL, in_index);
        return true;
    }

    /// The ratio as a percentage; an attack skill's includes the 100 of a plain attack.
    std::string str_ratio(int in_index, double in_ratio) const;
    /// The description filled with ratio, probability and duration.
    std::string str_desc(const data::skill_data* in_data) const;

    engine::json save() const;
    bool load(const engine::json& in_data);

    /// Marks as new the types of the skills that open at exactly this level.
    bool check_new_arrival(int in_hero_level);
    /// Clears a type's mark; false when it was clear.
    bool view_tab(int in_type);
    bool is_new_using_type(int in_type) const;
    bool is_new() const { return is_new_attack() || is_new_sub() || is_new_character_unique(); }
    bool is_new_attack() const { return is_new_[skill_enum::TYPE_ATTACK]; }
    bool is_new_sub() const { return is_new_[skill_enum::TYPE_SUB]; }
    bool is_new_character_unique() const { return is_new_[skill_enum::TYPE_CHARACTER_UNIQUE]; }

private:
    /// By type: attack, sub, character unique.
    std::array<bool, 3> is_new_{};
};

} // namespace packbound::logic::skill
