#include "engine/runtime/log.h"
#include "game/common_lib/font/font_finder.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/contents/cube_dungeon/ui/cube_dungeon_help.h"
#include "game/contents/fire_mountain/ui/help/help.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/boss_dungeon/data/local_data.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/popups/help/help_popup.h"
#include "game/ui/screen.h"
#include "tests/support/game_test.h"
#include "tests/support/sound_probe.h"

#include <algorithm>

namespace packbound {
namespace {

using logic::equipment::equipment_manager;

/// Every cube entry shows its picture at 103 by 103.
constexpr double CUBE_PICTURE_SIZE = 103;

const logic::equipment::data::equipment_data& piece(int in_index) {
    return *logic::equipment::data::local_data::getInstance().get_data_using_index(in_index);
}
const logic::equipment::base_data::equipment_base_data& design(int in_index) {
    return *logic::equipment::base_data::local_data::getInstance().get_data_using_index(piece(in_index).base_index());
}
std::string stat_line(const logic::equipment::data::equipment_stat_minmax_data& in_range) {
    return obj::stat_manager::getInstance().str_name(in_range.index()) + " " +
           equipment_manager::getInstance().str_stat_min_max(in_range);
}

class act_info : public game_test {
protected:
    static engine::sprite* root() { return game_manager::getInstance().vexel_root(); }
    /// Opens a help and turns it to that tab.
    void open_on_tab(const std::function<void()>& in_open, const std::string& in_tab) {
        in_open();
        run(1);
        ASSERT_TRUE(press(in_tab));
        run(0.5);
    }
};

TEST_F(act_info, the_boss_dungeon_lists_the_ring_decks_pieces_which_open_their_details) {
    popup_manager::getInstance().show(popup_enums::POPUP_BOSS_DUNGEON_REWARD);
    run(1);
    ASSERT_TRUE(press(lang_text(lang_enum::BOSS_DUNGEON_TAB3)));
    run(0.5);
    // The first piece of the fixed order, with its wearer and its main stat's range.
    const auto& ring = piece(300);
    const std::string wearer =
        equipment_manager::getInstance().str_equip_type(ring.unit_type(), ring.unit_range(), ring.unit_index());
    EXPECT_TRUE(shows(fill_text("{0}({1})", equipment_manager::getInstance().str_name(&design(300)), wearer)));
    EXPECT_TRUE(shows(stat_line(*ring.stat())));
    // The first ring's slot, the row's only touch area; the deck's slot above it takes no touches.
    ASSERT_TRUE(press("slot"));
    run(0.5);
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE));
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_BOSS_DUNGEON_REWARD));
}

// The account's pages turn and stay turned across a visit to another tab; the bosses' list fills when its tab shows.
TEST_F(act_info, the_boss_dungeons_account_keeps_its_page_and_its_bosses_fill_at_their_tabs_first_show) {
    const std::string first_page = lang_text(lang_enum::BOSS_DUNGEON_DESC9);
    const std::string second_page = lang_text(lang_enum::BOSS_DUNGEON_DESC18);
    const std::string first_boss =
        fill_text("<{0}>", obj::monster_table::getInstance().get_data_using_index(65)->name());
    popup_manager::getInstance().show(popup_enums::POPUP_BOSS_DUNGEON_REWARD);
    run(1);
    EXPECT_TRUE(shows(first_page));
    // The first page counts the floors of the dungeon's table.
    EXPECT_TRUE(shows(
        lang_text(lang_enum::BOSS_DUNGEON_DESC1, logic::boss_dungeon::data::local_data::getInstance().total_size())));
    EXPECT_FALSE(shows(second_page));
    EXPECT_FALSE(shows(first_boss));
    // The right arrow is drawn last.
    ASSERT_TRUE(press(embed_image_common_name::btn_arrow_left));
    run(0.5);
    EXPECT_TRUE(shows(second_page));
    EXPECT_FALSE(shows(first_page));
    ASSERT_TRUE(press(lang_text(lang_enum::BOSS_DUNGEON_TAB4)));
    run(0.5);
    EXPECT_TRUE(shows(first_boss));
    EXPECT_FALSE(shows(second_page));
    ASSERT_TRUE(press(lang_text(lang_enum::BOSS_DUNGEON_TAB1)));
    run(0.5);
    EXPECT_TRUE(shows(second_page));
    EXPECT_FALSE(shows(first_boss));
}

