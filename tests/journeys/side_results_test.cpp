#include "engine/runtime/host.h"
#include "engine/vexel/text_field.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/fire_mountain/ui/fire_mountain_result.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/sound/sound_manager.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"
#include "game/ui/common/buff_doll/buff_doll_list.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/popup/args/dungeon_result_arg.h"
#include "game/ui/popup/args/infinite_bridge_result_arg.h"
#include "game/ui/popup/args/reward_detail_deck_boss_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/boss_dungeon_result/boss_dungeon_result.h"
#include "game/ui/popups/dungeon_result/dungeon_result.h"
#include "game/ui/popups/dungeon_result_detail/dungeon_result_detail.h"
#include "game/ui/popups/result/exp/exp_list.h"
#include "tests/support/journey_test.h"
#include "tests/support/sound_probe.h"
#include "tests/support/stand_in.h"
#include "tools/drive/popup_lookup.h"
#include "tools/drive/popup_sample_args.h"
#include "tools/drive/side_mode.h"

namespace packbound {
namespace {

popup_manager& popups() { return popup_manager::getInstance(); }
// Only a click can sound between the touches that these tests count.
int clicks() { return effects_started(); }

template <class Part> Part* find_part(engine::display_object* in_node) {
    if (auto* const part = dynamic_cast<Part*>(in_node)) return part;
    auto* const parent = dynamic_cast<engine::container*>(in_node);
    if (!parent) return nullptr;
    for (const auto& child : parent->children())
        if (Part* const found = find_part<Part>(child.get())) return found;
    return nullptr;
}

template <class Part> bool holds(const engine::display_object* in_node) {
    return find_part<const Part>(const_cast<engine::display_object*>(in_node)) != nullptr;
}

struct act_result_case {
    const char* name;
    unsigned popup;
    void (*open)();
    bool shows_team_status;
};
void PrintTo(const act_result_case& in_case, std::ostream* out) { *out << in_case.name; }

class act_results : public journey_test, public testing::WithParamInterface<act_result_case> {
protected:
    void SetUp() override { start({.profile = "late", .server = "off"}); }
};

// A lost run's result too: it waits two seconds, shows no title, and its arrow and hub button neither act nor click
// until the hub button is in.
TEST_P(act_results, wait_two_seconds_name_no_title_and_take_no_touch_until_the_hub_button_is_in) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    GetParam().open();
    ASSERT_TRUE(game->run_until([] { return popups().is_show(GetParam().popup); }, 10));
    game->run(1.5);
    EXPECT_FALSE(shows("result")) << "the board waits two seconds";
    ASSERT_TRUE(game->run_until([this] { return shows("result"); }, 2));
    ASSERT_TRUE(game->run_until([this] { return shows("btn_world"); }, 2));
    const int clicks_before = clicks();
    ASSERT_TRUE(press("btn_world", 0));
    EXPECT_TRUE(popups().is_show(GetParam().popup));
    EXPECT_EQ(clicks(), clicks_before) << "no click while the touch is ignored";
    EXPECT_FALSE(shows("clear"));

    const engine::display_object* const screen = drive::popup_lookup::get_popup(GetParam().popup);
    EXPECT_EQ(holds<ui::popups::exp_list>(screen), GetParam().shows_team_status);
    EXPECT_EQ(holds<buff_doll_list>(screen), GetParam().shows_team_status);
    game->run(0.6);
    if (GetParam().popup == popup_enums::POPUP_DUNGEON_RESULT) {
        // The run's detail opens over it by itself.
        ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_RESULT_DETAIL));
        popups().hide(popup_enums::POPUP_DUNGEON_RESULT_DETAIL);
        game->run(1);
    }
    ASSERT_TRUE(press("btn_world", 0));
    EXPECT_EQ(clicks(), clicks_before + 1);
}

// Built as listed: the arrow's label under the arrow, and the rewards, made last, over every other part.
TEST_P(act_results, lay_the_label_under_the_arrow_and_the_rewards_over_the_rest) {
    if (GetParam().popup == popup_enums::POPUP_DUNGEON_RESULT)
        GTEST_SKIP() << "its sample is a lost run, without rewards";
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    GetParam().open();
    ASSERT_TRUE(game->run_until([this] { return shows("item_slot_bg"); }, 10));
    const std::vector<engine::shown_node> nodes = game->nodes();
    const auto at = [&](auto in_is) {
        return std::find_if(nodes.begin(), nodes.end(),
                            [&](const auto& in_node) { return in_is(in_node.description); }) -
               nodes.begin();
    };
    const auto label = at([](const auto& in_node) { return in_node.text == lang_text(lang_enum::RETRY); });
    const auto arrow = at([](const auto& in_node) { return in_node.name == "arrow_up"; });
    const auto world = at([](const auto& in_node) { return in_node.name == "btn_world"; });
    const auto first_reward = at([](const auto& in_node) { return in_node.name == "item_slot_bg"; });
    ASSERT_LT(arrow, std::ssize(nodes));
    EXPECT_LT(label, world);
    EXPECT_LT(label, arrow);
    EXPECT_GT(first_reward, arrow);
}

