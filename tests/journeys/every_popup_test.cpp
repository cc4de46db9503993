#include "engine/runtime/log.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/monster/logic/monster_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/list_probe.h"
#include "tests/support/popup_probe.h"
#include "tests/support/sound_probe.h"
#include "tools/drive/commands.h"
#include "tools/drive/popup_lookup.h"
#include "tools/drive/popup_samples.h"

#include <algorithm>
#include <tuple>

namespace packbound {
namespace {

// A language and the screen's height.
class every_popup : public journey_test, public testing::WithParamInterface<std::tuple<std::string, int>> {
protected:
    void expect_sound_sample(int in_id) {
        SCOPED_TRACE("popup " + std::to_string(in_id));
        ASSERT_TRUE(game->popup(in_id));
        EXPECT_TRUE(await_popup(in_id));
        const engine::point size = game->screen_size();
        const engine::rect screen{0, 0, size.x, size.y};
        for (const engine::shown_node& shown : game->nodes()) {
            if (shown.description.kind != engine::node_kind::button) continue;
            EXPECT_TRUE(screen.contains(shown.box.center())) << shown.description.name << " is off the screen";
        }
        game->check_screen();
        EXPECT_EQ(engine::problems(), std::vector<std::string>());
        engine::clear_problems();
        game->close(in_id);
    }
};

TEST_P(every_popup, opens_with_its_sample_and_fits_the_screen) {
    const auto& [language, height] = GetParam();
    start({.profile = "mid", .device = {.language = language, .screen_height = height}});
    // The pause screens refuse to show outside a battle.
    // The control modes show the battle's own pictures, which are in only during a battle.
    const int in_battle_only[] = {popup_enums::POPUP_PAUSE, popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE,
                                  popup_enums::POPUP_CONTROL_CONFIG};
    for (const unsigned id : drive::popup_sample_ids()) {
        if (!std::ranges::count(in_battle_only, id) && id != popup_enums::POPUP_PVP_HERO_PAUSE) expect_sound_sample(id);
    }
    // The forge's workshops open over the forge, with the currency bar that they bring up.
    ASSERT_TRUE(game->popup(popup_enums::POPUP_BLACKSMITH));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_BLACKSMITH));
    for (const auto& [door, id] : {std::pair{"btn_reinforcement", int{popup_enums::POPUP_BLACKSMITH_REINFORCEMENT}},
                                   std::pair{"btn_stat_reset", int{popup_enums::POPUP_BLACKSMITH_STAT_RESET}}}) {
        SCOPED_TRACE(door);
        ASSERT_TRUE(game->press(door));
        EXPECT_TRUE(await_popup(id));
        game->check_screen();
        EXPECT_EQ(engine::problems(), std::vector<std::string>());
        engine::clear_problems();
        game->back();
        game->run(1);
    }
    game->close(popup_enums::POPUP_BLACKSMITH);
    // The duel's pause shows only in a duel.
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_PVP);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_ENTER_GAME);
    ASSERT_TRUE(await_stage(stage_enum::ID_PVP_HERO));
    expect_sound_sample(popup_enums::POPUP_PVP_HERO_PAUSE);
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    ASSERT_TRUE(game->battle(0, 2));
    ASSERT_TRUE(await_stage(stage_enum::ID_FIELD));
    for (const int id : in_battle_only) expect_sound_sample(id);
}

std::string name_of(const testing::TestParamInfo<every_popup::ParamType>& in_case) {
    auto [language, height] = in_case.param;
    std::erase(language, '-');
    return language + "_" + std::to_string(height);
}

INSTANTIATE_TEST_SUITE_P(screens, every_popup,
                         testing::Combine(testing::Values("en", "ja", "zh-TW", "zh-CN"),
                                          testing::Values(1024, 1365, 1707)),
                         name_of);

} // namespace
} // namespace packbound