// A redraw writes a row's monster again over what it shows, keeping the picture up while it loads; a monster that the
// table lacks leaves its row empty.
TEST_F(act_info, a_monster_row_redrawn_keeps_its_picture_and_a_missing_monster_leaves_its_row_empty) {
    constexpr int MISSING = 9999;
    ASSERT_EQ(obj::monster_table::getInstance().get_data_using_index(MISSING), nullptr);
    const std::string picture = obj::monster_table::getInstance().get_data_using_index(65)->file_path();
    const std::string name = fill_text("<{0}>", obj::monster_table::getInstance().get_data_using_index(65)->name());
    auto* const monsters = ui::popups::add_monster_list(root(), {0, 0, 463, 440});
    monsters->make_list({{65, 80}, {MISSING, 75}});
    run(1);
    ASSERT_TRUE(shows(picture));
    ASSERT_TRUE(shows(name));
    monsters->refresh();
    EXPECT_TRUE(shows(picture));
    EXPECT_TRUE(shows(name));
    // The second row shows nothing of its own.
    EXPECT_FALSE(shows("<>"));
    monsters->remove_from_parent(true);
}

TEST_F(act_info, the_fire_mountains_armours_are_told_from_their_tables_with_every_set_bonus_lit) {
    engine::clear_problems();
    popup_manager::getInstance().show(popup_enums::POPUP_FIRE_MOUNTAIN_HELP);
    run(1);
    ASSERT_TRUE(press("장비"));
    run(0.5);
    // The tab opens on the first armour.
    {
        const int armour = 307;
        EXPECT_TRUE(shows(equipment_manager::getInstance().str_name(&design(armour))));
        // Each stat line a name and its range.
        const auto& main_stat = *piece(armour).stat();
        EXPECT_TRUE(shows(obj::stat_manager::getInstance().str_name(main_stat.index())));
        EXPECT_TRUE(shows(equipment_manager::getInstance().str_stat_min_max(main_stat)));
        // Each ability its text as it is written, on its one line at its size.
        for (const auto& option : piece(armour).ability_vec())
            EXPECT_TRUE(shows(
                logic::ability::ability_manager::getInstance().str_ability_using_data(option, design(armour).type())));
        EXPECT_EQ(engine::problems(), std::vector<std::string>());
        const auto* const set =
            logic::equipment::set_data::local_data::getInstance().get_data_using_equipment_base_index(
                design(armour).index());
        ASSERT_TRUE(set);
        for (int count = 2; count <= 4; ++count) {
            if (const auto* const bonus = set->get_ability(count)) {
                EXPECT_TRUE(shows(lang_text(lang_enum::EQUIPMENT_SET2, count)));
                EXPECT_TRUE(shows(logic::ability::ability_manager::getInstance().str_ability_using_data(
                    *bonus, logic::equipment::equipment_kind::NONE)));
            }
        }
    }
}

TEST_F(act_info, the_fire_mountains_help_opens_on_its_account_and_keeps_a_tabs_page_until_it_closes) {
    const auto name_of = [](int in_piece) { return equipment_manager::getInstance().str_name(&design(in_piece)); };
    ASSERT_NE(name_of(307), name_of(306));
    for (int opening = 0; opening < 2; ++opening) {
        popup_manager::getInstance().show(popup_enums::POPUP_FIRE_MOUNTAIN_HELP);
        run(1);
        // Every opening starts on the account of the mode, whatever was shown when it last closed.
        EXPECT_TRUE(shows("화산 깊은 곳, 용암이 흐르는 길 끝에"));
        ASSERT_TRUE(press("장비"));
        run(0.5);
        EXPECT_TRUE(shows(name_of(307)));
        if (opening == 0) {
            // The right arrow is drawn last; the second armour stays shown across a visit to another tab.
            ASSERT_TRUE(press(embed_image_common_name::btn_arrow_left));
            run(0.5);
            ASSERT_TRUE(press("몬스터"));
            run(0.5);
            EXPECT_FALSE(shows(name_of(306)));
            ASSERT_TRUE(press("장비"));
            run(0.5);
            EXPECT_TRUE(shows(name_of(306)));
            EXPECT_FALSE(shows(name_of(307)));
        }
        // A second press during the fade does nothing; the screen is gone once.
        ASSERT_TRUE(press("btn/btn_close3"));
        press("btn/btn_close3");
        run(1);
        EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_FIRE_MOUNTAIN_HELP));
    }
}