// One nearly clear ground of the screen's size lies under every part, and it keeps touches off the field behind.
TEST_P(act_results, lay_one_ground_that_takes_touches) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    GetParam().open();
    ASSERT_TRUE(game->run_until([this] { return shows("btn_world"); }, 10));
    const engine::display_object* const screen = drive::popup_lookup::get_popup(GetParam().popup);
    std::vector<engine::shown_node> grounds;
    for (const engine::shown_node& node : game->nodes()) {
        bool inside = false;
        for (const engine::display_object* at = node.node; at && !inside; at = at->parent()) inside = at == screen;
        if (inside && node.description.name == "bg_white" && node.box.width == enums::WIDTH() &&
            node.box.height == 1024)
            grounds.push_back(node);
    }
    ASSERT_EQ(grounds.size(), 1u);
    EXPECT_TRUE(grounds.front().touchable);
}

// Beyond its frame the clear backdrop takes the touches that the field behind would otherwise get.
TEST_P(act_results, keep_touches_beyond_the_frame_off_the_field) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    GetParam().open();
    ASSERT_TRUE(game->run_until([this] { return shows("btn_world"); }, 10));
    const engine::display_object* const screen = drive::popup_lookup::get_popup(GetParam().popup);
    const engine::point below_frame{enums::WIDTH() / 2, enums::HEIGHT() - 8};
    ASSERT_GT(below_frame.y, (enums::HEIGHT() + 1024) / 2) << "the screen is taller than the frame";
    const engine::display_object* at = game_manager::getInstance().vexel_root()->hit_test(below_frame);
    ASSERT_NE(at, nullptr);
    while (at && at != screen) at = at->parent();
    EXPECT_EQ(at, screen) << "a touch below the frame reached the field";
}

void open_dungeon_result();

// The dungeon's result builds the team's bars before its three buttons and its arrow, which lie over them.
TEST_F(journey_test, the_dungeon_results_team_bars_lie_under_its_buttons_and_arrow) {
    start({.profile = "late", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    open_dungeon_result();
    ASSERT_TRUE(game->run_until([this] { return shows("btn_world") && shows("arrow_up"); }, 10));
    const std::vector<engine::shown_node> nodes = game->nodes();
    const auto in_bars = [](const engine::display_object* in_node) {
        for (; in_node; in_node = in_node->parent())
            if (dynamic_cast<const ui::popups::exp_list*>(in_node)) return true;
        return false;
    };
    const auto at = [&](auto in_is) { return std::find_if(nodes.begin(), nodes.end(), in_is) - nodes.begin(); };
    const auto bars = at([&](const auto& in_node) { return in_bars(in_node.node); });
    const auto world = at([](const auto& in_node) { return in_node.description.name == "btn_world"; });
    const auto arrow = at([](const auto& in_node) { return in_node.description.name == "arrow_up"; });
    ASSERT_LT(bars, std::ssize(nodes));
    ASSERT_LT(world, std::ssize(nodes));
    EXPECT_LT(bars, world);
    EXPECT_LT(bars, arrow);
}

// Hidden while its reveal waits, a result pops nothing in (and the dungeon's opens no detail); the next one, whose
// arrow is already loaded and answers inside the build, still completes once its atlas is done too.
class act_results_loads : public journey_test, public testing::WithParamInterface<act_result_case> {};

TEST_P(act_results_loads, hidden_before_the_reveal_pop_nothing_and_the_next_still_builds) {
    const act_result_case& which = GetParam();
    start({.profile = "late", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    which.open();
    ASSERT_TRUE(game->run_until([&] { return popups().is_show(which.popup); }, 10));
    game->run(1);
    popups().hide(which.popup);
    game->run(3);
    EXPECT_FALSE(shows("result"));
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_DUNGEON_RESULT_DETAIL));
    EXPECT_EQ(drive::popup_lookup::get_popup(which.popup), nullptr) << "removed at the end of its fade";

    which.open();
    ASSERT_TRUE(game->run_until([&] { return popups().is_show(which.popup); }, 10));
    ASSERT_TRUE(game->run_until([this] { return shows("btn_world"); }, 5));
    if (which.popup == popup_enums::POPUP_DUNGEON_RESULT)
        EXPECT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_RESULT_DETAIL));
}

