#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/obj/unit/data/unit_inventory_data.h"
#include "game/ui/popup/args/pvp_hero_arg.h"

namespace packbound::obj {
class unit_ability_data;
class unit_stat;
} // namespace packbound::obj

namespace packbound::logic::pvp_hero {

/// The duel outside its stage: the opponent's loadout, the reserved opponent of a free match, the player's own duel
/// loadout (held by the full set in use, in memory only) and record, and the duel's message popup.
class pvp_hero_manager : public engine::event_dispatcher, public engine::singleton<pvp_hero_manager> {
public:
    static constexpr engine::event<const std::string&> EVENT_REFRESH_RECORD{"event_refresh_record"};
    static constexpr engine::event<> EVENT_ENEMY_SET_COMPLETE{"event_enemy_set_complete"};
    static constexpr engine::event<> EVENT_MY_SET_COMPLETE{"event_my_set_complete"};
    /// A duel server's answers: a ranking page, and the names of its players (see ranking_list).
    static constexpr engine::event<const std::vector<std::string>&> EVENT_RANKING_ADD{"event_ranking_add"};
    static constexpr engine::event<const std::vector<std::string>&> EVENT_RANKING_USERS_NAME_SET{
        "event_ranking_users_name_set"};

    /// Fills the player's duel loadout from what the full set in use wears.
    bool set_default_my_data();
    /// Fills it from a list: elements 2 to 5 the inventory indexes of weapon, shield, accessory and armour, 6 the
    /// skill.
    bool set_my_data(const std::vector<int>& in_values);
    /// Counts a duel in the player's record and reports it to the duel's server, whose answer tells those who show it.
    bool set_win();
    bool set_lose();
    /// A duellist's stats built from a loadout; nothing without one or without the hero's table row.
    std::optional<obj::unit_stat> make_enemy_stat(const obj::unit_inventory_data* in_loadout,
                                                  obj::unit_ability_data* in_ability_data) const;
    /// Opens the view of the player's own duel hero, or of the opponent.
    bool show_character_detail(bool in_is_hero) const;
    /// Opens the duel's message popup with the given buttons, in order; false, and nothing opens, without one.
    bool show_common_popup(std::string in_msg, std::string in_msg2, bool in_is_show_close_btn,
                           std::vector<common_popup_btn_data> in_btns) const;
    bool match_reserved_enemy_reset();
    /// The opponent's loadout; one record for the whole run of the game.
    obj::unit_inventory_data& enemy_data() { return enemy_data_; }
    const std::string& enemy_name() const { return enemy_name_; }
    /// The empty name reads as the default one.
    void enemy_name(std::string in_name);
    bool is_enable_enter() const;

private:
    // The opponent's loadout, uid, database index and name, then the opponent reserved for a free match.
    obj::unit_inventory_data enemy_data_;

public:
    std::string enemy_uid;
    int enemy_db_idx = -1;

private:
    /// Shown until the opponent's own name comes, and for an empty one.
    std::string enemy_name_ = DEFAULT_PLAYER_NAME;

public:
    std::string match_reserved_enemy_uid;
    int match_reserved_enemy_db_idx = -1;
};

} // namespace packbound::logic::pvp_hero
