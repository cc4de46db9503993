#include "engine/runtime/log.h"
#include "engine/vexel/image.h"
#include "engine/vexel/text_field.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/contents/pvp_hero/logic/ranking/ranking_list.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/hero/hero.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/stages/world/ui/stat/stat.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/widgets/team_picker.h"
#include "tests/support/journey_test.h"
#include "tests/support/popup_probe.h"
#include "tools/drive/popup_lookup.h"
#include "tools/drive/side_mode.h"

#include <algorithm>
#include <functional>

namespace packbound {
namespace {

using contents::pvp_hero::logic::ranking::ranking_list;
using logic::pvp_hero::pvp_hero_manager;
using strings = std::vector<std::string>;

int game_type() { return game_manager::getInstance().game_type(); }
const std::string& own_uid() { return logic::user::user_data::getInstance().uid(); }

TEST(duel_ranking, answers_merge_by_player_and_keep_the_lowest_rank_first) {
    ranking_list ranking;
    EXPECT_FALSE(ranking.set_info_from_server(nullptr));
    EXPECT_EQ(ranking.last_rank(), -1);
    // A group without a uid, or with a negative db index, is skipped; a short group at the end is ignored.
    const strings page{"x", "b",  "2", "1", "7", "3", "",  "9", "9", "1", "0", "c", "1", "1",
                       "2", "-1", "a", "0", "5", "3", "1", "b", "4", "1", "6", "3", "d", "1"};
    ASSERT_TRUE(ranking.set_info_from_server(&page));
    ASSERT_EQ(ranking.size(), 2);
    EXPECT_EQ(ranking.item_vec()[0].uid(), "a");
    EXPECT_EQ(ranking.item_vec()[1].uid(), "b");
    // The later group of the same player stands.
    EXPECT_EQ(ranking.item_vec()[1].win, 4);
    EXPECT_EQ(ranking.item_vec()[1].rank, 6);
    EXPECT_EQ(ranking.last_rank(), 6);

    const strings names{"x", "a", "Ann", "z", "Zed", "b"};
    ASSERT_TRUE(ranking.set_name_from_server(&names));
    EXPECT_EQ(ranking.item_vec()[0].name, "Ann");
    EXPECT_EQ(ranking.item_vec()[1].name, "zu");
}

class duel_entrance : public journey_test {
protected:
    void SetUp() override { start({.profile = "late"}); }

    testing::AssertionResult open() {
        if (!game->popup(popup_enums::POPUP_PVP_HERO_READY))
            return testing::AssertionFailure() << "popup 117 did not open";
        return await_popup(popup_enums::POPUP_PVP_HERO_READY);
    }
};

// While the entrance shows the game counts as in a duel; every way out of it ends that.
TEST_F(duel_entrance, every_way_out_leaves_the_duel_mode) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"close button", [&] { EXPECT_TRUE(press("btn/btn_close3")); }},
        {"back key", [&] { game->back(); }},
        {"touch outside",
         [&] {
             game->tap({384, 4});
         }},
        {"all screens cleared", [] { popup_manager::getInstance().hide_all(); }},
        {"taken away at once",
         [] { popup_manager::getInstance().remove_item(popup_enums::POPUP_PVP_HERO_READY.value); }},
        {"entry", [] { game_manager::getInstance().dispatch_event(game_enum::EVENT_PVP_HERO_ENTER_CHECK); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(open());
        EXPECT_EQ(game_type(), game_enum::GAME_TYPE_PVP);
        EXPECT_TRUE(shows("1vs1 전적 : 0승 0패"));
        leave();
        game->run(1);
        EXPECT_FALSE(game->state().shows(popup_enums::POPUP_PVP_HERO_READY));
        EXPECT_EQ(game_type(), game_enum::GAME_TYPE_NORMAL);
    }
}

// A duel screen's button does its work while its screen still shows, and only then closes it.
TEST_F(duel_entrance, the_lobby_arrow_and_a_question_s_answer_act_before_their_screen_closes) {
    popup_manager& popups = popup_manager::getInstance();
    std::vector<bool> shown_while_acting;
    pvp_hero_manager::getInstance().show_common_popup(
        "?", "", false,
        {{common_popup::BTN_OK,
          {owner(), [&] { shown_while_acting.push_back(popups.is_show(popup_enums::POPUP_PVP_HERO_COMMON)); }},
          ""}});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_PVP_HERO_COMMON));
    ASSERT_TRUE(press("네"));
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_PVP_HERO_COMMON));

    drive::open_duel_lobby(*game, 2);
    game_manager::getInstance().add_event_listener(game_enum::EVENT_DUNGEON_START, owner(), [&] {
        shown_while_acting.push_back(popups.is_show(popup_enums::POPUP_PVP_HERO_LOBBY));
    });
    ASSERT_TRUE(press("arrow_fight"));
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_PVP_HERO_LOBBY));
    EXPECT_EQ(shown_while_acting, (std::vector<bool>{true, true}));
}