namespace packbound {
namespace {

class closing_popups : public journey_test {};

// Hidden through the manager and faded out, a screen is gone from the manager, and the next show makes a new one; only
// the currency bar and the notice stay, hidden. A screen loads behind the circle, which is gone once it shows.
TEST_F(closing_popups, every_screen_but_the_currency_bar_and_the_notice_leaves_the_manager_when_it_hides) {
    start({.profile = "mid"});
    popup_manager& popups = popup_manager::getInstance();
    const loading_manager& circle = loading_manager::getInstance();
    const int in_battle_only[] = {popup_enums::POPUP_PAUSE, popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE,
                                  popup_enums::POPUP_CONTROL_CONFIG, popup_enums::POPUP_PVP_HERO_PAUSE};
    int checked = 0;
    for (const unsigned id : drive::popup_sample_ids()) {
        if (std::ranges::count(in_battle_only, id)) continue;
        SCOPED_TRACE("popup " + std::to_string(id));
        ASSERT_TRUE(game->popup(id));
        // One drawn from the shared atlases alone is built within two frames, without the circle; the notice, a
        // toast over whatever is there, loads its atlas without one.
        int frames_without_circle = 0;
        for (int frame = 0; frame < 300 && !game->state().shows(id); ++frame, game->run(1.0 / 60)) {
            const popup_base* const opening = drive::popup_lookup::get_popup(id);
            if (ui::popup::vexel::popup_probe::is_opening(opening) && !circle.is_show_circle()) ++frames_without_circle;
        }
        if (id != popup_enums::POPUP_NOTICE) EXPECT_LE(frames_without_circle, 2);
        ASSERT_TRUE(await_popup(id));
        EXPECT_FALSE(circle.is_show_circle());
        popups.hide(id);
        game->run(1);
        const popup_base* const left = drive::popup_lookup::get_popup(id);
        // A screen that only its own buttons may end refuses the manager's hide.
        if (!left || !left->visible()) {
            EXPECT_EQ(left != nullptr, id == popup_enums::POPUP_STAT || id == popup_enums::POPUP_NOTICE);
            ++checked;
        }
        for (unsigned other = 0; other <= popup_enums::POPUP_REWARD_DETAIL_CUBE_CARD; ++other)
            if (other != popup_enums::POPUP_STAT) popups.remove_item(other);
        popups.show(popup_enums::POPUP_STAT);
        game->run(0.5);
    }
    EXPECT_GT(checked, 90);
}

class driver_popups : public journey_test {};

// A popup asked for on the title screen, before the shared pictures are loaded, is refused with a reason; once in
// the game the same request opens it.
TEST_F(driver_popups, refuse_to_open_before_the_game_is_entered) {
    game = std::make_unique<drive::driver>(drive::options{.data_dir = data_dir});
    const engine::json early = drive::run_command(*game, "popup 107");
    EXPECT_FALSE(early["ok"].as_bool());
    EXPECT_NE(early["error"].as_string().find("log in"), std::string::npos);
    ASSERT_TRUE(drive::run_command(*game, "login")["ok"].as_bool());
    EXPECT_TRUE(drive::run_command(*game, "popup 107")["ok"].as_bool());
}

class help_screens : public journey_test {};

// The help screens' close buttons close in silence; their tabs still click.
TEST_F(help_screens, close_without_a_sound) {
    start({.profile = "late"});
    for (const int id : {popup_enums::POPUP_DECK_HOME_HELP.value, popup_enums::POPUP_BOSS_DUNGEON_REWARD.value,
                         popup_enums::POPUP_FIRE_MOUNTAIN_HELP.value, popup_enums::POPUP_INFINITE_BRIDGE_REWARD.value,
                         popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP.value,
                         popup_enums::POPUP_BLACKSMITH_STAT_RESET_HELP.value}) {
        SCOPED_TRACE("popup " + std::to_string(id));
        ASSERT_TRUE(open_popup(id));
        const int before = effects_started();
        // Some wear the small round close button of their own panel.
        ASSERT_TRUE(press(shows("btn/btn_close3") ? "btn/btn_close3" : "btn/btn_close"));
        game->run(1);
        EXPECT_FALSE(game->state().shows(id));
        EXPECT_EQ(effects_started(), before);
    }
}

// The help screens that draw their own frame stand centred on the screen at every height.
TEST_F(help_screens, stand_centred_on_the_screen) {
    for (const int height : {1024, 1707}) {
        start({.profile = "late", .device = {.screen_height = height}});
        for (const int id : {popup_enums::POPUP_BOSS_DUNGEON_REWARD.value, popup_enums::POPUP_FIRE_MOUNTAIN_HELP.value,
                             popup_enums::POPUP_INFINITE_BRIDGE_REWARD.value}) {
            SCOPED_TRACE("popup " + std::to_string(id) + " at " + std::to_string(height));
            ASSERT_TRUE(open_popup(id));
            const std::vector<engine::shown_node> frames = game->find_all("bg");
            ASSERT_FALSE(frames.empty());
            EXPECT_NEAR(frames.back().box.center().y, height / 2.0, 1);
            game->close(id);
            game->run(1);
        }
        game.reset();
    }
}

// The bridge's overview shows its wide picture in the header at the picture's own proportions.
TEST_F(help_screens, keep_the_header_picture_s_proportions) {
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_INFINITE_BRIDGE_REWARD));
    game->run(1);
    const std::vector<engine::shown_node> pictures = game->find_all("images/overview_img/dungeon/special/1.png");
    ASSERT_EQ(pictures.size(), 1U);
    const engine::rect box = pictures.front().box;
    // The overview pictures of the special modes are 2.8 times as wide as they are high.
    EXPECT_NEAR(box.width / box.height, 2.8, 0.02);
}

