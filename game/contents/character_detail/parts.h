#pragma once

#include <string>
#include <vector>

#include "game/contents/character_detail/manage_part_abstract.h"

namespace packbound::obj {
class unit_stat;
}

namespace packbound::contents::character_detail {

/// The stat lines of a fighter: its name; level, hit points and mana; attack and defence; critical ratio and attack
/// speed. Each line shrinks its text to fit.
class stat : public engine::sprite {
public:
    /// The lines stand in the room, from its top.
    explicit stat(const engine::rect& in_room);

    /// Writes every line from the level and the stats; a view without mana leaves that line empty. True.
    bool set_info(const std::string& in_name, int in_level, const obj::unit_stat& in_stat, bool in_has_mp);
    /// The player's own duel hero as it fights on the duel's field, or the duel opponent's loadout; the name line
    /// empty. False, and every line as it was, without that source.
    bool refresh(bool in_is_hero);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    std::vector<engine::ref<engine::text_field>> lines_;
};

/// The stats part.
class hero_stat : public manage_part_abstract {
public:
    /// The panel stands in the room.
    hero_stat(engine::texture_atlas* in_atlas, const engine::rect& in_room);
    /// Shown, then the panel read anew.
    void show(bool in_is_hero) override;
    using manage_part_abstract::show;
    stat* panel() const { return stat_; }

protected:
    void init(engine::texture_atlas* in_atlas) override;

private:
    engine::rect room_;
    engine::ref<stat> stat_;
};

} // namespace packbound::contents::character_detail