// The lobby's near-invisible sheet gives its group the whole screen, so nothing in it is shifted by the centring.
TEST_F(duel_entrance, the_lobby_s_sheet_sizes_its_group_to_the_screen) {
    drive::open_duel_lobby(*game, 2);
    const engine::rect panel =
        ui::popup::vexel::popup_probe::panel_bounds(drive::popup_lookup::get_popup(popup_enums::POPUP_PVP_HERO_LOBBY));
    const engine::point screen = game->screen_size();
    EXPECT_NEAR(panel.x, 0, 0.5);
    EXPECT_NEAR(panel.y, 0, 0.5);
    EXPECT_NEAR(panel.width, screen.x, 0.5);
    EXPECT_NEAR(panel.height, screen.y, 0.5);
}

// The duel's lobby has only its sheet, its stat panel and its start arrow: no pet arrows, since no pet fights.
TEST_F(duel_entrance, the_lobby_holds_no_pet_arrows) {
    drive::open_duel_lobby(*game, 2);
    const engine::display_object* const lobby = drive::popup_lookup::get_popup(popup_enums::POPUP_PVP_HERO_LOBBY);
    ASSERT_TRUE(lobby);
    int arrows = 0;
    const std::function<void(const engine::display_object&)> count = [&](const engine::display_object& in_node) {
        if (dynamic_cast<const ui::popups::boss_dungeon_lobby::pet_arrow*>(&in_node)) ++arrows;
        if (const engine::container* const children = const_cast<engine::display_object&>(in_node).as_container())
            for (int at = 0; at < children->num_children(); ++at) count(*children->child_at(at));
    };
    count(*lobby);
    EXPECT_EQ(arrows, 0);
    EXPECT_TRUE(press("arrow_fight"));
}

// A touch on a duellist shows its stats level with it and darkens the field; a touch on the other moves the panel
// there and keeps the field dark; the darkened field clears both; a second touch on the same one opens its duel view.
TEST_F(duel_entrance, the_lobby_shows_a_touched_duellist_s_stats_beside_it_and_its_duel_view_on_a_second_touch) {
    drive::open_duel_lobby(*game, 2);
    const engine::display_object* const lobby = drive::popup_lookup::get_popup(popup_enums::POPUP_PVP_HERO_LOBBY);
    ASSERT_TRUE(lobby);
    const stages::world::ui::stat::stat* panel = nullptr;
    const std::function<void(const engine::display_object&)> seek = [&](const engine::display_object& in_node) {
        if (const auto* const found = dynamic_cast<const stages::world::ui::stat::stat*>(&in_node)) panel = found;
        if (const engine::container* const children = const_cast<engine::display_object&>(in_node).as_container())
            for (int at = 0; at < children->num_children(); ++at) seek(*children->child_at(at));
    };
    seek(*lobby);
    ASSERT_TRUE(panel);
    std::vector<bool> dark;
    game_manager& hub = game_manager::getInstance();
    hub.add_event_listener(game_enum::EVENT_CHARACTER_DARK_LAYER_VISIBLE, owner(),
                           [&](const dark_layer_request& in_request) { dark.push_back(in_request.visible); });
    obj::unit::unit* const hero = hub.hero.get();
    ASSERT_TRUE(hero && hub.monster_list && !hub.monster_list->data().empty());
    obj::unit::unit* const rival = hub.monster_list->data().front().get();
    const auto touch = [&](const obj::unit::unit* in_unit) {
        game->tap(in_unit->parent()->local_to_global({in_unit->center_x(), in_unit->center_y()}));
        game->run(0.1);
    };
    const double middle = enums::HEIGHT() / 2;

    touch(hero);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->x(), 500);
    EXPECT_EQ(panel->y(), middle + 230);
    touch(rival);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->y(), middle - 430);
    EXPECT_EQ(dark, (std::vector<bool>{true, true}));
    hub.dispatch_event(game_enum::EVENT_DARK_IMG_TOUCH);
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(dark, (std::vector<bool>{true, true, false}));
    // With nothing chosen the darkened field's touch changes nothing.
    hub.dispatch_event(game_enum::EVENT_DARK_IMG_TOUCH);
    EXPECT_EQ(dark.size(), 3u);

    touch(rival);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_CHARACTER_DETAIL));
    touch(rival);
    EXPECT_TRUE(await_popup(popup_enums::POPUP_CHARACTER_DETAIL));
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->y(), middle - 430);
    EXPECT_EQ(dark, (std::vector<bool>{true, true, false, true}));
}