// Every help that turns pages puts its arrows at one place on its panel, which is narrow enough to keep them in sight.
TEST_F(act_info, the_helps_that_turn_pages_keep_their_arrows_at_their_place_on_the_screen) {
    struct help_case {
        std::function<void()> open;
        std::string tab;
        unsigned id;
    };
    const std::vector<help_case> cases{
        {[] { popup_manager::getInstance().show(popup_enums::POPUP_BOSS_DUNGEON_REWARD); },
         lang_text(lang_enum::BOSS_DUNGEON_TAB2), popup_enums::POPUP_BOSS_DUNGEON_REWARD.value},
        {[] { popup_manager::getInstance().show(popup_enums::POPUP_FIRE_MOUNTAIN_HELP); }, "장비",
         popup_enums::POPUP_FIRE_MOUNTAIN_HELP.value},
        {[] { popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_HELP, cube_dungeon_help_arg{0}); },
         lang_text(lang_enum::CUBE_DUNGEON_TAB2), popup_enums::POPUP_CUBE_DUNGEON_HELP.value},
        {[] { popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP); },
         lang_text(lang_enum::REINFORCEMENT_TAB2), popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP.value},
    };
    const double ratio = enums::RESOLUTION_RATIO();
    for (const help_case& each : cases) {
        SCOPED_TRACE(each.id);
        ASSERT_NO_FATAL_FAILURE(open_on_tab(each.open, each.tab));
        const std::optional<engine::rect> panel = find_shown("bg");
        ASSERT_TRUE(panel);
        std::vector<engine::rect> arrows;
        for (const engine::shown_node& shown : screen->shown_nodes())
            if (shown.description.name == embed_image_common_name::btn_arrow_left) arrows.push_back(shown.box);
        ASSERT_EQ(arrows.size(), 2U);
        std::ranges::sort(arrows, {}, &engine::rect::x);
        EXPECT_NEAR((arrows[0].x - panel->x) / ratio, -67, 1e-6);
        EXPECT_NEAR((arrows[1].x - panel->x) / ratio, 605, 1e-6);
        EXPECT_NEAR(arrows[0].y, arrows[1].y, 1e-6);
        EXPECT_NEAR((arrows[0].y - panel->y) / ratio, 390, 1e-6);
        EXPECT_GE(arrows[0].x, 0);
        EXPECT_LE(arrows[1].right() / ratio, enums::WIDTH());
        popup_manager::getInstance().hide(each.id);
        run(1);
    }
}

TEST_F(act_info, a_cube_entry_without_its_row_keeps_its_slot_and_its_fixed_lines) {
    using namespace contents::cube_dungeon::ui::help;
    engine::texture* const slot = common_texture("btn/btn_close3");
    // The normal grade: no stat line and no name, but that the stats are fixed.
    auto* const normal = root()->add_child(engine::make<cube_item_grade_normal_51>(-1, slot));
    EXPECT_TRUE(shows(lang_text(lang_enum::STAT_FIX)));
    EXPECT_GE(normal->height(), CUBE_PICTURE_SIZE);
    normal->dispose();
    // The grade A: its two help lines and no ability.
    auto* const legend = root()->add_child(engine::make<cube_item_grade_a_51>(-1, slot));
    EXPECT_TRUE(shows(lang_text(lang_enum::CUBE_A_51_DESC1)));
    EXPECT_TRUE(shows(lang_text(lang_enum::CUBE_A_51_DESC2)));
    EXPECT_GE(legend->height(), CUBE_PICTURE_SIZE);
}