void open_boss_dungeon_result();
void open_fire_mountain_result();

// The three results on the shared act screen, for both suites.
const act_result_case ACT_RESULT_CASES[] = {
    {"dungeon", popup_enums::POPUP_DUNGEON_RESULT, open_dungeon_result, true},
    {"boss_dungeon", popup_enums::POPUP_BOSS_DUNGEON_RESULT, open_boss_dungeon_result, false},
    {"fire_mountain", popup_enums::POPUP_FIRE_MOUNTAIN_RESULT, open_fire_mountain_result, false},
};
std::string act_result_name(const testing::TestParamInfo<act_result_case>& in_case) {
    return std::string(in_case.param.name);
}

INSTANTIATE_TEST_SUITE_P(popups, act_results_loads, testing::ValuesIn(ACT_RESULT_CASES), act_result_name);

void open_dungeon_result() {
    dungeon_result_arg lost = drive::sample_arg(popup_enums::POPUP_DUNGEON_RESULT);
    lost.clear_wave = 0;
    lost.gold = 0;
    lost.reward_vec.clear();
    popups().show(popup_enums::POPUP_DUNGEON_RESULT, lost);
}
void open_boss_dungeon_result() {
    popups().show(popup_enums::POPUP_BOSS_DUNGEON_RESULT, drive::sample_arg(popup_enums::POPUP_BOSS_DUNGEON_RESULT));
}
void open_fire_mountain_result() {
    popups().show(popup_enums::POPUP_FIRE_MOUNTAIN_RESULT, drive::sample_arg(popup_enums::POPUP_FIRE_MOUNTAIN_RESULT));
}

class act_results_decks : public journey_test {
protected:
    void SetUp() override { start({.profile = "late", .server = "off"}); }
};

INSTANTIATE_TEST_SUITE_P(popups, act_results, testing::ValuesIn(ACT_RESULT_CASES), act_result_name);

/// Whether a text of the node or of what it holds reads so.
bool holds_text(const engine::display_object* in_node, const std::string& in_text) {
    if (const auto* const text = dynamic_cast<const engine::text_field*>(in_node)) return text->text() == in_text;
    const auto* const parent = dynamic_cast<const engine::container*>(in_node);
    if (!parent) return false;
    return std::ranges::any_of(parent->children(),
                               [&](const auto& in_child) { return holds_text(in_child.get(), in_text); });
}

/// Opens an act result for a run that paid 1234 gold.
template <class Arg, class Id> void open_paid(Id in_id) {
    Arg paid = drive::sample_arg(in_id);
    paid.gold = 1234;
    popups().show(in_id, paid);
}

// The gold line counts up to the gold of the argument that the first show stored, though the screen shows itself only
// once it is built, with no argument.
TEST_F(act_results_decks, count_their_gold_up_to_what_the_run_paid) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    const std::vector<std::pair<unsigned, void (*)()>> cases{
        {popup_enums::POPUP_DUNGEON_RESULT.value,
         [] { open_paid<dungeon_result_arg>(popup_enums::POPUP_DUNGEON_RESULT); }},
        {popup_enums::POPUP_BOSS_DUNGEON_RESULT.value,
         [] { open_paid<boss_dungeon_result_arg>(popup_enums::POPUP_BOSS_DUNGEON_RESULT); }},
        {popup_enums::POPUP_FIRE_MOUNTAIN_RESULT.value,
         [] { open_paid<fire_mountain_result_arg>(popup_enums::POPUP_FIRE_MOUNTAIN_RESULT); }}};
    for (const auto& [popup, open] : cases) {
        open();
        EXPECT_TRUE(game->run_until([popup] { return holds_text(drive::popup_lookup::get_popup(popup), "x1234"); }, 8))
            << popup;
        popups().remove_item(popup);
        game->run(0.5);
    }
}

// Stands in for the boss deck's popup and notes every deck that it is asked to show.
struct noted_boss_deck : popup_with<reward_detail_deck_boss_arg, panel_popup> {
    void init() override { make_named_atlas(*this, "popups/notice/notice"); }
    void init_contents() override {
        init_panel(400, 400, " ");
        complete_init();
    }
    static inline std::vector<int> asked;

protected:
    void set_arg(const reward_detail_deck_boss_arg& in_arg) override {
        popup_with::set_arg(in_arg);
        asked.push_back(in_arg.deck_index);
    }
};