// The start asks a hero under level 30 to come back stronger, however often it is pressed; a stronger one's start
// closes the entrance.
class duel_start : public journey_test {
protected:
    void press_start(const char* in_profile, bool in_may_enter) {
        start({.profile = in_profile});
        ASSERT_TRUE(game->state().online);
        ASSERT_TRUE(open_popup(popup_enums::POPUP_PVP_HERO_READY));
        const std::string label = in_may_enter ? "da vi 입장" : "da vi 입장\n(30LV 이상)";
        // The label, of one line or two, stands in the middle of its box from top to bottom.
        const auto found = game->find_all(label);
        ASSERT_FALSE(found.empty());
        const auto* const txt = dynamic_cast<const engine::text_field*>(found.front().node);
        ASSERT_TRUE(txt);
        const engine::rect ink = txt->text_bounds();
        EXPECT_NEAR(ink.y + ink.height / 2, txt->height() / 2, 2) << label;
        for (int pressed = 0; pressed < (in_may_enter ? 1 : 2); ++pressed) {
            ASSERT_TRUE(press(label));
            game->run(1);
            EXPECT_EQ(game->state().shows(popup_enums::POPUP_PVP_HERO_COMMON), !in_may_enter);
            EXPECT_EQ(shows("30LV 이상부터\n입장 가능합니다."), !in_may_enter);
            if (!in_may_enter) {
                ASSERT_TRUE(press("확인"));
                game->run(1);
            }
        }
        EXPECT_EQ(game->state().shows(popup_enums::POPUP_PVP_HERO_READY), !in_may_enter);
        EXPECT_EQ(game_type(), in_may_enter ? game_enum::GAME_TYPE_NORMAL : game_enum::GAME_TYPE_PVP);
    }
};

TEST_F(duel_start, turns_a_hero_under_level_30_away) { press_start("early", false); }

TEST_F(duel_start, closes_the_entrance_for_a_hero_of_level_30) { press_start("late", true); }

// The ranking lists the others; the player stands in the own row alone, which follows the record.
TEST_F(duel_entrance, the_ranking_lists_other_players_and_the_own_row_follows_the_record) {
    ASSERT_TRUE(open());
    pvp_hero_manager& duel = pvp_hero_manager::getInstance();
    // A counted duel changes the record; the duel's server then tells the screens.
    ASSERT_TRUE(duel.set_win());
    game->run(0.2);
    EXPECT_TRUE(shows("1vs1 전적 : 0승 0패"));
    duel.dispatch_event(pvp_hero_manager::EVENT_REFRESH_RECORD, own_uid());
    game->run(0.2);
    EXPECT_TRUE(shows("1vs1 전적 : 1승 0패"));
    ASSERT_TRUE(press("menu/ranking"));
    EXPECT_TRUE(shows("-위"));
    EXPECT_TRUE(shows("(100%)"));
    // The tab's list takes its drags where it stands.
    engine::clear_problems();
    game->check_screen();
    EXPECT_EQ(engine::problems(), std::vector<std::string>());
    duel.dispatch_event(pvp_hero_manager::EVENT_RANKING_ADD,
                        strings{"",   own_uid(), "9", "0", "1", "0",  "p2", "2",  "1", "2", "4",
                                "p3", "0",       "5", "3", "4", "p4", "29", "71", "5", "6"});
    duel.dispatch_event(pvp_hero_manager::EVENT_RANKING_USERS_NAME_SET,
                        strings{"", own_uid(), "Me", "p2", "Bria", "p3", "Cato"});
    game->run(0.2);
    EXPECT_TRUE(shows("Bria"));
    EXPECT_TRUE(shows("Cato"));
    EXPECT_FALSE(shows("Me"));
    EXPECT_TRUE(shows("(66%)"));
    EXPECT_TRUE(shows("(0%)"));
    // 29 of 100 is 29 %, not the 28 % that dividing before multiplying leaves.
    EXPECT_TRUE(shows("(29%)"));
    // A row's view button stands right of its texts, and the duel button at the row's right end beside it.
    const engine::rect ratio = game->find_all("(66%)").front().box;
    const engine::rect row = game->find_all("ranking/list").front().box;
    const auto views = game->find_all("ranking/btn_inventory");
    ASSERT_FALSE(views.empty());
    for (const auto& view : views) EXPECT_GE(view.box.x, ratio.right());
    for (const auto& battle : game->find_all("ranking/btn_battle")) {
        EXPECT_DOUBLE_EQ(battle.box.right(), row.right());
        EXPECT_GE(battle.box.x, views.front().box.right());
    }

    ASSERT_TRUE(duel.set_lose());
    duel.dispatch_event(pvp_hero_manager::EVENT_REFRESH_RECORD, own_uid());
    game->run(0.2);
    EXPECT_TRUE(shows("(50%)"));
}