TEST_F(act_info, a_cube_page_shows_the_grade_a_cube_under_the_normal_one_with_each_ability_on_its_line) {
    const auto pair = logic::cube::cube_manager::getInstance().get_cube_pet_data(0);
    ASSERT_TRUE(pair);
    using namespace contents::cube_dungeon::ui::help;
    root()->add_child(engine::make<page_cube>(engine::rect{0, 0, 600, 480}, nullptr, pair->index_cube_grade_normal_51,
                                              pair->index_cube_grade_a_51));
    const auto& cubes = logic::cube::cube_manager::getInstance();
    const std::optional<engine::rect> normal = find_shown(cubes.str_name(pair->index_cube_grade_normal_51, true));
    const std::optional<engine::rect> legend = find_shown(cubes.str_name(pair->index_cube_grade_a_51, true));
    ASSERT_TRUE(normal && legend);
    // Below the normal cube's fixed-stats line.
    const std::optional<engine::rect> fixed = find_shown(lang_text(lang_enum::STAT_FIX));
    ASSERT_TRUE(fixed);
    EXPECT_GT(legend->y, fixed->bottom());
    const auto* const row =
        logic::cube::data::local_data::getInstance().get_data_using_index(pair->index_cube_grade_a_51);
    ASSERT_TRUE(row && !row->ability_vec().empty());
    for (const auto& ability : row->ability_vec())
        EXPECT_TRUE(shows(logic::ability::ability_manager::getInstance().str_ability_minmax_using_data(ability, true)));
}

// The pages of the boss dungeon's account and of the fire mountain's armours turn in silence, as the pieces' do.
TEST_F(act_info, the_helps_account_and_armour_pages_turn_in_silence) {
    const struct {
        int popup;
        std::string tab;
    } cases[] = {{popup_enums::POPUP_BOSS_DUNGEON_REWARD, lang_text(lang_enum::BOSS_DUNGEON_TAB1)},
                 {popup_enums::POPUP_FIRE_MOUNTAIN_HELP, "장비"}};
    for (const auto& each : cases) {
        open_on_tab([&] { popup_manager::getInstance().show(each.popup); }, each.tab);
        const int clicks = effects_started();
        ASSERT_TRUE(press(embed_image_common_name::btn_arrow_left)) << each.popup;
        run(0.5);
        EXPECT_EQ(effects_started(), clicks) << each.popup;
        popup_manager::getInstance().hide(each.popup);
        run(1);
    }
}

TEST_F(act_info, the_boss_dungeons_pieces_turn_a_page_at_a_time_and_keep_their_page_until_it_closes) {
    using namespace lang_enum;
    const auto only_shows = [this](int in_piece) {
        for (const int piece : {ARMOR_LENE_OLD, RING_LENE, SWORD_LENE})
            if (shows(lang_text(piece)) != (piece == in_piece)) return false;
        return true;
    };
    for (int opening = 0; opening < 2; ++opening) {
        popup_manager::getInstance().show(popup_enums::POPUP_BOSS_DUNGEON_REWARD);
        run(1);
        ASSERT_TRUE(press(lang_text(BOSS_DUNGEON_TAB2)));
        run(0.5);
        // Every opening starts on the armour; the right arrow, drawn last, turns one page.
        EXPECT_TRUE(only_shows(ARMOR_LENE_OLD));
        // The unique mark is in the title font, as the description beside it.
        for (const engine::shown_node& shown : screen->shown_nodes())
            if (shown.description.text == lang_text(ITEM_UNIQUE))
                EXPECT_EQ(static_cast<engine::text_field*>(shown.node)->format().font, font_finder::title_font_vexel());
        if (opening == 0) {
            const int clicks = effects_started();
            ASSERT_TRUE(press(embed_image_common_name::btn_arrow_left));
            run(0.5);
            EXPECT_TRUE(only_shows(RING_LENE));
            EXPECT_EQ(effects_started(), clicks) << "the pieces' pages turn in silence";
            ASSERT_TRUE(press(lang_text(BOSS_DUNGEON_TAB4)));
            run(0.5);
            ASSERT_TRUE(press(lang_text(BOSS_DUNGEON_TAB2)));
            run(0.5);
            EXPECT_TRUE(only_shows(RING_LENE));
            // At the last page the right arrow does nothing more.
            for (int press_count = 0; press_count < 2; ++press_count) {
                press(embed_image_common_name::btn_arrow_left);
                run(0.5);
            }
            EXPECT_TRUE(only_shows(SWORD_LENE));
        }
        ASSERT_TRUE(press("btn/btn_close"));
        run(1);
        ASSERT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_BOSS_DUNGEON_REWARD));
    }
}

