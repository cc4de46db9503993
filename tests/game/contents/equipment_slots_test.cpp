#include "game/contents/character_manage/inventory/slot/slot_list.h"

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_manager.h"
#include "tests/support/game_test.h"

namespace packbound::contents::character_manage::inventory::slot {
namespace {

// What a costume wears, by type.
struct loadout {
    std::map<int, engine::ref<equipment_info>> worn;
    equipment_info* get_equipment_info(int in_type) const {
        const auto found = worn.find(in_type);
        return found == worn.end() ? nullptr : found->second.get();
    }
};

class hero_slots : public game_test {
protected:
    void SetUp() override {
        game_test::SetUp();
        engine::ref<engine::texture_atlas> atlas;
        texture_atlas_loader::getInstance().load(atlas_paths::of("popups/character_manage/character_manage"),
                                                 {screen, [&](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
        run(1);
        row = game_manager::getInstance().vexel_root()->add_child(
            engine::make<slot_list>(atlas, engine::rect{0, 300, 768, 120}, false));
        run(1);
    }

    engine::ref<slot_list> row;
};

// A type without a slot changes nothing; a redraw that empties the selected slot hides its mark, but the row still
// holds it as selected.
TEST_F(hero_slots, an_emptied_slot_hides_its_mark_and_stays_the_selected_one) {
    loadout worn;
    worn.worn[0] = logic::equipment::info::equipment_info_manager::getInstance().make_info(1);
    row->refresh(worn);
    ASSERT_TRUE(row->select_using_type(0));
    run(0.5);
    EXPECT_TRUE(shows("inventory_select"));

    EXPECT_FALSE(row->select_using_type(4)) << "a three-slot row has no armour";
    EXPECT_EQ(row->select_type(), 0);
    EXPECT_TRUE(shows("inventory_select"));

    row->refresh(loadout{});
    run(0.1);
    EXPECT_FALSE(shows("inventory_select"));
    EXPECT_EQ(row->select_type(), 0);
}

} // namespace
} // namespace packbound::contents::character_manage::inventory::slot