// A boss card that completes two decks: the dungeon's result names only the first, the fire mountain's each; the boss
// dungeon's names none, for it announces its own card alone.
TEST_F(act_results_decks, a_boss_card_that_completes_two_decks_is_announced_as_the_mode_says) {
    using logic::deck::info::deck_info_manager;
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    // Two boss decks of one card, neither completed yet, filled with it.
    int card = -1;
    for (const int boss_card : {34, 35, 36, 37, 38, 39, 40, 41, 42, 50}) {
        std::vector<int> decks;
        for (const auto* row :
             *logic::deck::data::local_data::getInstance().get_data_vec_using_type(logic::deck::deck_enum::TYPE_BOSS))
            if (row->is_include_card(boss_card) && !deck_info_manager::getInstance().is_complete(row->index()))
                decks.push_back(row->index());
        if (decks.size() < 2) continue;
        card = boss_card;
        for (const int deck : {decks[0], decks[1]}) {
            if (!deck_info_manager::getInstance().get_item(deck)) deck_info_manager::getInstance().add_item(deck);
            if (!deck_info_manager::getInstance().get_item(deck)->is_equipped_card(card)) {
                logic::card::info::card_info_manager::getInstance().add_item(card, -1, 0, true, false);
                ASSERT_TRUE(logic::deck::deck_manager::getInstance().equip_card(deck, card, -1));
            }
            ASSERT_TRUE(logic::deck::deck_manager::getInstance().is_complete(deck));
        }
        break;
    }
    ASSERT_GE(card, 0);
    const int CARD = card;
    const std::vector<obj::reward_data> won{{obj::reward_enum::TYPE_CARD, CARD, 1, 1}};
    const struct {
        unsigned popup;
        std::size_t announced;
    } cases[] = {{popup_enums::POPUP_DUNGEON_RESULT, 1},
                 {popup_enums::POPUP_FIRE_MOUNTAIN_RESULT, 2},
                 {popup_enums::POPUP_BOSS_DUNGEON_RESULT, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.popup);
        noted_boss_deck::asked.clear();
        put_stand_in<noted_boss_deck>(popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS);
        if (row.popup == popup_enums::POPUP_DUNGEON_RESULT)
            popups().show(popup_enums::POPUP_DUNGEON_RESULT, dungeon_result_arg{{0, won, 1}, 0});
        else if (row.popup == popup_enums::POPUP_FIRE_MOUNTAIN_RESULT)
            popups().show(popup_enums::POPUP_FIRE_MOUNTAIN_RESULT, fire_mountain_result_arg{{0, won, 1}});
        else
            popups().show(popup_enums::POPUP_BOSS_DUNGEON_RESULT, boss_dungeon_result_arg{{0, won, 1}});
        game->run(6);
        EXPECT_EQ(noted_boss_deck::asked.size(), row.announced);
        popups().remove_item(row.popup);
        popups().remove_item(popup_enums::POPUP_DUNGEON_RESULT_DETAIL);
        popups().remove_item(popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS);
        game->run(1);
    }
}

