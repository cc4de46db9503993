#pragma once

#include "game/contents/cube_dungeon/logic/data/local_data.h"
#include "game/ui/popup/args/cube_dungeon_arg.h"
#include "game/ui/popups/help/help_popup.h"

namespace packbound::contents::cube_dungeon::ui {

/// Explains one weekday dungeon before it is entered: the two cubes any dungeon pays, the cubes of each of its
/// monsters' pets, and the monsters themselves. It opens on the cubes.
class cube_dungeon_help : public popup_with<cube_dungeon_help_arg, packbound::ui::popups::help_popup_abstract> {
public:
    static cube_dungeon_help_arg sample_arg() { return {0}; }

protected:
    void setup() override { make_atlas("popups/boss_dungeon_reward/boss_dungeon_reward"); }
    void init_contents() override;
    void make_parts(const engine::rect& in_room) override;
    int first_tab() const override { return TYPE_CUBE; }

private:
    enum tab { TYPE_DESC, TYPE_CUBE, TYPE_MONSTER };

    const logic::data::cube_dungeon_data* row() const;
    std::string title() const;

    /// The help reads the table for itself.
    engine::ref<logic::data::local_data> table_;
};

} // namespace packbound::contents::cube_dungeon::ui