// The pieces' tab makes its pages before its arrows, the deck's tab its arrows before its pages: each stacks them in
// the order it makes them.
TEST_F(act_info, the_boss_dungeons_item_tabs_stack_their_pages_and_arrows_in_the_order_they_make_them) {
    using namespace lang_enum;
    struct tab_case {
        int tab;
        int page_text;
        bool is_page_above;
    };
    popup_manager::getInstance().show(popup_enums::POPUP_BOSS_DUNGEON_REWARD);
    run(1);
    for (const tab_case& each :
         {tab_case{BOSS_DUNGEON_TAB2, ARMOR_LENE_OLD, false}, tab_case{BOSS_DUNGEON_TAB3, PET_RING_DECK, true}}) {
        SCOPED_TRACE(each.tab);
        ASSERT_TRUE(press(lang_text(each.tab)));
        run(0.5);
        int page_at = -1;
        std::vector<int> arrows_at;
        const std::vector<engine::shown_node> shown = screen->shown_nodes();
        for (int at = 0; at < std::ssize(shown); ++at) {
            if (shown[at].description.text == lang_text(each.page_text)) page_at = at;
            if (shown[at].description.name == embed_image_common_name::btn_arrow_left) arrows_at.push_back(at);
        }
        ASSERT_GE(page_at, 0);
        ASSERT_EQ(arrows_at.size(), 2U);
        for (const int arrow_at : arrows_at) EXPECT_EQ(page_at > arrow_at, each.is_page_above);
    }
}

TEST_F(act_info, the_safe_reinforcements_help_lies_between_its_title_and_its_lines) {
    using namespace lang_enum;
    popup_manager::getInstance().show(popup_enums::POPUP_BOSS_DUNGEON_REWARD);
    run(1);
    ASSERT_TRUE(press(lang_text(BOSS_DUNGEON_TAB3)));
    run(0.5);
    ASSERT_TRUE(press(embed_image_common_name::btn_arrow_left));
    run(0.5);
    // In drawing order: the title, the help, then the lines.
    std::vector<std::string> texts;
    for (const engine::shown_node& shown : screen->shown_nodes())
        if (!shown.description.text.empty()) texts.push_back(shown.description.text);
    const auto at = [&](int in_id) { return std::ranges::find(texts, lang_text(in_id)) - texts.begin(); };
    ASSERT_LT(at(REINFORCEMENT_SAFE_APPEAR1), std::ssize(texts));
    EXPECT_LT(at(REINFORCEMENT_SAFE), at(REINFORCEMENT_SAFE_DESC));
    EXPECT_LT(at(REINFORCEMENT_SAFE_DESC), at(REINFORCEMENT_SAFE_APPEAR1));
}