// The dungeon's result only shows the rewards that fit in its list's frame: its list never takes drags. The other
// results' lists scroll from the moment they are made, while the relays of the scroll wait for the list's show.
TEST_F(journey_test, the_dungeon_results_rewards_alone_do_not_scroll) {
    start({.profile = "late", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    const std::vector<obj::reward_data> won(12, obj::reward_data{obj::reward_enum::TYPE_RUBY, 0, 5, 1});
    popups().show(popup_enums::POPUP_DUNGEON_RESULT, dungeon_result_arg{{0, won, 1}, 0});
    for (const auto& [id, scrolls] : {std::pair{popup_enums::POPUP_DUNGEON_RESULT.value, false},
                                      std::pair{popup_enums::POPUP_BOSS_DUNGEON_RESULT.value, true},
                                      std::pair{popup_enums::POPUP_FIRE_MOUNTAIN_RESULT.value, true}}) {
        SCOPED_TRACE(id);
        if (id != popup_enums::POPUP_DUNGEON_RESULT.value) ASSERT_TRUE(open_popup(id));
        ASSERT_TRUE(game->run_until([this] { return shows("btn_world"); }, 10));
        game->run(1);
        auto* const list = find_part<ui::popups::result::reward_list::reward_list>(drive::popup_lookup::get_popup(id));
        ASSERT_TRUE(list);
        auto* const grid = find_part<ui::popups::result::reward_list::list>(list);
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->list_obj::list()->sprite()->has_event_listener(engine::TOUCH), scrolls)
            << "whether it takes drags";
        EXPECT_TRUE(grid->add_event()) << "the relays were added before any show";
        popups().remove_item(id);
        game->run(1);
    }
}

// A result's grid takes only a vector of rewards, an empty one too, and starts empty at every fill.
TEST_F(journey_test, a_results_reward_grid_takes_only_rewards_and_starts_empty) {
    start({.profile = "late", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    const std::vector<obj::reward_data> won(3, obj::reward_data{obj::reward_enum::TYPE_RUBY, 0, 5, 1});
    popups().show(popup_enums::POPUP_DUNGEON_RESULT, dungeon_result_arg{{0, won, 1}, 0});
    ASSERT_TRUE(game->run_until([this] { return shows("btn_world"); }, 10));
    auto* const part = find_part<ui::popups::result::reward_list::reward_list>(
        drive::popup_lookup::get_popup(popup_enums::POPUP_DUNGEON_RESULT));
    ASSERT_TRUE(part);
    auto* const grid = find_part<ui::popups::result::reward_list::list>(part);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->records().size(), won.size());
    EXPECT_TRUE(part->set_info({}));
    EXPECT_TRUE(grid->records().empty()) << "an empty fill leaves the rewards of the last one";
    EXPECT_TRUE(grid->make(nullptr, won));
    EXPECT_FALSE(grid->make(nullptr, std::string("not rewards")));
    EXPECT_TRUE(grid->records().empty()) << "other data leaves the rewards of the last fill";
}

// A cell keeps one count over the slots it is given in turn: hidden for a single reward, written for more.
TEST_F(journey_test, a_results_reward_cell_keeps_its_count_and_hides_it_for_one) {
    start({.profile = "late", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    const auto rubies = [](int in_value) {
        return std::vector<obj::reward_data>{obj::reward_data{obj::reward_enum::TYPE_RUBY, 0, double(in_value), 1}};
    };
    popups().show(popup_enums::POPUP_DUNGEON_RESULT, dungeon_result_arg{{0, rubies(5), 1}, 0});
    ASSERT_TRUE(game->run_until([this] { return shows("btn_world"); }, 10));
    auto* const part = find_part<ui::popups::result::reward_list::reward_list>(
        drive::popup_lookup::get_popup(popup_enums::POPUP_DUNGEON_RESULT));
    ASSERT_TRUE(part);
    auto* const cell = find_part<row_layer>(part);
    ASSERT_TRUE(cell);
    const auto counts = [cell] {
        std::vector<engine::text_field*> found;
        const std::function<void(engine::display_object*)> walk = [&](engine::display_object* in_node) {
            if (auto* const text = dynamic_cast<engine::text_field*>(in_node); text && text->text().starts_with("x"))
                found.push_back(text);
            if (auto* const parent = dynamic_cast<engine::container*>(in_node))
                for (const auto& child : parent->children()) walk(child.get());
        };
        walk(cell);
        return found;
    };
    ASSERT_EQ(counts().size(), 1u);
    engine::text_field* const count = counts().front();
    EXPECT_EQ(count->text(), "x5");
    EXPECT_TRUE(count->visible());

    struct refill_case {
        int value;
        bool shown;
        const char* text;
    };
    for (const refill_case& refill : {refill_case{1, false, nullptr}, refill_case{7, true, "x7"}}) {
        ASSERT_TRUE(part->set_info(rubies(refill.value)));
        ASSERT_EQ(counts(), std::vector<engine::text_field*>{count}) << "the cell's own count, for " << refill.value;
        EXPECT_EQ(count->visible(), refill.shown) << refill.value;
        if (refill.text) EXPECT_EQ(count->text(), refill.text);
        // Each new slot goes over the button and under the amount.
        auto* const slot = find_part<reward_slot_abstract>(cell);
        ASSERT_TRUE(slot);
        const auto* const row = dynamic_cast<engine::container*>(cell);
        EXPECT_EQ(row->child_index(slot), 1) << refill.value;
        EXPECT_EQ(row->child_index(count), 2) << refill.value;
    }
}

// A run's detail, opened over the hub of a late save with no server.
class result_detail : public journey_test {
protected:
    engine::display_object* open_detail() {
        start({.profile = "late", .server = "off"});
        EXPECT_TRUE(await_stage(stage_enum::ID_WORLD));
        EXPECT_TRUE(open_popup(popup_enums::POPUP_DUNGEON_RESULT_DETAIL));
        engine::display_object* const screen = drive::popup_lookup::get_popup(popup_enums::POPUP_DUNGEON_RESULT_DETAIL);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    /// That part of the detail just opened; null without the detail or the part.
    template <class Part> Part* open_detail_part() {
        engine::display_object* const screen = open_detail();
        return screen ? find_part<Part>(screen) : nullptr;
    }
};

// The run's detail opens on its thumbnails; the rows' page behind them keeps its scrolling off until its tab is chosen.
TEST_F(result_detail, the_dungeon_result_details_hidden_page_keeps_its_scrolling_off) {
    using namespace ui::popups::dungeon_result_detail;
    engine::display_object* const screen = open_detail();
    ASSERT_NE(screen, nullptr);
    auto* const rows = find_part<reward_detail::list::list>(screen);
    auto* const cells = find_part<reward_thumbnail::list::list>(screen);
    ASSERT_TRUE(rows && cells);
    EXPECT_FALSE(cells->add_event()) << "the page shown scrolls";
    EXPECT_TRUE(rows->add_event()) << "the page behind did not";
}

// The thumbnails' grid, made in its page as the detail stands centred, scrolls under a drag where it is seen.
TEST_F(result_detail, the_dungeon_result_details_thumbnails_scroll_where_they_are_seen) {
    using namespace ui::popups::dungeon_result_detail;
    engine::display_object* const screen = open_detail();
    ASSERT_NE(screen, nullptr);
    auto* const cells = find_part<reward_thumbnail::list::list>(screen);
    ASSERT_TRUE(cells);
    ASSERT_TRUE(cells->make(
        nullptr, std::vector<obj::reward_data>(30, obj::reward_data{obj::reward_enum::TYPE_GOLD, 0, 100, 1})));
    game->run(0.2);
    const engine::point corner = cells->local_to_global({0, 0});
    const double ratio = enums::RESOLUTION_RATIO();
    const engine::point inside{corner.x / ratio + 280, corner.y / ratio + 250};
    game->drag(inside, {inside.x, inside.y - 120}, 0.5);
    EXPECT_LT(cells->offset(), -50);
}

// Both pages' lists start empty at every fill and take only rewards, at least one of them.
TEST_F(result_detail, the_dungeon_result_details_lists_take_only_rewards_and_start_empty) {
    using namespace ui::popups::dungeon_result_detail;
    engine::display_object* const screen = open_detail();
    ASSERT_NE(screen, nullptr);
    const std::vector<obj::reward_data> two{{obj::reward_enum::TYPE_GOLD, 0, 100, 1},
                                            {obj::reward_enum::TYPE_RUBY, 0, 5, 1}};
    const auto check = [&two](auto* in_list, const char* in_name) {
        SCOPED_TRACE(in_name);
        ASSERT_TRUE(in_list);
        EXPECT_TRUE(in_list->make(nullptr, two));
        EXPECT_EQ(in_list->records().size(), 2U);
        EXPECT_FALSE(in_list->make(nullptr, std::vector<obj::reward_data>()));
        EXPECT_TRUE(in_list->records().empty()) << "an empty fill leaves the entries of the last one";
        EXPECT_TRUE(in_list->make(nullptr, two));
        EXPECT_FALSE(in_list->make(nullptr, std::string("not rewards")));
        EXPECT_TRUE(in_list->records().empty()) << "other data leaves the entries of the last fill";
    };
    check(find_part<reward_detail::list::list>(screen), "rows");
    check(find_part<reward_thumbnail::list::list>(screen), "cells");
}

// A detail row that told of a piece and is handed a ruby keeps none of the piece's stat lines and turns white; one
// handed the piece again shows them anew in the grade's colour.
TEST_F(result_detail, a_detail_row_passed_from_a_piece_to_a_ruby_keeps_no_stat_line) {
    using namespace ui::popups::dungeon_result_detail;
    auto* const rows = open_detail_part<reward_detail::list::list>();
    ASSERT_TRUE(rows);
    const auto pieces = logic::equipment::info::equipment_info_manager::getInstance().get_item_vec(
        logic::equipment::equipment_enum::TYPE_ALL);
    // A piece whose grade colours its name other than white.
    engine::ref<logic::equipment::info::equipment_info> piece;
    for (const engine::ref<logic::equipment::info::equipment_info>& each : pieces)
        if (each->data() && logic::equipment::equipment_enum::get_grade_color(each->data()->grade()) != 0xFFFFFFu) {
            piece = each;
            break;
        }
    ASSERT_TRUE(piece);
    const obj::reward_data gained =
        obj::with_additional_data({obj::reward_enum::TYPE_EQUIPMENT, piece->equipment_index(), 1, 1}, piece);
    const auto shown_lines = [&] {
        int lines = 0;
        const auto* const row = dynamic_cast<const engine::container*>(rows->shown_row(0));
        if (!row) return -1;
        for (int at = 0; at < row->num_children(); ++at)
            if (const auto* const text = dynamic_cast<const engine::text_field*>(row->child_at(at)))
                if (text->visible() && !text->text().empty()) ++lines;
        return lines;
    };
    // The name is the row's first text.
    const auto name_color = [&]() -> std::uint32_t {
        const auto* const row = dynamic_cast<const engine::container*>(rows->shown_row(0));
        for (int at = 0; row && at < row->num_children(); ++at)
            if (const auto* const text = dynamic_cast<const engine::text_field*>(row->child_at(at)))
                return text->format().color;
        return 0;
    };
    const std::uint32_t grade_color = logic::equipment::equipment_enum::get_grade_color(piece->data()->grade());
    ASSERT_TRUE(rows->make(nullptr, std::vector<obj::reward_data>{gained}));
    game->run(0.1);
    EXPECT_GT(shown_lines(), 1) << "a piece shows its name and its stats";
    EXPECT_EQ(name_color(), grade_color);
    ASSERT_TRUE(rows->make(nullptr, std::vector<obj::reward_data>{{obj::reward_enum::TYPE_RUBY, 0, 5, 1}}));
    game->run(0.1);
    EXPECT_EQ(shown_lines(), 1) << "a ruby shows its name alone";
    EXPECT_EQ(name_color(), 0xFFFFFFu);
    ASSERT_TRUE(rows->make(nullptr, std::vector<obj::reward_data>{gained}));
    game->run(0.1);
    EXPECT_GT(shown_lines(), 1);
    EXPECT_EQ(name_color(), grade_color);
}

// A tab turns its page with one click and stays lit until the other is chosen; the lit tab takes no touch.
TEST_F(result_detail, a_tab_turns_its_page_with_a_click_and_the_lit_one_takes_no_touch) {
    using namespace ui::popups::dungeon_result_detail;
    engine::display_object* const screen = open_detail();
    ASSERT_NE(screen, nullptr);
    auto* const bar = find_part<tab::tab_list>(screen);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->select_type(), tab::tab_list::TYPE_THUMBNAIL) << "it opens on the thumbnails";
    const auto tab_of = [bar](int in_type) -> engine::display_object* {
        for (const auto& child : bar->children())
            if (auto* const tab = dynamic_cast<tab::tab_btn*>(child.get()); tab && tab->type() == in_type) return tab;
        return nullptr;
    };
    engine::display_object* const detail = tab_of(tab::tab_list::TYPE_DETAIL);
    engine::display_object* const thumbnail = tab_of(tab::tab_list::TYPE_THUMBNAIL);
    ASSERT_TRUE(detail && thumbnail);
    int clicks_before = clicks();
    game->tap(thumbnail->global_bounds().center());
    game->run(0.2);
    EXPECT_EQ(clicks(), clicks_before) << "the lit tab is silent";
    EXPECT_EQ(bar->select_type(), tab::tab_list::TYPE_THUMBNAIL);
    game->tap(detail->global_bounds().center());
    game->run(0.2);
    EXPECT_EQ(clicks(), clicks_before + 1);
    EXPECT_EQ(bar->select_type(), tab::tab_list::TYPE_DETAIL);
    EXPECT_TRUE(find_part<reward_detail::reward_detail>(screen)->visible());
    EXPECT_FALSE(find_part<reward_thumbnail::reward_thumbnail>(screen)->visible());
    clicks_before = clicks();
    game->tap(detail->global_bounds().center());
    game->run(0.2);
    EXPECT_EQ(clicks(), clicks_before) << "a second touch on the lit tab";
}

// A reward's picture takes no touch of its own: a tap on it reaches the slot beneath, which opens the detail of the
// reward that the row or the cell holds.
TEST_F(result_detail, a_tap_on_a_reward_s_picture_opens_the_reward_s_detail) {
    using namespace ui::popups::dungeon_result_detail;
    engine::display_object* const screen = open_detail();
    ASSERT_NE(screen, nullptr);
    const auto check = [this](auto* in_list, const char* in_name) {
        SCOPED_TRACE(in_name);
        ASSERT_TRUE(in_list);
        // The page shows, so that its slots are in view.
        in_list->parent()->set_visible(true);
        ASSERT_TRUE(in_list->make(nullptr, std::vector<obj::reward_data>{{obj::reward_enum::TYPE_RUBY, 0, 5, 1}}));
        game->run(0.5);
        auto* const picture = find_part<reward_slot_abstract>(in_list->shown_row(0));
        ASSERT_TRUE(picture);
        EXPECT_FALSE(picture->touchable());
        game->tap(picture->global_bounds().center());
        EXPECT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL));
        popups().hide(popup_enums::POPUP_REWARD_DETAIL);
        game->run(0.5);
        in_list->parent()->set_visible(false);
    };
    check(find_part<reward_thumbnail::list::list>(screen), "cells");
    check(find_part<reward_detail::list::list>(screen), "rows");
}

class bridge_result : public journey_test {
protected:
    void SetUp() override { start({.profile = "late", .server = "off"}); }

    static void show_result(int in_gold, std::vector<obj::reward_data> in_rewards) {
        infinite_bridge_result_arg arg;
        arg.stage_level = 12;
        arg.gold = in_gold;
        arg.reward_vec = std::move(in_rewards);
        popups().show(popup_enums::POPUP_INFINITE_BRIDGE_RESULT, arg);
    }
};

// The floor's result pops its parts in a tenth of a second apart, and its choices two seconds after the gold, even
// when there is no gold to count.
TEST_F(bridge_result, pops_its_parts_quickly_and_its_choices_two_seconds_after_the_gold) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    show_result(0, {});
    ASSERT_TRUE(game->run_until([this] { return shows("clear"); }, 10));
    game->run(0.15);
    EXPECT_TRUE(shows("result")) << "the board follows the title within a tenth of a second";
    game->run(1.5);
    EXPECT_FALSE(shows("13F"));
    EXPECT_TRUE(game->run_until([this] { return shows("13F"); }, 1.5));
}

// Each part lies over the one built before it: the board, the next floor's name, the gold, the buttons, the arrow
// and then the team's bars.
TEST_F(bridge_result, lays_its_parts_in_the_order_they_are_built) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    show_result(0, {});
    ASSERT_TRUE(game->run_until([this] { return shows("btn_world") && shows("arrow_up"); }, 10));
    const std::vector<engine::shown_node> nodes = game->nodes();
    std::vector<std::ptrdiff_t> places;
    for (const auto is : std::initializer_list<bool (*)(const engine::node_description&)>{
             [](const auto& in_node) { return in_node.name == "result"; },
             [](const auto& in_node) { return in_node.text == "13F"; },
             [](const auto& in_node) { return in_node.text == "x0"; },
             [](const auto& in_node) { return in_node.name == "btn_world"; },
             [](const auto& in_node) { return in_node.name == "arrow_up"; },
             [](const auto& in_node) { return in_node.name == "exp_gauge_bg"; }}) {
        places.push_back(
            std::find_if(nodes.begin(), nodes.end(), [&](const auto& in_node) { return is(in_node.description); }) -
            nodes.begin());
        ASSERT_LT(places.back(), std::ssize(nodes)) << "part " << places.size() << " is missing";
    }
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
}

