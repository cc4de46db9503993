#include "engine/vexel/button.h"
#include "engine/vexel/image.h"
#include "engine/vexel/text_field.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/unit/stat/unit_stat.h"
#include "game/stages/world/scene/ui_scene.h"
#include "game/stages/world/stage_world.h"
#include "game/stages/world/ui/menu/alarm.h"
#include "game/stages/world/ui/menu/menu.h"
#include "game/stages/world/ui/menu/menu_enum.h"
#include "game/stages/world/ui/select_character_arrow.h"
#include "game/stages/world/ui/stat/stat.h"
#include "game/stages/world/ui/stat/stat_item_list.h"
#include "game/tutorial/logic/tutorial_enum.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/vexel/decoration.h"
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

// Without mp the experience and the lava line move up one line; a level and a record alone give no experience.
TEST_F(hub_stat_panel, lines_close_up_without_mp) {
    const engine::ref<ui::stat::stat> panel = engine::make<ui::stat::stat>();
    const auto line = [&](int in_at) { return dynamic_cast<const engine::text_field*>(panel->child_at(in_at)); };
    struct layout {
        double mp;
        bool mp_shown;
        double exp_y;
        double lava_y;
    };
    for (const layout& expected : {layout{0, false, 120, 150}, layout{8.7, true, 150, 180}}) {
        obj::unit_stat record;
        record.hp = 100;
        record.mp = expected.mp;
        ASSERT_TRUE(panel->refresh_using_stat(12, &record));
        EXPECT_EQ(line(0)->text(), "LV12 ");
        EXPECT_EQ(line(3)->text(), "HP 100");
        EXPECT_EQ(line(4)->visible(), expected.mp_shown);
        if (expected.mp_shown) EXPECT_EQ(line(4)->text(), "MP 8");
        EXPECT_EQ(line(5)->y(), expected.exp_y);
        EXPECT_EQ(line(5)->text(), "");
        EXPECT_EQ(line(6)->y(), expected.lava_y);
        EXPECT_FALSE(line(6)->visible());
    }
}