// The weekday help's description page names the dungeon by its monsters, in the words of the header above it.
TEST_F(act_info, a_weekday_helps_description_page_repeats_the_dungeons_title) {
    contents::cube_dungeon::logic::data::local_data table;
    table.load_data();
    run(0.5);
    const auto* const weekday = table.get_data_using_index(0);
    ASSERT_TRUE(weekday);
    std::string names;
    for (const int monster : weekday->monster_index_vec())
        names += (names.empty() ? "" : ", ") + obj::monster_table::getInstance().get_data_using_index(monster)->name();
    const std::string title = lang_text(lang_enum::CUBE_DUNGEON, names);
    ASSERT_NO_FATAL_FAILURE(open_on_tab(
        [] { popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_HELP, cube_dungeon_help_arg{0}); },
        lang_text(lang_enum::CUBE_DUNGEON_TAB1)));
    std::vector<engine::rect> shown_titles;
    for (const engine::shown_node& shown : screen->shown_nodes())
        if (shown.description.text == title) shown_titles.push_back(shown.box);
    // The header's line, and the page's heading below it.
    ASSERT_EQ(shown_titles.size(), 2U);
    EXPECT_LT(shown_titles[0].y, shown_titles[1].y);
}

// A touch on any row's picture lists every monster of the help, in list order, from the first, with the button sound;
// a touch on a name does nothing.
TEST_F(act_info, a_helps_monster_pictures_open_the_details_of_the_whole_list) {
    contents::cube_dungeon::logic::data::local_data table;
    table.load_data();
    run(0.5);
    const auto* const weekday = table.get_data_using_index(0);
    ASSERT_TRUE(weekday);
    std::vector<obj::unit_index_lv_data> weekday_monsters;
    for (const int monster : weekday->monster_index_vec()) weekday_monsters.push_back({monster, weekday->monster_lv()});
    struct help_case {
        std::function<void()> open;
        std::string tab;
        std::vector<obj::unit_index_lv_data> monsters;
        std::size_t touched;
        int sounds;
    };
    const std::vector<help_case> cases{
        {[] { popup_manager::getInstance().show(popup_enums::POPUP_FIRE_MOUNTAIN_HELP); },
         "몬스터",
         {{74, 80}, {73, 75}, {21, 75}, {44, 75}, {46, 75}, {48, 75}, {49, 75}, {58, 75}, {61, 75}, {63, 75}},
         2,
         1},
        {[] { popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_HELP, cube_dungeon_help_arg{0}); },
         lang_text(lang_enum::CUBE_DUNGEON_TAB3), weekday_monsters, 1, 1},
        {[] { popup_manager::getInstance().show(popup_enums::POPUP_BOSS_DUNGEON_REWARD); },
         lang_text(lang_enum::BOSS_DUNGEON_TAB4),
         {{65, 80},
          {98, 75},
          {18, 75},
          {19, 75},
          {20, 75},
          {29, 75},
          {60, 75},
          {30, 75},
          {32, 75},
          {34, 75},
          {35, 75},
          {51, 75},
          {52, 75},
          {53, 75},
          {64, 75},
          {28, 75}},
         3,
         1},
    };
    for (const help_case& each : cases) {
        SCOPED_TRACE(each.tab);
        ASSERT_NO_FATAL_FAILURE(open_on_tab(each.open, each.tab));
        const auto name_of = [](const obj::unit_index_lv_data& in_pair) {
            return obj::monster_table::getInstance().get_data_using_index(in_pair.index())->name();
        };
        const std::optional<engine::rect> name = find_shown("<" + name_of(each.monsters.at(each.touched)) + ">");
        ASSERT_TRUE(name);
        ASSERT_TRUE(press("<" + name_of(each.monsters.at(each.touched)) + ">"));
        run(0.5);
        EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_MONSTER_DETAIL));
        // The picture stands at the row's left, a margin before the name.
        const double ratio = enums::RESOLUTION_RATIO();
        const int before = effects_started();
        tap(name->x / ratio - theme::MARGIN - 60, name->center().y / ratio);
        run(0.5);
        ASSERT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_MONSTER_DETAIL));
        EXPECT_EQ(effects_started(), before + each.sounds);
        const auto& first = each.monsters.front();
        EXPECT_TRUE(shows(fill_text("{0} Lv.{1}", name_of(first), first.lv())));
        for (const unsigned id :
             {popup_enums::POPUP_MONSTER_DETAIL.value, popup_enums::POPUP_FIRE_MOUNTAIN_HELP.value,
              popup_enums::POPUP_CUBE_DUNGEON_HELP.value, popup_enums::POPUP_BOSS_DUNGEON_REWARD.value})
            popup_manager::getInstance().hide(id);
        run(1);
    }
}