// The duel by touches: the loadout from the entrance, a look at both duellists in the lobby, a win and a loss left
// through the pause, and the record that the entrance then shows.
TEST_F(duel_entrance, leads_to_the_editor_and_shows_the_record_of_duels_won_and_lost) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(press("btn_inventory"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CHARACTER_MANAGE_PVP));
    // The editor covers the currency bar, which comes back with the hub.
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_STAT));
    // Its stats are written in red, where the character screen's are dark.
    const auto level_shown =
        game->find_all(obj::stat_manager::getInstance().str_level(obj::hero_manager::getInstance().level()));
    ASSERT_FALSE(level_shown.empty());
    const auto* const level_text = dynamic_cast<const engine::text_field*>(level_shown.front().node);
    ASSERT_NE(level_text, nullptr);
    EXPECT_EQ(level_text->format().color, 0xFF0000u);
    const auto red_text = [&](const std::string& in_text) {
        const auto found = game->find_all(in_text);
        return !found.empty() && dynamic_cast<const engine::text_field*>(found.front().node) &&
               static_cast<const engine::text_field*>(found.front().node)->format().color == 0xFF0000u;
    };
    ASSERT_TRUE(tap_emblem("inventory_icon_skill"));
    // Three skill slots, the last two faded and the third locked; the selected tab reads red.
    const auto slots = game->find_all("slot_skill_empty");
    ASSERT_EQ(slots.size(), 3u);
    const auto seen_alpha = [](const engine::display_object* in_node) {
        double alpha = 1;
        for (; in_node; in_node = in_node->parent()) alpha *= in_node->alpha();
        return alpha;
    };
    EXPECT_EQ(seen_alpha(slots[0].node), 1);
    EXPECT_EQ(seen_alpha(slots[1].node), 0.5);
    EXPECT_EQ(seen_alpha(slots[2].node), 0.5);
    EXPECT_TRUE(shows("lock"));
    EXPECT_TRUE(red_text(lang_text(lang_enum::TXT_ALL)));
    const auto& owned = logic::skill::info::skill_info_manager::getInstance().item_vec();
    ASSERT_FALSE(owned.empty());
    const auto* const first = logic::skill::data::local_data::getInstance().get_data_using_index(owned[0].index());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(shows(std::to_string(first->cooltime()) + "초/" + std::to_string(first->need_mp()) + "MP 소모"));
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SELECT_SKILL, owned[0].index());
    // The duel's captions are its own Korean in every language.
    ASSERT_TRUE(press("장착하기"));
    EXPECT_TRUE(shows("해제하기"));
    ASSERT_TRUE(press("btn_close"));
    game->run(1);
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_PVP_HERO_READY));
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_STAT));
    EXPECT_EQ(game_type(), game_enum::GAME_TYPE_PVP);
    game->back();
    game->run(1);
    EXPECT_EQ(game_type(), game_enum::GAME_TYPE_NORMAL);

    // In the lobby a first touch on a duellist shows its stats, a second its duel view.
    drive::open_duel_lobby(*game, 2);
    const auto touch = [&](const obj::unit::unit* in_unit) { game->tap(in_unit->global_bounds().center()); };
    const obj::unit::unit* const hero = game_manager::getInstance().hero.get();
    ASSERT_NE(hero, nullptr);
    touch(hero);
    game->run(0.5);
    // The field darkens behind the duellists, as in the other lobbies.
    const auto nodes = game->nodes();
    EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [](const engine::shown_node& in_shown) {
        return in_shown.description.name == "bg_white" && in_shown.box.width == enums::WIDTH() &&
               in_shown.box.height >= enums::HEIGHT() && in_shown.node->alpha() > 0.5;
    }));
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_CHARACTER_DETAIL));
    // Another duellist takes the selection; the hero's second touch then only selects it again.
    const auto opponents = units_of(*game_manager::getInstance().monster_list);
    ASSERT_EQ(opponents.size(), 1u);
    touch(opponents.front());
    game->run(0.5);
    touch(hero);
    game->run(0.5);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_CHARACTER_DETAIL));
    touch(hero);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CHARACTER_DETAIL));
    ASSERT_TRUE(game->close(popup_enums::POPUP_CHARACTER_DETAIL));
    ASSERT_TRUE(press("arrow_fight"));
    const auto duel = drive::make_duel_mode();
    drive::play_side_run(*game, *duel);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_PVP_HERO_PAUSE));
    ASSERT_TRUE(press("성 밖으로"));
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 30));

    EXPECT_FALSE(drive::fight_side_mode(*game, "duel", 1).won);
    ASSERT_TRUE(press("성 밖으로"));
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 30));

    ASSERT_TRUE(open());
    EXPECT_TRUE(shows("1vs1 전적 : 1승 1패"));
    ASSERT_TRUE(press("menu/ranking"));
    EXPECT_TRUE(shows("(50%)"));
}

} // namespace
} // namespace packbound