// Each monster of the details stands on its plinth under the chain to the next, and the close button hides the
// screen without a sound.
class monster_details : public journey_test {};

TEST_F(monster_details, a_monster_stands_under_its_chain_and_the_close_is_silent) {
    start({.profile = "late"});
    ASSERT_TRUE(game->popup(popup_enums::POPUP_MONSTER_DETAIL.value));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_MONSTER_DETAIL.value));
    const std::vector<engine::shown_node> shown = game->nodes();
    const auto at = [&](auto in_test) { return std::find_if(shown.begin(), shown.end(), in_test) - shown.begin(); };
    const auto plinth =
        at([](const engine::shown_node& in_node) { return in_node.description.name == "btm_monster1"; });
    const auto model =
        at([](const engine::shown_node& in_node) { return in_node.description.name == "monster_magician"; });
    const auto chain = at([](const engine::shown_node& in_node) { return in_node.description.name == "chain"; });
    const auto name = at(
        [](const engine::shown_node& in_node) { return in_node.description.text.find(" Lv.") != std::string::npos; });
    ASSERT_LT(chain, std::ssize(shown));
    ASSERT_LT(name, std::ssize(shown));
    EXPECT_LT(plinth, model);
    // The texts, made before the model, still stand in front of it.
    EXPECT_LT(model, name);
    EXPECT_LT(model, chain);

    const int before = effects_started();
    ASSERT_TRUE(press("btn/btn_close2"));
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_MONSTER_DETAIL.value));
    EXPECT_EQ(effects_started(), before);

    // Nothing to show opens nothing; a single monster has no neighbour to be chained to.
    EXPECT_FALSE(obj::monster_manager::getInstance().show_detail_info_popup({}));
    ASSERT_TRUE(obj::monster_manager::getInstance().show_detail_info_popup({{1, 5}}));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_MONSTER_DETAIL.value));
    EXPECT_TRUE(game->find_all("btm_monster1").size() == 1 && game->find_all("chain").empty());
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

class large_panels : public journey_test, public testing::WithParamInterface<int> {};

// The tabbed screens, the help screens, the deck details and the entrances stand in the middle of the screen at every
// height, under the currency bar that some bring with them.
TEST_P(large_panels, stand_in_the_middle_of_the_screen) {
    start({.profile = "late", .device = {.screen_height = GetParam()}});
    for (const int id : {popup_enums::POPUP_LEVELUP_CHARACTER.value, popup_enums::POPUP_SHOP.value,
                         popup_enums::POPUP_DUNGEON_READY.value, popup_enums::POPUP_DUNGEON_REWARD.value,
                         popup_enums::POPUP_CARD_MANAGE.value, popup_enums::POPUP_BOSS_DUNGEON_REWARD.value,
                         popup_enums::POPUP_EVENT.value, popup_enums::POPUP_INFINITE_BRIDGE_REWARD.value,
                         popup_enums::POPUP_PVP_HERO_READY.value, popup_enums::POPUP_DECK_HOME_HELP.value,
                         popup_enums::POPUP_DECK_DETAIL.value, popup_enums::POPUP_DECK_DETAIL_HAVE.value,
                         popup_enums::POPUP_FIRE_MOUNTAIN_HELP.value, popup_enums::POPUP_CUBE_DUNGEON_HELP.value,
                         popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP.value,
                         popup_enums::POPUP_BLACKSMITH_STAT_RESET_HELP.value}) {
        SCOPED_TRACE("popup " + std::to_string(id));
        ASSERT_TRUE(open_popup(id));
        const engine::rect panel = panel_bounds(drive::popup_lookup::get_popup(id));
        ASSERT_GT(panel.height, 0);
        const engine::point size = game->screen_size();
        const engine::point middle{size.x / 2, size.y / 2};
        EXPECT_NEAR(panel.center().x, middle.x, 1);
        EXPECT_NEAR(panel.center().y, middle.y, 1);
        game->close(id);
    }
    // The deck management stands a little below the middle.
    ASSERT_TRUE(game->popup(popup_enums::POPUP_DECK_MANAGE.value));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_MANAGE.value));
    const engine::rect panel = panel_bounds(drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_MANAGE.value));
    EXPECT_NEAR(panel.center().x, game->screen_size().x / 2, 1);
    EXPECT_GT(panel.center().y, game->screen_size().y / 2 + 10);
    EXPECT_LT(panel.center().y, game->screen_size().y / 2 + 40);
}

INSTANTIATE_TEST_SUITE_P(heights, large_panels, testing::Values(1024, 1707));

} // namespace
} // namespace packbound