// The fire mountain's monster list answers whether it opened the details: not while it has no rows.
TEST_F(act_info, the_fire_mountains_monster_list_opens_the_details_only_once_it_has_rows) {
    const engine::ref<contents::fire_mountain::ui::help::monster::list::list> monsters =
        engine::make<contents::fire_mountain::ui::help::monster::list::list>(engine::rect{0, 0, 463, 440});
    root()->add_child(monsters.get());
    run(0.1);
    EXPECT_FALSE(monsters->show_detail_popup());
    run(0.5);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_MONSTER_DETAIL));
    ASSERT_TRUE(monsters->make(nullptr));
    EXPECT_TRUE(monsters->show_detail_popup());
    run(0.5);
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_MONSTER_DETAIL));
    popup_manager::getInstance().hide(popup_enums::POPUP_MONSTER_DETAIL);
    monsters->dispose();
    run(1);
}

// The dungeon helps measure their monster lists once, where they are made: a drag that begins on the list scrolls it,
// one that begins above it, on the tabs, does not.
TEST_F(act_info, a_dungeon_helps_monster_list_scrolls_under_a_drag_that_begins_on_it) {
    const auto name_of = [](int in_monster) {
        return "<" + obj::monster_table::getInstance().get_data_using_index(in_monster)->name() + ">";
    };
    struct help_case {
        std::function<void()> open;
        std::string tab;
        int first_monster;
    };
    const std::vector<help_case> cases{
        {[] { popup_manager::getInstance().show(popup_enums::POPUP_FIRE_MOUNTAIN_HELP); }, "몬스터", 74},
        {[] { popup_manager::getInstance().show(popup_enums::POPUP_BOSS_DUNGEON_REWARD); },
         lang_text(lang_enum::BOSS_DUNGEON_TAB4), 65},
    };
    const double ratio = enums::RESOLUTION_RATIO();
    for (const auto& [open, tab, first_monster] : cases) {
        SCOPED_TRACE(tab);
        for (const bool begins_on_list : {false, true}) {
            ASSERT_NO_FATAL_FAILURE(open_on_tab(open, tab));
            const std::string first = name_of(first_monster);
            const std::optional<engine::rect> before = find_shown(first);
            const std::optional<engine::rect> tab_box = find_shown(tab);
            ASSERT_TRUE(before && tab_box);
            const double x = before->center().x / ratio;
            const double from_y = begins_on_list ? before->center().y / ratio + 150 : tab_box->center().y / ratio;
            drag({x, from_y}, {x, from_y - 250}, 0.5);
            run(1);
            const std::optional<engine::rect> after = find_shown(first);
            if (begins_on_list)
                EXPECT_TRUE(!after || after->y < before->y);
            else
                EXPECT_TRUE(after && after->y == before->y);
            for (const unsigned id :
                 {popup_enums::POPUP_FIRE_MOUNTAIN_HELP.value, popup_enums::POPUP_BOSS_DUNGEON_REWARD.value})
                popup_manager::getInstance().hide(id);
            run(1);
        }
    }
}

TEST_F(act_info, a_weekday_help_without_its_row_still_switches_its_tabs_over_nothing) {
    popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_HELP, cube_dungeon_help_arg{9});
    run(1);
    ASSERT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_CUBE_DUNGEON_HELP));
    EXPECT_TRUE(shows(lang_text(lang_enum::CUBE_DUNGEON_HELP)));
    for (const int tab : {lang_enum::CUBE_DUNGEON_TAB1, lang_enum::CUBE_DUNGEON_TAB3}) {
        ASSERT_TRUE(press(lang_text(tab)));
        run(0.5);
        EXPECT_FALSE(shows(lang_text(lang_enum::CUBE_51)));
        EXPECT_FALSE(shows(embed_image_common_name::btn_arrow_left));
    }
}

} // namespace
} // namespace packbound