// A count change reaches the slot of its item only; the one sent with index -1 after loading reaches the empty sixth
// slot, which refuses its negative count.
TEST_F(hub_stat_panel, a_count_change_reaches_its_own_slot) {
    image_manager::getInstance().init_outgame();
    run(1);
    const engine::ref<stat_item_list> slots = engine::make<stat_item_list>();
    slots->show();
    const auto count_of = [&](int in_slot) {
        const auto* const cell = slots->child_at(in_slot)->as_container();
        const auto* const count =
            cell->num_children() == 2 ? dynamic_cast<const engine::text_field*>(cell->child_at(1)) : nullptr;
        return count ? count->text() : std::string("no count");
    };
    std::vector<std::string> before;
    for (int slot = 0; slot < 6; ++slot) before.push_back(count_of(slot));
    EXPECT_EQ(before[5], "");
    obj::item_manager& stock = obj::item_manager::getInstance();
    stock.dispatch_event(obj::item_manager::EVENT_REFRESH_COUNT, -1, -1);
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(count_of(slot), before[slot]);
    stock.dispatch_event(obj::item_manager::EVENT_REFRESH_COUNT, 2, 7);
    EXPECT_EQ(count_of(2), "x7");
    EXPECT_EQ(count_of(1), before[1]);
    slots->hide();
    stock.dispatch_event(obj::item_manager::EVENT_REFRESH_COUNT, 2, 9);
    EXPECT_EQ(count_of(2), "x7");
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

// A menu builds its button, its caption and then its badge; the hopping gift has no button, so its own parts come
// first: the gift, then its words, then the badge over them.
TEST_F(hub_stat_panel, menus_build_their_parts_in_order) {
    image_manager::getInstance().init_outgame();
    run(1);
    const auto kinds_of = [](int in_type) {
        ui::menu::menu_abstract* const made =
            ui::menu::add_menu(game_manager::getInstance().vexel_root(), in_type, 0, 0, nullptr);
        std::vector<std::string> kinds;
        for (int at = 0; at < made->num_children(); ++at) {
            const engine::display_object* const part = made->child_at(at);
            if (dynamic_cast<const engine::button*>(part)) {
                kinds.push_back("button");
            } else if (dynamic_cast<const engine::text_field*>(part)) {
                kinds.push_back("caption");
            } else if (dynamic_cast<const alarm*>(part)) {
                kinds.push_back("badge");
            } else if (dynamic_cast<const decoration*>(part)) {
                kinds.push_back("gift");
            } else if (dynamic_cast<const engine::image*>(part)) {
                kinds.push_back("image");
            } else {
                kinds.push_back("other");
            }
        }
        return kinds;
    };
    using kinds = std::vector<std::string>;
    EXPECT_EQ(kinds_of(ui::menu::menu_enum::TYPE_CARD), (kinds{"button", "caption", "badge"}));
    EXPECT_EQ(kinds_of(ui::menu::menu_enum::TYPE_SYNC), (kinds{"button", "caption"}));
    EXPECT_EQ(kinds_of(ui::menu::menu_enum::TYPE_EVENT), (kinds{"gift", "caption", "image"}));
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
    // The icon takes the empty frame's place at the slot's size.
    const engine::rect face = slots->child_at(0)->as_container()->child_at(0)->global_bounds();
    EXPECT_NEAR(face.width, 70, 0.5);
    EXPECT_NEAR(face.height, 70, 0.5);
    slots->hide();
    slots->dispose();

    const engine::ref<stat_item_list> again = engine::make<stat_item_list>();
    again->show();
    EXPECT_EQ(again->child_at(0)->as_container()->child_at(0)->describe().name, potion->icon_file_path);
}

// The right arrow is the left one mirrored into the box that starts at 152; a second selection of the same character
// is refused, so that the stage can tell it from a new one.
TEST_F(hub_stat_panel, the_selection_arrows_stand_apart_and_refuse_the_same_character_twice) {
    const engine::ref<select_character_arrow> arrows = engine::make<select_character_arrow>();
    game_manager::getInstance().vexel_root()->add_child(arrows);
    engine::button* const left = arrows->btn_arrow_left();
    ASSERT_NE(left, nullptr);
    const engine::display_object* right = nullptr;
    for (int at = 0; at < arrows->num_children(); ++at)
        if (arrows->child_at(at) != left) right = arrows->child_at(at);
    ASSERT_NE(right, nullptr);
    ASSERT_GT(left->bounds().width, 0);
    EXPECT_DOUBLE_EQ(left->bounds().x, -15);
    EXPECT_DOUBLE_EQ(right->bounds().x, 152);
    EXPECT_DOUBLE_EQ(right->bounds().width, left->bounds().width);
    EXPECT_DOUBLE_EQ(right->bounds().y, 5);

    EXPECT_TRUE(arrows->select_hero(300, 400));
    EXPECT_FALSE(arrows->select_hero(300, 400));
    EXPECT_TRUE(arrows->is_select_hero());
    EXPECT_DOUBLE_EQ(arrows->x(), 300 - arrows->width() / 2 + 20);
    EXPECT_TRUE(arrows->select_unit(1, 300, 400));
    EXPECT_FALSE(arrows->is_select_hero());
    EXPECT_FALSE(arrows->select_unit(1, 300, 400));
    EXPECT_TRUE(arrows->select_unit(2, 300, 400));
    arrows->hide(false);
    EXPECT_FALSE(arrows->select_unit(2, 300, 400)) << "a hide that keeps the selection";
    arrows->hide();
    EXPECT_TRUE(arrows->select_unit(2, 300, 400));
    arrows->dispose();
}

// The pet-change lesson waits for the left arrow of a selected pet: the right arrow and the hero's arrows leave it.
TEST_F(hub_stat_panel, only_a_pets_left_arrow_moves_a_running_lesson_on) {
    const engine::ref<select_character_arrow> arrows = engine::make<select_character_arrow>();
    game_manager::getInstance().vexel_root()->add_child(arrows);
    engine::button* const left = arrows->btn_arrow_left();
    engine::display_object* right = nullptr;
    for (int at = 0; at < arrows->num_children(); ++at)
        if (arrows->child_at(at) != left) right = arrows->child_at(at);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    tutorial::tutorial_manager& lesson = tutorial::tutorial_manager::getInstance();
    ASSERT_TRUE(lesson.start(tutorial::tutorial_enum::TYPE_PET_CHANGE));
    run(1);
    const unsigned step = lesson.current_step();

    ASSERT_TRUE(arrows->select_hero(300, 400));
    left->dispatch_event(engine::TRIGGERED);
    right->dispatch_event(engine::TRIGGERED);
    EXPECT_EQ(lesson.current_step(), step) << "the hero's arrows";
    ASSERT_TRUE(arrows->select_unit(0, 300, 400));
    right->dispatch_event(engine::TRIGGERED);
    EXPECT_EQ(lesson.current_step(), step) << "a pet's right arrow";
    left->dispatch_event(engine::TRIGGERED);
    EXPECT_EQ(lesson.current_step(), step + 1) << "a pet's left arrow";
    arrows->hide();
    left->dispatch_event(engine::TRIGGERED);
    EXPECT_EQ(lesson.current_step(), step + 1) << "nobody selected";
    arrows->dispose();
}

} // namespace
} // namespace packbound::stages::world
