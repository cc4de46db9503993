#include "game/contents/character_manage_pvp/inventory/inventory.h"

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/logic/game/game_manager.h"
#include "game/ui/util/vexel/text_button.h"
#include "tests/support/game_test.h"

namespace packbound::contents::character_manage_pvp {
namespace {

class duel_loadout : public game_test {
protected:
    engine::texture_atlas* load_atlas() {
        texture_atlas_loader::getInstance().load(atlas_paths::of("popups/character_manage/character_manage"),
                                                 {screen, [&](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
        run(1);
        return atlas;
    }

    engine::ref<engine::texture_atlas> atlas;
};

TEST_F(duel_loadout, the_piece_panel_s_one_button_stands_over_its_lines) {
    ASSERT_TRUE(load_atlas());
    const auto panel = game_manager::getInstance().vexel_root->add_child(
        engine::make<inventory::info::info_equipment>(atlas.get(), engine::rect{0, 0, 700, 260}));
    int stats_at = -1;
    int button_at = -1;
    for (int at = 0; at < panel->num_children(); ++at) {
        engine::display_object* const child = panel->child_at(at);
        if (dynamic_cast<character_manage::info_stat*>(child)) stats_at = at;
        if (dynamic_cast<text_button*>(child) && child->visible()) button_at = at;
    }
    ASSERT_GE(stats_at, 0);
    EXPECT_GT(button_at, stats_at);
}

} // namespace
} // namespace packbound::contents::character_manage_pvp
