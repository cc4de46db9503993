#pragma once

#include <string>
#include <vector>

#include "game/contents/character_detail/manage_part_abstract.h"

namespace packbound::obj {
class unit_stat;
}

namespace packbound::contents::character_detail::hero_stat {

/// The stat lines of a fighter, which the duel's panel and the keeper's share: its name; level, hit points and mana;
/// attack and defence; critical ratio and attack speed. Each line shrinks its text to fit.
class stat_lines : public engine::sprite {
public:
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// The lines stand across the character sheet's width, from the panel's top; a panel without mana has no MP line.
    explicit stat_lines(bool in_has_mp);
    /// Frees the lines.
    void on_dispose() override;

    /// In their order: name, level, HP, MP where there is mana, attack, defence, critical ratio, attack speed.
    std::vector<engine::ref<engine::text_field>> lines_;
};

/// Writes a panel's lines from a name, a level and the stats; a panel of seven lines has no MP. True.
bool write_stat_lines(const std::vector<engine::ref<engine::text_field>>& in_lines, const std::string& in_name,
                      int in_level, const obj::unit_stat& in_stat);

/// The duel's stat panel: eight lines, with mana.
class stat : public stat_lines {
public:
    stat() : stat_lines(true) {}

    /// The player's own duel hero as it fights on the duel's field, or the duel opponent's loadout; the name line
    /// empty. False, and every line as it was, without that source.
    bool refresh(bool in_is_hero);
};

/// The stats part.
class hero_stat : public character_detail::manage_part_abstract {
public:
    explicit hero_stat(engine::texture_atlas* in_atlas);
    /// Shown, then the panel read anew.
    void show(bool in_is_hero) override;

protected:
    using character_detail::manage_part_abstract::show;
    void init(engine::texture_atlas* in_atlas) override;
    /// Frees the panel, then what the base holds.
    void on_dispose() override;

private:
    engine::ref<stat> stat_;
};

} // namespace packbound::contents::character_detail::hero_stat
