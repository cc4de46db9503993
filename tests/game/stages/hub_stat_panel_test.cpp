#include "engine/vexel/text_field.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/unit/stat/unit_stat.h"
#include "game/stages/world/ui/stat/stat.h"
#include "game/stages/world/ui/stat/stat_item_list.h"
#include "tests/support/game_test.h"

namespace packbound::stages::world {
namespace {

using hub_stat_panel = game_test;

// Lobbies drop their panel and slots on leaving; a late refresh must not write into them or keep them subscribed.
TEST_F(hub_stat_panel, disposed_panel_and_slots_take_nothing_more) {
    obj::unit_stat record;
    record.hp = 100;
    const engine::ref<ui::stat::stat> panel = engine::make<ui::stat::stat>();
    ASSERT_TRUE(panel->refresh_using_stat(12, &record));
    const auto* const name_line = dynamic_cast<const engine::text_field*>(panel->child_at(0));
    ASSERT_NE(name_line, nullptr);
    const std::string shown = name_line->text();
    panel->dispose();
    EXPECT_FALSE(panel->refresh_using_stat(3, &record));
    EXPECT_EQ(name_line->text(), shown);

    obj::item_manager& stock = obj::item_manager::getInstance();
    const engine::ref<stat_item_list> slots = engine::make<stat_item_list>();
    slots->show();
    ASSERT_TRUE(stock.has_event_listener(obj::item_manager::EVENT_REFRESH_COUNT));
    slots->dispose();
    EXPECT_FALSE(stock.has_event_listener(obj::item_manager::EVENT_REFRESH_COUNT));
}

} // namespace
} // namespace packbound::stages::world
