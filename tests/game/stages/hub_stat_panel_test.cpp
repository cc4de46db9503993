#include "engine/vexel/text_field.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/unit/stat/unit_stat.h"
#include "game/stages/world/scene/ui_scene.h"
#include "game/stages/world/stage_world.h"
#include "game/stages/world/ui/menu/menu.h"
#include "game/stages/world/ui/menu/menu_enum.h"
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

// The upper layer goes with the hub; a late arrival or floor change must find it gone and leave the event alone.
TEST_F(hub_stat_panel, disposed_upper_layer_refuses_a_reset_and_stops_listening) {
    const engine::ref<scene::ui_scene> upper = engine::make<scene::ui_scene>(nullptr);
    ASSERT_TRUE(upper->reset());
    ASSERT_TRUE(upper->refresh_stage());
    game_manager& game = game_manager::getInstance();
    ASSERT_TRUE(game.has_event_listener(game_enum::EVENT_EVENT_REFRESH));
    upper->dispose();
    EXPECT_FALSE(upper->reset());
    EXPECT_FALSE(upper->refresh_stage());
    EXPECT_EQ(upper->stat(), nullptr);
    EXPECT_EQ(upper->menu_dungeon(), nullptr);
    EXPECT_FALSE(game.has_event_listener(game_enum::EVENT_EVENT_REFRESH));
}

// A menu of a type that the hub gives no row, as the duel's, builds nothing; the shop's has its button and caption.
TEST_F(hub_stat_panel, a_menu_type_without_a_row_builds_nothing) {
    const auto children_of = [](int in_type) {
        ui::menu::menu_abstract* const made =
            ui::menu::add_menu(game_manager::getInstance().vexel_root(), in_type, 0, 0, nullptr);
        return made ? made->num_children() : -1;
    };
    EXPECT_EQ(children_of(ui::menu::menu_enum::TYPE_PVP), 0);
    EXPECT_GE(children_of(ui::menu::menu_enum::TYPE_SHOP), 2);
}

// The slots are shown again on every touch of a character; their icons come from the loader's memory at once then.
TEST_F(hub_stat_panel, slots_shown_again_have_their_icons_at_once) {
    image_manager::getInstance().init_outgame();
    run(1);
    const engine::ref<stat_item_list> slots = engine::make<stat_item_list>();
    const auto first_face = [&] {
        const auto* const cell = slots->child_at(0)->as_container();
        return cell->child_at(0)->describe().name;
    };
    const obj::item_data* const potion = obj::item_table::getInstance().get_data_using_index(0);
    ASSERT_NE(potion, nullptr);
    slots->show();
    run(0.5);
    ASSERT_EQ(first_face(), potion->icon_file_path);
    slots->hide();
    slots->dispose();

    const engine::ref<stat_item_list> again = engine::make<stat_item_list>();
    again->show();
    EXPECT_EQ(again->child_at(0)->as_container()->child_at(0)->describe().name, potion->icon_file_path);
}

} // namespace
} // namespace packbound::stages::world