namespace packbound {
namespace {

class later_lists : public journey_test {};

// The shown list under a screen, or null.
list_view_base* shown_list(engine::display_object* in_part) {
    if (!in_part->visible()) return nullptr;
    if (auto* const view = dynamic_cast<list_view_base*>(in_part)) return view;
    if (engine::container* const holder = in_part->as_container())
        for (const auto& child : holder->children())
            if (list_view_base* const found = shown_list(child.get())) return found;
    return nullptr;
}

// A help's list is built with its part, before or after the part stands in the centred panel; it scrolls where it is
// seen once its tab shows, on a tall screen too. The boss dungeon's lists are measured only as they are made.
TEST_F(later_lists, a_list_built_before_its_part_was_placed_scrolls_where_it_is_seen) {
    struct tab_list {
        int id;
        int tab;
        // How far into the list the drag starts.
        double depth = 200;
    };
    for (const int height : {1024, 1707}) {
        start({.profile = "late", .device = {.screen_height = height}});
        for (const auto& [id, tab, depth] : {tab_list{popup_enums::POPUP_FIRE_MOUNTAIN_HELP.value, 3},
                                             tab_list{popup_enums::POPUP_CUBE_DUNGEON_HELP.value, 2},
                                             tab_list{popup_enums::POPUP_BOSS_DUNGEON_REWARD.value, 3},
                                             tab_list{popup_enums::POPUP_BOSS_DUNGEON_REWARD.value, 2, 120}}) {
            SCOPED_TRACE("popup " + std::to_string(id) + " at " + std::to_string(height));
            ASSERT_TRUE(open_popup(id));
            const std::vector<engine::shown_node> tabs = game->find_all("tab_btn");
            ASSERT_GT(std::ssize(tabs), tab);
            game->tap(tabs[tab].box.center());
            game->run(1);
            list_view_base* const view = shown_list(drive::popup_lookup::get_popup(id));
            ASSERT_TRUE(view);
            const engine::point corner = view->local_to_global({0, 0});
            const double ratio = enums::RESOLUTION_RATIO();
            const engine::point inside{corner.x / ratio + 40, corner.y / ratio + depth};
            game->drag(inside, {inside.x, inside.y - 60}, 0.5);
            EXPECT_LT(view->offset(), -50);
            game->check_screen();
            EXPECT_EQ(engine::problems(), std::vector<std::string>());
            engine::clear_problems();
            game->close(id);
            game->run(1);
        }
        game.reset();
    }
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

class list_rows : public journey_test {};

// Every row that a screen's list makes holds the screen's own atlas, from which its pictures come; a list filled
// without it leaves its rows with none. Each case opens a screen and, where the list stands behind a tab, touches it.
TEST_F(list_rows, are_made_with_the_atlas_of_their_screen) {
    struct shown_by {
        int id;
        // The button that brings the list forward, and which of those of that name; none for the first page.
        std::string button;
        int which = 0;
    };
    const shown_by cases[] = {
        {popup_enums::POPUP_APPEAR_INFO.value, ""},
        {popup_enums::POPUP_REBIRTH_PIECE_USE.value, ""},
        {popup_enums::POPUP_BLACKSMITH_SHOP.value, ""},
        {popup_enums::POPUP_MONSTER_DETAIL.value, ""},
        {popup_enums::POPUP_ALBUM.value, ""},
        {popup_enums::POPUP_ALBUM.value, "menu/pet"},
        {popup_enums::POPUP_ALBUM.value, "menu/monster"},
        {popup_enums::POPUP_INFINITE_BRIDGE_REWARD.value, "tab_btn", 2},
        {popup_enums::POPUP_CHARACTER_MANAGE.value, "inventory_icon_skill"},
        {popup_enums::POPUP_CHARACTER_MANAGE.value, "ui/btn_arrow_left", 1},
    };
    start({.profile = "late"});
    for (const shown_by& each : cases) {
        SCOPED_TRACE("popup " + std::to_string(each.id) + " " + each.button);
        ASSERT_TRUE(open_popup(each.id));
        if (!each.button.empty()) {
            const std::vector<engine::shown_node> buttons = game->find_all(each.button);
            ASSERT_GT(std::ssize(buttons), each.which);
            game->tap(buttons[each.which].box.center());
            game->run(2);
        }
        const ui::popup::vexel::popup* const screen = drive::popup_lookup::get_popup(each.id);
        const engine::texture_atlas* const atlas = ui::popup::vexel::popup_probe::atlas(screen);
        ASSERT_TRUE(atlas);
        list_view_base* const view = shown_list(drive::popup_lookup::get_popup(each.id));
        ASSERT_TRUE(view);
        const std::vector<const engine::texture_atlas*> rows = ui::vexel::list::list_probe::row_atlases(view->list());
        ASSERT_FALSE(rows.empty());
        for (const engine::texture_atlas* const row : rows) EXPECT_EQ(row, atlas);
        game->close(each.id);
        game->run(1);
    }
}

} // namespace
} // namespace packbound