// A won deck that the table does not know is still shown.
TEST_F(bridge_result, a_deck_without_its_row_still_gets_its_popup) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    show_result(0, {{obj::reward_enum::TYPE_DECK, 9'999, 1, 1}});
    EXPECT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_DECK, 10));
}

// With the floor's result up, the back key's pause does not stop its countdown, as the result's own pause button
// does: the next floor is asked for under the pause and fought once the pause is closed.
TEST_F(bridge_result, the_back_keys_pause_leaves_the_countdown_running) {
    using logic::infinite_bridge::infinite_bridge_info_manager;
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    infinite_bridge_info_manager::getInstance().reserve_stage_set(-1, false);
    drive::enter_side_mode(*game, "bridge", 0);
    auto& bridge = *dynamic_cast<stages::stage_ingame_abstract*>(stage_manager::getInstance().current_stage());
    const auto has_won = [&] {
        if (popups().is_show(popup_enums::POPUP_INFINITE_BRIDGE_RESULT)) return true;
        if (bridge.brain() && bridge.brain()->is_battle_mode())
            for_each_unit(*bridge.monster_list(), [](obj::unit::unit& in_monster) { in_monster.dead(); });
        // The floor's take popups are closed as they come.
        if (popups().is_show(popup_enums::POPUP_REWARD_DETAIL_DECK) ||
            popups().is_show(popup_enums::POPUP_REWARD_DETAIL_SKILL) || popups().is_show(popup_enums::POPUP_STORY_NOTE))
            game->back();
        return false;
    };
    ASSERT_TRUE(game->run_until(has_won, 180));
    const int floor = infinite_bridge_info_manager::getInstance().current_stage();
    engine::host::getInstance().dispatch_event(engine::host::BACK_KEY);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_PAUSE));
    game->run(10);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_INFINITE_BRIDGE_RESULT))
        << "the countdown ran on and moved to the next floor";
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_PAUSE));
    EXPECT_EQ(infinite_bridge_info_manager::getInstance().current_stage(), floor);
    game->back();
    EXPECT_TRUE(game->run_until([&] { return bridge.brain() && bridge.brain()->is_battle_mode(); }, 60))
        << "the next floor is fought once the pause is closed";
}

} // namespace
} // namespace packbound
