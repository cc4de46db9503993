#include <gmock/gmock.h>

#include <algorithm>

#include "engine/runtime/log.h"
#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/common_lib/image/image_manager.h"
#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/contents/album/tab/tab_list.h"
#include "game/contents/cube_dungeon/ui/cube_dungeon_help.h"
#include "game/contents/shop/sub_tab/sub_tab_list.h"
#include "game/logic/buff_doll/buff_doll_time_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/sound/sound_manager.h"
#include "game/stages/world/ui/menu/alarm.h"
#include "game/ui/card_frame/big/card_frame_big.h"
#include "game/ui/card_frame/card_frame.h"
#include "game/ui/common/buff_doll/buff_doll_list.h"
#include "game/ui/common/part_abstract.h"
#include "game/ui/common/reward_obj/reward_obj_armor.h"
#include "game/ui/common/reward_obj/reward_obj_pet.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/common/tab/tab_list.h"
#include "game/ui/common/tabbed_popup.h"
#include "game/ui/common/txt_multiline.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/boss_dungeon_reward/boss_dungeon_reward.h"
#include "game/ui/popups/card_big_list/card_strip.h"
#include "game/ui/popups/card_pick/card_shop_util.h"
#include "game/ui/popups/card_pick/turning_card.h"
#include "game/ui/popups/dungeon_reward/dungeon_reward.h"
#include "game/ui/popups/level_up/tab/tab_list.h"
#include "game/ui/screen.h"
#include "game/ui/tween/tween_alpha.h"
#include "game/ui/tween/tween_number.h"
#include "game/ui/tween/tween_scale.h"
#include "game/ui/util/vexel/util.h"
#include "game/ui/widgets/rebirth_piece_stat_list.h"
#include "game/ui/widgets/reward_cell.h"
#include "game/ui/widgets/stat_lines.h"
#include "tests/support/game_test.h"
#include "tests/support/sound_probe.h"

namespace packbound {
namespace {

using namespace ui::vexel::visual_component_enum;
using testing::ElementsAre;

struct number_row : list_row<int> {
    explicit number_row(engine::callback<> in_on_button) : on_button(std::move(in_on_button)) {}

    void init() override {
        text = kit::add_text(this, {0, 0, 100, 100}, "");
        kit::add_button(this, {300, 0, 100, 100}, kit::hue::green, "", unless_dragged(on_button));
    }
    void refresh() override {
        ++draws;
        if (!is_strong_auto_move()) text->set_text(to_text(info()));
    }
    void reset() override { ++resets; }

    static inline int draws = 0;
    static inline int resets = 0;
    engine::callback<> on_button;
    engine::text_field* text = nullptr;
};

struct widgets_test : game_test {
    static engine::sprite* root() { return game_manager::getInstance().vexel_root(); }

    list_view<int>* make_numbers(int in_count, const list_layout& in_layout = {.item_height = 100, .pool_lines = 5},
                                 const engine::rect& in_box = {0, 0, 400, 350}) {
        auto* const view = add_list<number_row>(root(), in_box, in_layout,
                                                engine::callback<>{owner(), [this] { seen.push_back(-1); }});
        std::vector<int> numbers;
        for (int number = 0; number < in_count; ++number) numbers.push_back(number);
        view->make_list(numbers);
        view->add_event_listener(list_view_base::EVENT_ITEM_CLICK, note());
        return view;
    }
    engine::callback<int> note() {
        return {owner(), [this](int in_value) { seen.push_back(in_value); }};
    }

    std::vector<int> seen;
};

// A fill resets the list once: each row shown leaves its sprite then, and again as it takes its sprite anew. A fill
// whose feeder drops the rows first makes new ones.
TEST_F(widgets_test, a_fill_resets_the_list_once_and_one_that_drops_its_rows_makes_them_anew) {
    list_view<int>* const view = make_numbers(3);
    row_layer* const first = view->row_at(0);
    number_row::resets = 0;
    view->make_list({7, 8, 9});
    EXPECT_EQ(number_row::resets, 6);
    EXPECT_EQ(view->row_at(0), first) << "the rows are reused";
    EXPECT_TRUE(shows("9"));

    view->make_list_fed([view](const std::function<void(const int&)>& in_fill_row) {
        view->drop_rows();
        for (const int number : {4, 5}) in_fill_row(number);
    });
    EXPECT_TRUE(first->disposed());
    EXPECT_TRUE(shows("5"));
    EXPECT_FALSE(shows("9"));
    EXPECT_EQ(view->list()->last_item_index(), 1) << "only the new rows are held";
}

TEST_F(widgets_test, a_list_recycles_rows_and_stops_hard_at_both_ends) {
    EXPECT_EQ(make_numbers(0)->list()->move(0, -10), MOVE_RESULT_FAIL_ALREADY_END) << "a list that never had a row";
    list_view<int>* const view = make_numbers(20);
    auto& list = *view->list();
    view->add_event_listener(list.EVENT_ADD_BTM_ITEM_AFTER_MOVE, owner(), [&](int in_top, int in_size) {
        seen.insert(seen.end(), {in_top, in_size});
    });
    engine::display_object* const first_sprite = view->shown_row(0)->parent();
    EXPECT_EQ(list.move(0, 200), MOVE_RESULT_FAIL_ALREADY_END);
    EXPECT_EQ(view->offset(), 0);
    EXPECT_EQ(list.move(300, -160), MOVE_RESULT_OK) << "a vertical list takes only the y of a move";
    EXPECT_THAT(seen, ElementsAre(1, 20));
    ASSERT_NE(view->shown_row(5), nullptr);
    EXPECT_EQ(view->shown_row(5)->parent(), first_sprite) << "row 5 takes the sprite that showed row 0";
    EXPECT_EQ(view->shown_row(5)->parent()->y(), 500);
    EXPECT_EQ(view->shown_row(0), nullptr);
    EXPECT_EQ(list.move(0, -5000), MOVE_RESULT_FAIL);
    EXPECT_EQ(view->offset(), -1650) << "the end of the content";
    EXPECT_TRUE(shows("19"));
    EXPECT_EQ(list.move(0, 5000), MOVE_RESULT_FAIL);
    EXPECT_EQ(view->offset(), 0);
    EXPECT_EQ(view->shown_row(0)->parent(), first_sprite) << "back at the start, sprite k shows row k";

    seen.clear();
    view->make_list(std::vector<int>(12, 3));
    list.move(0, -160);
    EXPECT_THAT(seen, ElementsAre(1, 20)) << "the rows of the longer fill are still held";

    view->make_list({7, 8, 9, 10}, true);
    EXPECT_EQ(view->offset(), -50) << "four rows, taller than the area, end at 400 - 350";
    EXPECT_FALSE(shows("19"));
    EXPECT_EQ(view->shown_row(4), nullptr) << "a row of an earlier fill is never shown";
    view->make_list({1, 2});
    EXPECT_EQ(list.move(0, -1), MOVE_RESULT_FAIL_ALREADY_END) << "content shorter than the area does not scroll";
    view->make_list({});
    EXPECT_EQ(list.move(0, -1), MOVE_RESULT_FAIL_ALREADY_END);
    EXPECT_EQ(view->offset(), 0);
    EXPECT_EQ(list.last_item_index(), 19) << "the rows held, not the records of this fill";
    EXPECT_EQ(list.get_item_index(nullptr), -1);
}

// A row that names its own fields holds each record it is given there, also when a new fill rebinds it.
TEST_F(widgets_test, a_row_that_keeps_its_record_holds_the_one_of_each_fill) {
    struct own_row : list_row<int>, keeps_record<int> {
        bool set_info(const int& in_number) override {
            number_ = in_number >= 0 ? in_number : -1;
            return in_number >= 0;
        }
        void refresh() override {}
        int number_ = -1;
    };
    auto* const view = add_list<own_row>(root(), {0, 0, 400, 350}, {.item_height = 100, .pool_lines = 5});
    view->make_list({4, 5});
    const auto held = [&](int in_index) { return static_cast<own_row*>(view->shown_row(in_index))->number_; };
    EXPECT_EQ(held(1), 5);
    view->make_list({8, -3});
    EXPECT_EQ(held(0), 8) << "the first row holds the new fill's record";
    EXPECT_EQ(held(1), -1) << "a refused record is not held";
}

TEST_F(widgets_test, a_grid_recycles_a_line_at_a_time_and_a_partial_last_line_in_part) {
    // Four across and three lines in the pool: twelve sprites, in an area of two lines.
    list_view<int>* const view =
        make_numbers(10, {.item_width = 100, .item_height = 100, .line_length = 4, .pool_lines = 3}, {0, 0, 400, 200});
    auto& list = *view->list();
    int heard = 0;
    for (const auto* const added : {&list.EVENT_ADD_TOP_ITEM_AFTER_MOVE, &list.EVENT_ADD_BTM_ITEM_AFTER_MOVE})
        view->add_event_listener(*added, owner(), [&heard](int, int) { ++heard; });

    EXPECT_EQ(list.move(0, -500), MOVE_RESULT_FAIL_ALREADY_END) << "ten records fill no more than the pool";
    EXPECT_EQ(view->offset(), -100);

    view->make_list({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    engine::display_object* const first_sprite = view->shown_row(0)->parent();
    EXPECT_EQ(list.move(0, -110), MOVE_RESULT_OK);
    ASSERT_NE(view->shown_row(12), nullptr);
    EXPECT_EQ(view->shown_row(12)->parent(), first_sprite);
    EXPECT_EQ(view->shown_row(12)->parent()->y(), 300) << "one line below the third";
    EXPECT_EQ(view->shown_row(13)->parent()->x(), 100);
    EXPECT_EQ(view->shown_row(0), nullptr);
    ASSERT_NE(view->shown_row(2), nullptr) << "the cells past the last record keep their rows";
    EXPECT_EQ(view->shown_row(2)->parent()->y(), 0);

    EXPECT_EQ(list.move(0, 110), MOVE_RESULT_FAIL) << "a line back, and the start met";
    ASSERT_NE(view->shown_row(0), nullptr);
    EXPECT_EQ(view->shown_row(0)->parent(), first_sprite);
    EXPECT_EQ(first_sprite->y(), 0);
    EXPECT_EQ(view->shown_row(12), nullptr);
    EXPECT_EQ(heard, 0) << "a grid sends no event of added lines";
}

TEST_F(widgets_test, a_grid_shows_every_cell_of_its_area_wherever_it_stands) {
    for (const list_axis axis : {list_axis::vertical, list_axis::horizontal}) {
        const bool is_vertical = axis == list_axis::vertical;
        list_view<int>* const view = make_numbers(101, {axis, 90, 90, 3, 10, 10, 30, 30});
        for (const int distance : {-35, -700, 99, -9000, 260, 1, 9000, -2000, 75}) {
            view->list()->move(distance, distance);
            for (int index = 0; index < 101; ++index) {
                const double start = 30 + index / 3 * 100;
                if (start + 90 + view->offset() <= 0 || start + view->offset() >= (is_vertical ? 350 : 400)) continue;
                const row_layer* const cell = view->shown_row(index);
                ASSERT_NE(cell, nullptr) << index << " after " << distance;
                EXPECT_EQ(is_vertical ? cell->parent()->y() : cell->parent()->x(), start);
                EXPECT_EQ(is_vertical ? cell->parent()->x() : cell->parent()->y(), 30 + index % 3 * 100);
            }
        }
    }
}

TEST_F(widgets_test, ten_thousand_records_fling_on_one_pool_of_rows) {
    list_view<int>* const view = make_numbers(10000);
    turn();
    const int nodes = engine::display_object::live_count();
    drag({50, 340}, {50, 40}, 0.1);
    EXPECT_TRUE(view->is_strong_auto_move());
    run(1.1);
    EXPECT_NEAR(view->offset(), -300 - 2500, 80);
    EXPECT_EQ(view->shown_rows().size(), 5u);
    EXPECT_EQ(engine::display_object::live_count(), nodes);
    EXPECT_TRUE(shows(to_text(engine::to_int(-view->offset() / 100) + 1))) << "rows are redrawn at the end";
}

TEST_F(widgets_test, rows_wait_out_a_fast_fling_and_are_drawn_when_a_touch_or_a_hiding_ends_it) {
    list_view<int>* const view = make_numbers(10000);
    const auto shows_top_row = [&] {
        return shows(to_text(engine::to_int(-view->offset() / 100) + (view->offset() < 0 ? 1 : 0)));
    };
    drag({50, 340}, {50, 40}, 0.1);
    run(0.3);
    EXPECT_TRUE(view->is_strong_auto_move());
    EXPECT_FALSE(shows_top_row()) << "rows that came into view wait";
    // A touch that catches the fling is a drag that has not moved: it ends the fast fling and the rows are drawn.
    tap(200, 200);
    EXPECT_FALSE(view->is_strong_auto_move());
    EXPECT_TRUE(shows_top_row());

    drag({50, 340}, {50, 40}, 0.1);
    run(0.3);
    ASSERT_TRUE(view->is_strong_auto_move());
    view->hide();
    EXPECT_FALSE(view->is_strong_auto_move());
    view->show();
    view->make_list({5, 6, 7});
    EXPECT_TRUE(shows("6"));
}

TEST_F(widgets_test, a_release_that_runs_into_the_end_after_a_caught_fast_fling_redraws_twice) {
    list_view<int>* const view = make_numbers(1000, {.item_height = 20, .pool_lines = 20});
    const double ratio = enums::RESOLUTION_RATIO();
    drag({50, 340}, {50, 40}, 0.1);
    run(0.1);
    ASSERT_TRUE(view->is_strong_auto_move());
    // Caught by a press after it has moved the list: the fast fling stays flagged.
    screen->press({50 * ratio, 300 * ratio});
    turn();
    view->set_offset(-1e9);
    const double end = view->offset();
    view->set_offset(end + 100);
    // One frame's drag of 60 leaves 40 to the end; the release's first step of 60 recycles lines and meets it.
    screen->move({50 * ratio, 240 * ratio});
    turn();
    const int before = number_row::draws;
    screen->release({50 * ratio, 240 * ratio});
    EXPECT_EQ(view->offset(), end);
    EXPECT_FALSE(view->is_strong_auto_move());
    // Once for the step that met the end, once more for the fast fling that the release ends.
    EXPECT_GE(number_row::draws - before, 2 * std::ssize(view->shown_rows()));
}

TEST_F(widgets_test, a_drag_clicks_no_row_but_a_tap_does) {
    list_view<int>* const view = make_numbers(100);
    drag({50, 290}, {50, 250}, 0.5);
    drag({350, 290}, {350, 250}, 0.5);
    run(0.5);
    EXPECT_EQ(view->offset(), -80) << "a slow release does not fling";
    drag({50, 300}, {50, 280}, 0.1);
    tap(350, 50);
    EXPECT_THAT(seen, ElementsAre(3, -1));

    drag({50, 300}, {50, 180}, 0.2);
    run(0.1);
    tap(50, 50);
    const double caught_at = view->offset();
    run(0.5);
    EXPECT_EQ(view->offset(), caught_at);
    EXPECT_EQ(seen.size(), 2u) << "the touch that catches a fling is no click";
}

TEST_F(widgets_test, a_list_moved_after_it_was_built_takes_presses_where_it_was_last_measured) {
    list_view<int>* const view = make_numbers(100);
    // As a screen centres its panel once the panel is built, with the list in it: the list still stands, for its
    // scrolling, where it was built, so a press in its new place is no press on it.
    view->set_position(300, 500);
    drag({350, 540}, {350, 500}, 0.5);
    EXPECT_EQ(view->offset(), 0);
    EXPECT_TRUE(view->refresh_scroll_rect());
    drag({650, 840}, {650, 800}, 0.5);
    EXPECT_EQ(view->offset(), -40);
    // The rectangle's edges take a press.
    drag({300, 849}, {300, 829}, 0.5);
    EXPECT_EQ(view->offset(), -60);
}

TEST_F(widgets_test, a_list_hidden_in_the_middle_of_a_drag_clicks_no_row_when_the_finger_lifts) {
    list_view<int>* const view = make_numbers(100);
    const double ratio = enums::RESOLUTION_RATIO();
    screen->press({50 * ratio, 300 * ratio});
    turn();
    screen->move({50 * ratio, 250 * ratio});
    turn();
    view->hide();
    EXPECT_FALSE(view->enable_click_list());
    screen->release({50 * ratio, 250 * ratio});
    turn();
    view->show();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(view->offset(), -50);
}

TEST_F(widgets_test, a_fling_goes_on_over_a_new_fill) {
    list_view<int>* const view = make_numbers(100);
    drag({50, 300}, {50, 180}, 0.2);
    run(0.1);
    view->make_list(std::vector<int>(50, 1));
    EXPECT_EQ(view->offset(), 0);
    run(0.3);
    EXPECT_LT(view->offset(), -50);
}

TEST_F(widgets_test, a_list_owner_refuses_without_its_list_and_scrolling_and_fills_through_the_list) {
    list_obj* const bare = root()->add_child(engine::make<list_obj>().get());
    EXPECT_FALSE(bare->set_list(nullptr));
    EXPECT_FALSE(bare->set_scroll(nullptr));
    EXPECT_FALSE(bare->make_list(nullptr));
    EXPECT_FALSE(bare->add_event());
    EXPECT_FALSE(bare->refresh_scroll_rect());
    EXPECT_TRUE(bare->enable_click_list()) << "no scrolling, nothing to refuse a click";
    bare->hide();
    bare->show();

    // Joined the screens' way: a list on an area of its own, its scrolling, then the owner takes both.
    engine::sprite* const area = ui_util::make_list_bg(bare, 0, 0, 400, 350);
    const auto list = engine::make<ui::vexel::list::listv>(bare, area);
    ASSERT_TRUE(bare->set_list(list.get()));
    EXPECT_FALSE(bare->add_event()) << "a list without scrolling";
    ASSERT_TRUE(bare->set_scroll(engine::make<ui::vexel::decorator::scrollv_decorator>(list.get()).get()));
    EXPECT_EQ(bare->list(), list.get());
    EXPECT_FALSE(bare->make_list(nullptr)) << "a list of no records takes no data";
    EXPECT_EQ(list->mask()->y(), 0);
    EXPECT_TRUE(bare->add_event());
    EXPECT_FALSE(bare->add_event());
    EXPECT_TRUE(bare->remove_event());
    EXPECT_FALSE(bare->remove_event());
    bare->dispose();

    list_view<int>* const view = make_numbers(20);
    list_obj* const owner_of_rows = view;
    const std::vector<int> others{40, 41, 42};
    EXPECT_FALSE(owner_of_rows->make_list(nullptr)) << "no records";
    EXPECT_TRUE(shows("0"));
    EXPECT_TRUE(owner_of_rows->make_list(nullptr, std::any(&others)));
    EXPECT_TRUE(shows("41"));
    EXPECT_FALSE(shows("0"));
}

TEST_F(widgets_test, the_selected_tab_ignores_touches_but_can_be_selected_again) {
    tab_list_abstract* const tabs = kit::add_tabs(root(), {0, 0, 600, 64}, {"A", "B", "C"}, note(), {4, 5, 6});
    EXPECT_EQ(tabs->select_type(), -1);
    tabs->reset(5);
    tabs->reset(5);
    EXPECT_FALSE(tabs->reset(7));
    press("B");
    press("C");
    press("B");
    EXPECT_THAT(seen, ElementsAre(5, 5, 6, 5));
}

TEST_F(widgets_test, a_kit_tab_keeps_its_picture_when_chosen_and_only_its_label_changes_colour) {
    tab_list_abstract* const tabs =
        kit::add_tabs(root(), {0, 0, 600, 64}, {"A", "B"}, note(), {}, {.selected = 0x07DEE6, .normal = 0xCFC3EE});
    const auto parts_of = [&](int in_type) {
        std::pair<engine::texture*, engine::text_field*> parts{};
        for (const auto& child : find_tab(tabs, in_type)->children())
            if (auto* face = dynamic_cast<kit::button*>(child.get()))
                parts = {static_cast<kit::part*>(face->upState())->texture(), face->caption()};
        return parts;
    };
    engine::texture* const plain = parts_of(1).first;
    ASSERT_TRUE(plain);
    tabs->reset(0);
    EXPECT_EQ(parts_of(0).first, plain);
    EXPECT_EQ(parts_of(0).second->format().color, 0x07DEE6u);
    EXPECT_EQ(parts_of(1).second->format().color, 0xCFC3EEu);
    press("B");
    EXPECT_EQ(parts_of(1).first, plain);
    EXPECT_EQ(parts_of(0).second->format().color, 0xCFC3EEu);
}

/// The caption of a bar's tab of that type.
engine::text_field* caption_of(const tab_list_abstract* in_bar, int in_type) {
    for (const auto& child : find_tab(in_bar, in_type)->children())
        if (auto* text = dynamic_cast<engine::text_field*>(child.get())) return text;
    return nullptr;
}

TEST_F(widgets_test, a_sub_tab_bar_steps_its_tabs_and_tells_the_chosen_one_by_its_caption_alone) {
    auto* const bar = root()->add_child(engine::make<sub_tab_list>(160));
    bar->add_event_listener(tab_enum::EVENT_SELECT, note());
    for (const auto& [type, caption] : {std::pair{3, "A"}, {1, "B"}, {2, "C"}, {0, "D"}})
        ASSERT_TRUE(bar->init_item(type, common_texture("kit/pill"), caption));
    EXPECT_FALSE(bar->init_item(9, nullptr, "E"));
    std::vector<double> xs;
    for (const int type : {3, 1, 2, 0}) xs.push_back(find_tab(bar, type)->x());
    EXPECT_THAT(xs, ElementsAre(0, 160, 320, 480));
    // A tab given its type size and line: its caption 5 in and that far down, and its bar's from the start.
    ASSERT_TRUE(bar->init_item(5, common_texture("kit/pill"), "F", 20, 30));
    EXPECT_EQ(find_tab(bar, 5)->x(), 640);
    EXPECT_EQ(caption_of(bar, 5)->x(), 5);
    EXPECT_EQ(caption_of(bar, 5)->y(), 30);
    EXPECT_EQ(caption_of(bar, 5)->format().size, 20);
    // The button is made first, so the caption lies above it.
    EXPECT_NE(dynamic_cast<engine::button*>(find_tab(bar, 1)->child_at(0)), nullptr);
    EXPECT_EQ(find_tab(bar, 1)->child_at(1), caption_of(bar, 1));

    EXPECT_FALSE(bar->reset(7));
    EXPECT_TRUE(bar->reset(3));
    press("C");
    press("C");
    EXPECT_THAT(seen, ElementsAre(3, 2));
    // Only the colour tells them apart: no outline in either state.
    EXPECT_EQ(caption_of(bar, 2)->format().color, 0x00CCCCu);
    EXPECT_FALSE(caption_of(bar, 2)->outline());
    EXPECT_EQ(caption_of(bar, 3)->format().color, 0xFFFFFFu);
    EXPECT_FALSE(caption_of(bar, 3)->outline());
}

// A screen's face bar asks the screen for each tab while it is being made, and owns what it gets.
TEST_F(widgets_test, a_face_bar_makes_its_tabs_as_it_is_made_and_owns_them) {
    std::vector<int> asked;
    const auto make_tab = [&](const face_tab_place& in_place) -> engine::ref<tab_btn_abstract> {
        asked.push_back(in_place.type);
        return engine::make<texture_tab>(in_place.type, common_texture("kit/pill"), common_texture("kit/pill"));
    };
    const engine::ref<tab_list_abstract> bar = engine::make<face_tab_list<atlas_tab_list>>(
        nullptr, std::vector<face_tab_place>{{0, {0, 0, 80, 40}, "A", {}}, {1, {84, 0, 80, 40}, "B", {}}}, make_tab);
    EXPECT_THAT(asked, ElementsAre(0, 1)) << "made with the bar, in bar order";
    root()->add_child(bar.get());
    ASSERT_EQ(bar->num_children(), 2);
    EXPECT_EQ(find_tab(bar.get(), 0), bar->child_at(0));
    EXPECT_EQ(find_tab(bar.get(), 7), nullptr);
    // The bar stands each tab at its box's corner; a tab does not place itself.
    EXPECT_EQ(find_tab(bar.get(), 0)->x(), 0);
    EXPECT_EQ(find_tab(bar.get(), 1)->x(), 84);
    bar->add_event_listener(tab_enum::EVENT_SELECT, note());
    EXPECT_TRUE(bar->reset(1));
    EXPECT_FALSE(find_tab(bar.get(), 1)->enabled());
    EXPECT_THAT(seen, ElementsAre(1));

    // Taken down, the bar takes its tabs with it: no number, no button, and nothing selected.
    const engine::ref<tab_btn_abstract> kept = static_cast<tab_btn_abstract*>(find_tab(bar.get(), 1));
    bar->dispose();
    EXPECT_EQ(kept->type(), -1);
    EXPECT_FALSE(kept->enabled());
    kept->enabled(true);
    EXPECT_FALSE(kept->enabled()) << "a tab taken down ignores its setters";
    EXPECT_EQ(bar->select_type(), -1);
}

// A dungeon's sheet marks a tab at its reset without the event, where the shared bar's reset sends it.
TEST_F(widgets_test, a_quiet_bar_resets_to_a_tab_without_its_event) {
    const auto check = [this](auto* in_bar, int in_tabs) {
        SCOPED_TRACE(in_tabs);
        seen.clear();
        in_bar->add_event_listener(tab_enum::EVENT_SELECT, note());
        EXPECT_FALSE(in_bar->reset(7));
        EXPECT_TRUE(in_bar->reset(2));
        EXPECT_EQ(in_bar->select_tab(), 2);
        EXPECT_TRUE(seen.empty());
        EXPECT_TRUE(in_bar->select_using_type(1));
        EXPECT_THAT(seen, ElementsAre(1));
    };
    auto* const sheet = root()->add_child(engine::make<ui::popups::dungeon_reward::tab::tab_list>());
    for (int type = 0; type < 3; ++type) ASSERT_TRUE(sheet->init_item(type, common_texture("kit/pill"), "T"));
    check(sheet, 3);

    // The level-up bar and the album's main bar mark their tab the same way.
    const auto atlas_of = [&](const char* in_path) {
        engine::ref<engine::texture_atlas> atlas;
        packbound::load_atlas(atlas_paths::of(in_path),
                              {owner(), [&](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
        run(1);
        return atlas;
    };
    const engine::ref<engine::texture_atlas> level_up_atlas = atlas_of("popups/level_up/level_up");
    const engine::ref<engine::texture_atlas> album_atlas = atlas_of("popups/album/album");
    ASSERT_TRUE(level_up_atlas && album_atlas);
    auto* const level_up_bar =
        root()->add_child(engine::make<ui::popups::level_up::tab::tab_list>(level_up_atlas.get()).get());
    auto* const album_bar = root()->add_child(engine::make<contents::album::tab::tab_list>(album_atlas.get()).get());
    const auto check_bar = [&](tab_list_abstract* in_bar, std::uint32_t in_normal, std::uint32_t in_select) {
        SCOPED_TRACE(find_tab(in_bar, 2) ? "made" : "no tabs");
        ASSERT_NE(find_tab(in_bar, 2), nullptr);
        seen.clear();
        in_bar->add_event_listener(tab_enum::EVENT_SELECT, note());
        EXPECT_FALSE(in_bar->reset(7));
        EXPECT_TRUE(in_bar->reset(2));
        EXPECT_EQ(in_bar->select_type(), 2);
        EXPECT_FALSE(find_tab(in_bar, 2)->enabled());
        EXPECT_TRUE(seen.empty());
        EXPECT_TRUE(in_bar->select_using_type(1));
        EXPECT_THAT(seen, ElementsAre(1));
        // Only the selected tab shows its check, its caption in the selected colour.
        const auto check_of = [&](int in_type) {
            for (const auto& child : find_tab(in_bar, in_type)->children())
                if (dynamic_cast<engine::image*>(child.get()) && !dynamic_cast<engine::button*>(child.get()))
                    return child.get();
            return static_cast<engine::display_object*>(nullptr);
        };
        EXPECT_EQ(caption_of(in_bar, 1)->format().color, in_select);
        EXPECT_EQ(caption_of(in_bar, 2)->format().color, in_normal);
        ASSERT_NE(check_of(1), nullptr);
        EXPECT_TRUE(check_of(1)->visible());
        EXPECT_FALSE(check_of(2)->visible());
        // The selected tab's picture is shown as any disabled button without a picture of its own: half faded.
        const auto picture_alpha = [&](int in_type) {
            for (const auto& child : find_tab(in_bar, in_type)->children())
                if (auto* const button = dynamic_cast<engine::button*>(child.get())) return button->contents()->alpha();
            return -1.0;
        };
        EXPECT_DOUBLE_EQ(picture_alpha(1), 0.5);
        EXPECT_DOUBLE_EQ(picture_alpha(2), 1);
        // The caption under a picture takes no touch; the picture does, and the selected one takes none.
        seen.clear();
        const engine::text_field* const caption = caption_of(in_bar, 0);
        const engine::display_object* const tab = find_tab(in_bar, 0);
        tap(in_bar->x() + tab->x() + caption->x() + caption->width() / 2,
            in_bar->y() + tab->y() + caption->y() + caption->height() / 2);
        EXPECT_TRUE(seen.empty());
        tap(in_bar->x() + tab->x() + 20, in_bar->y() + tab->y() + 20);
        tap(in_bar->x() + tab->x() + 20, in_bar->y() + tab->y() + 20);
        EXPECT_THAT(seen, ElementsAre(0));
        EXPECT_EQ(caption_of(in_bar, 0)->format().color, in_select);
        EXPECT_EQ(caption_of(in_bar, 1)->format().color, in_normal);
        in_bar->set_visible(false);
    };
    check_bar(level_up_bar, 0xFFFFFF, 0x00FFFF);
    check_bar(album_bar, 0x666666, 0x00CCCC);
}

// The album's main bar without the atlas's check still makes every tab it has a picture for; only the mark is missing.
TEST_F(widgets_test, the_album_bar_without_its_check_keeps_its_tabs) {
    engine::ref<engine::texture_atlas> album_atlas;
    packbound::load_atlas(atlas_paths::of("popups/album/album"),
                          {owner(), [&](engine::texture_atlas* in_atlas) { album_atlas = in_atlas; }});
    run(1);
    ASSERT_TRUE(album_atlas);
    const engine::ref<engine::texture_atlas> no_check = engine::make<engine::texture_atlas>("no check");
    for (const char* icon : {"menu/equipment", "menu/deck", "menu/pet", "menu/story"})
        no_check->add_texture(icon, album_atlas->get_texture(icon));
    auto* const bar = root()->add_child(engine::make<contents::album::tab::tab_list>(no_check.get()).get());
    for (const int type : {0, 1, 2, 4}) EXPECT_NE(find_tab(bar, type), nullptr) << type;
    EXPECT_EQ(find_tab(bar, 3), nullptr) << "a tab without its picture is left out";
    EXPECT_TRUE(bar->reset(2));
    EXPECT_FALSE(find_tab(bar, 2)->enabled());
    EXPECT_TRUE(find_tab(bar, 4)->enabled());
}

// The cube dungeon's help bar makes its tabs from the atlas as it is made, and opens through its reset, which tells
// the choice like a touch.
TEST_F(widgets_test, the_cube_dungeon_helps_bar_tells_its_reset) {
    engine::ref<engine::texture_atlas> atlas;
    packbound::load_atlas(atlas_paths::of("popups/boss_dungeon_reward/boss_dungeon_reward"),
                          {owner(), [&](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
    run(1);
    ASSERT_TRUE(atlas);
    auto* const bar =
        root()->add_child(engine::make<contents::cube_dungeon::ui::help::tab::tab_list>(atlas.get()).get());
    ASSERT_NE(find_tab(bar, 2), nullptr);
    bar->add_event_listener(tab_enum::EVENT_SELECT, note());
    EXPECT_FALSE(bar->reset(3));
    EXPECT_TRUE(bar->reset(1));
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_FALSE(find_tab(bar, 1)->enabled());
    EXPECT_EQ(find_tab(bar, 2)->x() - find_tab(bar, 1)->x(), 144);
}

TEST_F(widgets_test, a_text_buttons_label_is_centred_across_its_box_and_set_from_its_top) {
    text_button* const button = kit::init_text_btn(root(), common_texture("kit/pill"),
                                                   engine::callback<>{owner(), [this] { seen.push_back(1); }}, "Go", 20,
                                                   30, {.box = {4, 8, 100, 40}, .size = 20});
    ASSERT_NE(button, nullptr);
    // The picture is the first child, the label the second, over it.
    ASSERT_EQ(button->num_children(), 2);
    EXPECT_NE(dynamic_cast<const engine::button*>(button->child_at(0)), nullptr);
    const auto* const label = dynamic_cast<const engine::text_field*>(button->child_at(1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->format().halign, text_align_enum::CENTER);
    EXPECT_EQ(label->format().valign, text_align_enum::TOP);
    // A light label carries no outline of its own.
    EXPECT_FALSE(label->outline());
    EXPECT_EQ(label->x(), 4);
    EXPECT_EQ(label->y(), 8);
    press("Go");
    EXPECT_THAT(seen, ElementsAre(1));
}

TEST_F(widgets_test, captions_given_no_box_are_centred_on_the_whole_button) {
    engine::texture* const face = common_texture("kit/pill");
    ASSERT_NE(face, nullptr);
    text_button* const button =
        kit::init_text_btn(root(), face, engine::callback<>{owner(), [] {}}, "Yes", 0, 0, {.size = 30});
    ASSERT_NE(button, nullptr);
    const auto* const label = dynamic_cast<const engine::text_field*>(button->child_at(1));
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(label->y() + label->height() / 2, face->height() / 2);
    EXPECT_DOUBLE_EQ(label->x() + label->width() / 2, face->width() / 2);

    // The kit's own buttons, at the sizes screens give them, with and without a picture before the caption.
    struct kit_case {
        double width, height;
        bool has_icon;
    };
    for (const kit_case& row : {kit_case{200, 64, false}, kit_case{160, 72, true}, kit_case{120, 96, true}}) {
        kit::button* const made = kit::add_button(root(), {0, 0, row.width, row.height}, kit::hue::green, "Go", {});
        if (row.has_icon) made->set_icon(common_texture("gold"));
        const engine::text_field* const caption = made->caption();
        EXPECT_DOUBLE_EQ(caption->y() + caption->height() / 2, row.height / 2) << row.width << "x" << row.height;
        EXPECT_LE(caption->x() + caption->width(), row.width) << row.width << "x" << row.height;
    }
}

TEST_F(widgets_test, a_text_buttons_label_triggers_only_when_asked_and_even_on_a_disabled_button) {
    engine::texture* const face = common_texture("kit/pill");
    const double width = face->width();
    const double height = face->height();
    const auto make = [&](double in_y, bool in_is_enable_touch, int in_mark) {
        return kit::init_text_btn(root(), face,
                                  engine::callback<>{owner(), [this, in_mark] { seen.push_back(in_mark); }}, "Go", 0,
                                  in_y, {.box = {0, 0, width, height}, .is_enable_touch = in_is_enable_touch});
    };
    text_button* const plain = make(0, false, 1);
    text_button* const by_label = make(400, true, 2);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(by_label, nullptr);

    // An untouchable label lets the tap through to the picture beneath it.
    tap(width / 2, height / 2);
    plain->enabled(false);
    tap(width / 2, height / 2);
    EXPECT_FALSE(plain->enabled());
    EXPECT_EQ(plain->child_at(1)->alpha(), 1) << "the label keeps its opacity on a disabled button";

    // A touchable label answers the end of its own touch, however far the finger went, and whatever the switch says.
    by_label->enabled(false);
    drag({width / 2, 400 + height / 2}, {width / 2 + 300, 400 + height / 2 + 300}, 0.3);
    EXPECT_THAT(seen, ElementsAre(1, 2));

    EXPECT_THROW(engine::make<text_button>(face, engine::callback<>{}, "", 0, 0, 100, 30, 20, 0xFFFFFF, true, false),
                 std::invalid_argument);

    // Taken down, it lets its parts go and its setters and switch do nothing.
    ui_util::clear_text_btn(plain);
    EXPECT_EQ(plain->num_children(), 0);
    EXPECT_FALSE(plain->enabled());
    EXPECT_FALSE(plain->set_texture(face));
    plain->text("Gone");
}

TEST_F(widgets_test, lines_stack_at_a_fixed_pitch_or_each_under_the_text_before) {
    auto* const fixed =
        root()->add_child(engine::make<txt_multiline>("", 20, 0x112233, 300, 40, 25, text_align_enum::LEFT));
    for (int line = 0; line < 3; ++line) ASSERT_TRUE(fixed->add("Line", line == 1 ? 0x445566 : -1));
    std::vector<double> ys;
    for (int at = 0; at < fixed->num_children(); ++at) ys.push_back(fixed->child_at(at)->y());
    EXPECT_THAT(ys, ElementsAre(0, 25, 50));
    const auto color_of = [](const engine::display_object* in_line) {
        return static_cast<const engine::text_field*>(in_line)->format().color;
    };
    EXPECT_EQ(color_of(fixed->child_at(0)), 0x112233u);
    EXPECT_EQ(color_of(fixed->child_at(1)), 0x445566u);

    // Lines of two heights follow each other with the same gap; extra room goes before the next line only.
    auto* const flowing =
        root()->add_child(engine::make<txt_multiline>("", 20, 0xFFFFFF, 300, 80, 25, text_align_enum::LEFT));
    ASSERT_TRUE(flowing->add2("One"));
    ASSERT_TRUE(flowing->add2("Two\nlines"));
    ASSERT_TRUE(flowing->add_pos_y());
    ASSERT_TRUE(flowing->add2("Three"));
    const auto text_height = [&](int in_at) {
        return static_cast<const engine::text_field*>(flowing->child_at(in_at))->text_bounds().height;
    };
    EXPECT_GT(text_height(1), text_height(0));
    EXPECT_NEAR(flowing->child_at(1)->y(), text_height(0) + 25, 1e-9);
    EXPECT_NEAR(flowing->child_at(2)->y(), text_height(0) + text_height(1) + 2 * 25 + 20, 1e-9);
    flowing->dispose();
    EXPECT_FALSE(flowing->add("After"));
}

TEST_F(widgets_test, piece_stat_lines_fill_in_order_cut_values_and_hide_what_is_left) {
    auto* const stats = root()->add_child(engine::make<rebirth_piece_stat_list>(24, 18, 0x07D48E));
    ASSERT_EQ(stats->num_children(), 4);
    const auto line = [&](int in_row) { return static_cast<engine::container*>(stats->child_at(in_row)); };
    const auto text_of = [&](int in_row, int in_field) {
        return static_cast<const engine::text_field*>(line(in_row)->child_at(in_field))->text();
    };
    const auto shown = [&] {
        std::vector<bool> rows;
        for (int row = 0; row < 4; ++row) rows.push_back(line(row)->visible());
        return rows;
    };
    EXPECT_THAT(shown(), ElementsAre(true, true, true, true));
    EXPECT_DOUBLE_EQ(line(3)->y(), 72);
    EXPECT_EQ(static_cast<const engine::text_field*>(line(0)->child_at(0))->format().color, 0x07D48Eu);

    // Five stats: four lines in order, values cut toward zero, the fifth dropped; 7 is "MP", 9 has no name.
    ASSERT_TRUE(stats->set_info({{0, 12.9}, {7, 0}, {9, 3.7}, {2, 40}, {1, 5}}));
    EXPECT_THAT(shown(), ElementsAre(true, true, true, true));
    EXPECT_EQ(text_of(0, 1), "+12");
    EXPECT_EQ(text_of(1, 0), "MP");
    EXPECT_EQ(text_of(1, 1), "+0");
    EXPECT_EQ(text_of(2, 0), "");
    EXPECT_EQ(text_of(2, 1), "+3");
    EXPECT_EQ(text_of(3, 1), "+40");

    ASSERT_TRUE(stats->set_info({{1, 5}}));
    EXPECT_THAT(shown(), ElementsAre(true, false, false, false));
    EXPECT_FALSE(stats->set_info({}));
    EXPECT_THAT(shown(), ElementsAre(false, false, false, false));

    // Line by line: only the written row shows; a row past the last changes nothing.
    ASSERT_TRUE(stats->set_info2(2, "Range", "10~20"));
    EXPECT_FALSE(stats->set_info2(4, "Past", "the end"));
    EXPECT_THAT(shown(), ElementsAre(false, false, true, false));
    EXPECT_EQ(text_of(2, 1), "10~20");
    ASSERT_TRUE(stats->hide_all_item());
    EXPECT_EQ(text_of(2, 0), "Range");
    stats->dispose();
    EXPECT_EQ(stats->num_children(), 0);
}

// The value stands at 110, inside the name's 115 box: a name that would run into it is set smaller, on its one line.
TEST_F(widgets_test, a_stat_lines_name_ends_before_its_value_and_a_short_one_keeps_its_size) {
    using ui::popups::reward_detail_equipment::stat_obj;
    auto* const line = root()->add_child(engine::make<stat_obj>());
    const auto field = [&](int in_at) { return static_cast<const engine::text_field*>(line->child_at(in_at)); };
    ASSERT_DOUBLE_EQ(field(1)->x(), 110);
    struct name_case {
        int stat;
        std::string prefix;
        bool is_long;
    };
    // 0 "ATK"; 3 "Attack Speed", 4 "Evasion Rate", 5 "Critical Rate"; a prefix makes a short name long.
    const name_case cases[] = {{0, "", false}, {3, "", true}, {4, "", true}, {5, "", true}, {0, "Set bonus: ", true}};
    for (const name_case& each : cases) {
        SCOPED_TRACE(each.stat);
        line->set_info(each.stat, "1~5%", each.prefix);
        EXPECT_EQ(field(0)->num_lines(), 1);
        EXPECT_LT(field(0)->text_bounds().right(), field(1)->x());
        if (each.is_long)
            EXPECT_LT(field(0)->fitted_size(), 20);
        else
            EXPECT_DOUBLE_EQ(field(0)->fitted_size(), 20);
    }
    // The next short name is set at the full size again.
    line->set_info(0, "50~125");
    EXPECT_DOUBLE_EQ(field(0)->fitted_size(), 20);
    EXPECT_EQ(field(1)->text(), "50~125");
    line->dispose();
}

TEST_F(widgets_test, a_sub_tab_caption_stands_in_the_box_its_screen_gives_or_in_the_bars_own) {
    auto* const bar = root()->add_child(engine::make<sub_tab_list>(144));
    auto* const labelled =
        root()->add_child(engine::make<sub_tab_list_of<sub_tab_item_coloured<0x00CCCC, 0xFFFFFF>>>(144));
    engine::texture* const face = common_texture("kit/pill");
    ASSERT_TRUE(bar->init_item(0, face, "A"));
    ASSERT_TRUE(labelled->init_item(1, face, "B", {.box = {1, 4, 136, 32}, .size = 18, .leading = -5}));
    const auto box_of = [](const engine::text_field* in_text) {
        return std::vector<double>{in_text->x(), in_text->y(), in_text->width(), in_text->height()};
    };
    EXPECT_THAT(box_of(caption_of(bar, 0)), ElementsAre(5, 14, face->width() - 10, 32));
    EXPECT_EQ(caption_of(bar, 0)->format().size, 24);
    EXPECT_THAT(box_of(caption_of(labelled, 1)), ElementsAre(1, 4, 136, 32));
    EXPECT_EQ(caption_of(labelled, 1)->format().size, 18);
    EXPECT_EQ(caption_of(labelled, 1)->format().leading, -5);
}

// A back handed its picture shows that one; a back cleared before its picture came never reports it.
// Rows 409 wide stand 408 apart; the chosen card stands in the middle unless that would pass an end of the strip.
TEST_F(widgets_test, the_big_card_strip_starts_on_the_chosen_card_as_near_the_middle_as_its_ends_allow) {
    constexpr int UNKNOWN = 99999;
    for (const int card : {0, 1, 2, 3, 4}) ASSERT_NE(ui::popups::card_shop_util::find_card(card), nullptr);
    ASSERT_EQ(ui::popups::card_shop_util::find_card(UNKNOWN), nullptr);
    struct start {
        const char* name;
        std::vector<int> cards;
        int chosen;
        double offset;
    };
    const start starts[] = {
        {"the third of five, centred", {0, 1, 2, 3, 4}, 2, 180 - 408 * 2},
        {"the first rests at the left edge", {0, 1, 2, 3, 4}, 0, 0},
        {"the last rests at the right edge, where the strip of five pitches ends", {0, 1, 2, 3, 4}, 4, 768 - 408 * 5},
        {"a lone card does not scroll", {3}, 3, 0},
        {"an unknown card is left out of the count", {0, UNKNOWN, 1, 2, 3, 4}, 2, 180 - 408 * 2},
        {"a card not among them starts at the first", {0, 1, 2, 3, 4}, 7, 0},
        {"a repeated card starts on its last place", {0, 1, 0, 2, 3}, 0, 180 - 408 * 2},
    };
    for (const start& each : starts) {
        SCOPED_TRACE(each.name);
        ui::popups::card_big_list::list::list* const strip = ui::popups::card_big_list::list::add(root(), 0);
        const ui::popups::card_big_list::list::fill_data fill{nullptr, each.cards, each.chosen};
        EXPECT_TRUE(strip->make(nullptr, &fill));
        EXPECT_EQ(strip->offset(), each.offset);
        strip->dispose();
    }
    // The back and the face stand at their row's origin, so the middle card starts 180 from the screen's left.
    ui::popups::card_big_list::list::list* const shown = ui::popups::card_big_list::list::add(root(), 0);
    const ui::popups::card_big_list::list::fill_data five{nullptr, {0, 1, 2, 3, 4}, 2};
    shown->make(nullptr, &five);
    run(0.1);
    int cards = 0;
    const std::function<void(const engine::container&)> walk = [&](const engine::container& in_node) {
        for (const auto& child : in_node.children()) {
            if (dynamic_cast<const card_frame_back*>(child.get()) ||
                dynamic_cast<const card_frame_front*>(child.get())) {
                ++cards;
                EXPECT_EQ(child->x(), 0);
            } else if (const auto* inner = dynamic_cast<const engine::container*>(child.get())) {
                walk(*inner);
            }
        }
    };
    walk(*shown);
    EXPECT_GT(cards, 0);
    shown->dispose();
    ui::popups::card_big_list::list::list* const strip = ui::popups::card_big_list::list::add(root(), 0);
    const ui::popups::card_big_list::list::fill_data unknown{nullptr, {UNKNOWN}, UNKNOWN};
    EXPECT_TRUE(strip->make(nullptr, &unknown)) << "a list, of no card it knows";
    EXPECT_TRUE(strip->records().empty());
    const ui::popups::card_big_list::list::fill_data none{nullptr, {}, 0};
    EXPECT_FALSE(strip->make(nullptr, &none));
    EXPECT_FALSE(strip->make(nullptr, nullptr));
}

// The card choice's strip gives each card a take button beneath it; the big card list's strip has none.
TEST_F(widgets_test, only_a_strip_that_takes_cards_shows_take_buttons) {
    const std::function<int(const engine::container&)> count_buttons = [&](const engine::container& in_node) {
        int found = 0;
        for (const auto& child : in_node.children()) {
            if (dynamic_cast<const kit::button*>(child.get()))
                ++found;
            else if (const auto* inner = dynamic_cast<const engine::container*>(child.get()))
                found += count_buttons(*inner);
        }
        return found;
    };
    const ui::popups::card_big_list::list::fill_data two{nullptr, {0, 1}, 0};
    ui::popups::card_big_list::list::list* const plain = ui::popups::card_big_list::list::add(root(), 0);
    plain->make(nullptr, &two);
    run(0.1);
    EXPECT_EQ(count_buttons(*plain), 0);
    plain->dispose();
    ui::popups::card_big_list::list::list* const taking =
        ui::popups::card_big_list::list::add(root(), 0, {owner(), [](int) {}});
    taking->make(nullptr, &two);
    run(0.1);
    EXPECT_EQ(count_buttons(*taking), 2);
    taking->dispose();
}

TEST_F(widgets_test, a_card_back_takes_a_ready_picture_and_a_cleared_one_never_loads) {
    engine::texture* const ready = common_atlas()->get_texture("slot_bg");
    ASSERT_NE(ready, nullptr);
    int loaded = 0;
    const engine::callback<> count{owner(), [&loaded] { ++loaded; }};
    auto* const handed = root()->add_child(engine::make<card_frame_back>(ready, -1));
    handed->add_event_listener(card_frame_back::EVENT_LOADED, count);
    auto* const cleared = root()->add_child(engine::make<card_frame_back>(nullptr, -1));
    cleared->add_event_listener(card_frame_back::EVENT_LOADED, count);
    EXPECT_EQ(loaded, 0);
    cleared->clear();
    run(0.5);
    EXPECT_EQ(loaded, 1);
}

// The back's picture is made when its file has come, at the card's size, and takes the touch.
TEST_F(widgets_test, a_card_back_makes_its_picture_only_on_arrival) {
    auto* const back = root()->add_child(engine::make<card_frame_back>(nullptr, -1));
    EXPECT_TRUE(back->children().empty());
    run(0.5);
    ASSERT_EQ(back->children().size(), 1U);
    const auto* const picture = dynamic_cast<const engine::image*>(back->children().front().get());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->touchable());
    EXPECT_DOUBLE_EQ(picture->width(), card_frame_front::WIDTH);
    EXPECT_DOUBLE_EQ(picture->height(), card_frame_front::HEIGHT);
    back->clear();
    EXPECT_TRUE(back->children().empty());
}

// A face cleared before it is built never gets ready; one cleared after it was built shows nothing any more.
TEST_F(widgets_test, a_cleared_card_face_never_builds_and_refuses_a_card) {
    const auto* const card = ui::popups::card_shop_util::find_card(0);
    ASSERT_NE(card, nullptr);
    int loaded = 0;
    const engine::callback<> count{owner(), [&loaded] { ++loaded; }};
    auto* const early = root()->add_child(engine::make<card_frame_front>());
    early->add_event_listener(card_frame_front::EVENT_LOADED, count);
    EXPECT_TRUE(early->clear());
    // An atlas handed in stays the caller's, even when the face is cleared before it used it.
    const engine::ref<engine::texture_atlas> handed = engine::make<engine::texture_atlas>("handed");
    auto* const early_handed = root()->add_child(engine::make<card_frame_front>(handed.get()));
    early_handed->add_event_listener(card_frame_front::EVENT_LOADED, count);
    EXPECT_TRUE(early_handed->clear());
    EXPECT_FALSE(handed->disposed());
    auto* const built = root()->add_child(engine::make<card_frame_front>());
    run(0.5);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(handed->disposed());
    ASSERT_TRUE(built->set_info(card, false));
    EXPECT_TRUE(built->clear());
    EXPECT_FALSE(built->set_info(card, false));
    EXPECT_FALSE(built->reset());
    EXPECT_TRUE(built->children().empty());
    run(0.5);
    EXPECT_TRUE(built->children().empty()) << "no picture arrives after the face was cleared";
}

// The face's lines: the title and the deck line show what they have, the way to win a card only while none is held,
// and a reset hides the title and the way again.
TEST_F(widgets_test, a_card_face_shows_only_the_lines_that_have_something_to_say) {
    auto* const face = root()->add_child(engine::make<card_frame_front>());
    run(0.5);
    const auto line = [face](int in_at) { return dynamic_cast<const engine::text_field*>(face->child_at(in_at)); };
    // Bottom to top: ground, picture, grade back, grade mark, title, deck line, take path.
    ASSERT_NE(line(6), nullptr);
    const auto* const in_deck = ui::popups::card_shop_util::find_card(0);
    ASSERT_NE(in_deck, nullptr);
    ASSERT_TRUE(face->set_info(in_deck, false, 1));
    EXPECT_TRUE(line(4)->visible());
    EXPECT_FALSE(line(4)->text().empty());
    EXPECT_TRUE(line(5)->visible()) << "card 0 stands in a deck";
    EXPECT_FALSE(line(6)->visible()) << "a held card shows no way to win it";
    // A card that no deck holds shows no deck line.
    auto stray = *in_deck;
    stray.index = 9999;
    ASSERT_TRUE(face->set_info(&stray, false, 1));
    EXPECT_FALSE(line(5)->visible());
    ASSERT_TRUE(face->reset());
    EXPECT_FALSE(line(4)->visible());
    EXPECT_FALSE(line(6)->visible());
    ASSERT_TRUE(face->set_info(in_deck, false, 1));
    EXPECT_TRUE(line(4)->visible());
    face->clear();
}

// The big face's picture holds a texture only while it shows one.
TEST_F(widgets_test, a_card_picture_lets_its_texture_go_when_hidden_or_asked_for_another) {
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 0xFF);
    auto* const pic = root()->add_child(engine::make<card_pic>());
    for (const bool is_hidden : {true, false}) {
        SCOPED_TRACE(is_hidden ? "hidden" : "another asked for");
        const engine::weak<engine::texture> shown = engine::texture::from_pixels(4, 4, pixels);
        ASSERT_TRUE(pic->set_pic_using_texture(shown));
        pic->show();
        run(0.1);
        ASSERT_TRUE(shown);
        if (is_hidden)
            pic->hide();
        else
            pic->set_pic_using_url({}, img_path("overview_img/card/small/0.png"), true);
        run(0.1);
        EXPECT_FALSE(shown);
    }
}

// A picture asked for and then overtaken by another shows the later one, whichever arrives last.
TEST_F(widgets_test, a_card_picture_shows_the_last_card_asked_for_when_an_earlier_one_arrives_late) {
    const std::string first = img_path("overview_img/card/big/0.png");
    const std::string last = img_path("overview_img/card/big/1.png");
    // Another picture ahead in the queue holds the first card's load back behind the direct one.
    int ahead_loaded = 0;
    file_loader_one_by_one::getInstance().add_load_img(
        {}, img_path("overview_img/card/small/0.png"),
        {owner(), [&ahead_loaded](const std::string&, engine::texture*) { ++ahead_loaded; }}, true);
    auto* const pic = root()->add_child(engine::make<card_pic>());
    pic->set_pic_using_url({}, first, true);
    pic->set_pic_using_url({}, last, false);
    run(0.5);
    ASSERT_EQ(ahead_loaded, 1);
    ASSERT_EQ(pic->num_children(), 1);
    const auto* const shown = dynamic_cast<const engine::image*>(pic->child_at(0));
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->get_texture(), nullptr);
    EXPECT_EQ(shown->get_texture()->name(), last);
    pic->clear();
}

TEST_F(widgets_test, a_part_flips_within_its_pages_by_its_arrows_at_their_places_and_remembers_the_page) {
    struct three_pages : part_abstract {
        void init() override {
            for (int page = 0; page < 3; ++page) add_page(engine::make<page_abstract>());
            init_arrow();
        }
        int current_page() const { return current_page_; }
    };
    constexpr double PART_X = 80;
    three_pages* const part = root()->add_child(engine::make<three_pages>());
    // Each page is added once, on top, in page order, and stays as made until the first show picks the one seen.
    ASSERT_EQ(part->num_children(), 5);
    for (int page = 0; page < 3; ++page) {
        EXPECT_NE(dynamic_cast<page_abstract*>(part->child_at(page)), nullptr);
        EXPECT_TRUE(part->child_at(page)->visible());
    }
    part->set_position(PART_X, 0);
    part->show();
    EXPECT_TRUE(part->child_at(0)->visible());
    EXPECT_FALSE(part->child_at(1)->visible());
    EXPECT_FALSE(part->child_at(2)->visible());
    // The left arrow from (-67, 390); the right one mirrored, its box from x 605, both the frame's size.
    std::vector<engine::button*> arrows;
    for (int at = 0; at < part->num_children(); ++at)
        if (auto* const arrow = dynamic_cast<engine::button*>(part->child_at(at))) arrows.push_back(arrow);
    ASSERT_EQ(arrows.size(), 2U);
    EXPECT_EQ(arrows[0]->bounds(), (engine::rect{-67, 390, 64, 88}));
    EXPECT_EQ(arrows[1]->bounds(), (engine::rect{605, 390, 64, 88}));
    EXPECT_EQ(arrows[1]->scale_x(), -1);
    EXPECT_FALSE(arrows[0]->enabled());
    EXPECT_EQ(arrows[0]->mAlphaWhenDisabled, 0.3);

    const double y = 430;
    tap(PART_X - 40, y);
    EXPECT_EQ(part->current_page(), 0);
    tap(PART_X + 600, y);
    EXPECT_EQ(part->current_page(), 0) << "the right arrow's box begins at 605";
    for (int flip = 0; flip < 3; ++flip) tap(PART_X + 640, y);
    EXPECT_EQ(part->current_page(), 2);
    EXPECT_TRUE(arrows[0]->enabled());
    EXPECT_FALSE(arrows[1]->enabled());
    part->hide();
    part->show();
    EXPECT_EQ(part->current_page(), 2);
}

TEST_F(widgets_test, a_part_frees_its_pages_before_its_arrows_unless_it_frees_them_together) {
    // Each page notes, as it goes, whether the arrows are still there.
    struct noting_page : page_abstract {
        explicit noting_page(std::function<void()> in_note) : note_(std::move(in_note)) {}
        void on_dispose() override {
            note_();
            page_abstract::on_dispose();
        }
        std::function<void()> note_;
    };
    struct two_pages : part_abstract {
        two_pages(bool in_arrows_first, std::vector<bool>* out_arrows_seen)
            : arrows_first_(in_arrows_first), seen_(out_arrows_seen) {}
        void init() override {
            for (int page = 0; page < 2; ++page)
                add_page(engine::make<noting_page>([this] {
                    int arrows = 0;
                    for (const auto& child : children())
                        arrows += dynamic_cast<engine::button*>(child.get()) != nullptr;
                    seen_->push_back(arrows == 2);
                }));
            init_arrow();
        }

    private:
        bool frees_arrows_with_pages() const override { return arrows_first_; }
        bool arrows_first_;
        std::vector<bool>* seen_;
    };
    for (const bool arrows_first : {false, true}) {
        SCOPED_TRACE(arrows_first);
        std::vector<bool> arrows_seen;
        const engine::ref<two_pages> part = engine::make<two_pages>(arrows_first, &arrows_seen);
        root()->add_child(part.get());
        part->show();
        part->dispose();
        EXPECT_EQ(arrows_seen, std::vector<bool>(2, !arrows_first));
    }
}

TEST_F(widgets_test, a_nine_slice_picture_keeps_its_corners) {
    scale9_image* const img =
        ui_util::init_scale9_img(root(), engine::texture::from_color(100, 60), 0, 0, 300, 100, 20, 10, 80, 50);
    EXPECT_EQ(img->child_at(0)->bounds(), (engine::rect{0, 0, 20, 10}));
    EXPECT_NEAR(img->child_at(4)->width(), 260, 1e-9);
    EXPECT_EQ(img->child_at(8)->bounds(), (engine::rect{280, 90, 20, 10}));
    // At the corners' sum the middle is gone; below it the far column starts inside the near one.
    img->set_width(40);
    EXPECT_NEAR(img->child_at(4)->width(), 0, 1e-9);
    EXPECT_EQ(img->child_at(2)->x(), 20);
    img->set_width(30);
    EXPECT_EQ(img->child_at(2)->x(), 10);
    EXPECT_TRUE(img->clear());
    EXPECT_FALSE(img->clear());
    EXPECT_EQ(img->num_children(), 0);
    img->set_width(300);
    EXPECT_EQ(img->num_children(), 0);

    // Without a left column there is no corner on the left to measure the rows by; each row is measured at its first
    // piece, so the bottom row still ends at the bottom edge.
    scale9_image* const no_left =
        ui_util::init_scale9_img(root(), engine::texture::from_color(100, 60), 0, 0, 300, 100, 0, 10, 80, 50);
    ASSERT_EQ(no_left->num_children(), 6);
    EXPECT_EQ(no_left->child_at(5)->bounds(), (engine::rect{280, 90, 20, 10}));
    EXPECT_NEAR(no_left->child_at(2)->height(), 80, 1e-9);
    // Nor without a top row: the right column still ends at the right edge.
    scale9_image* const no_top =
        ui_util::init_scale9_img(root(), engine::texture::from_color(100, 60), 0, 0, 300, 100, 20, 0, 80, 50);
    ASSERT_EQ(no_top->num_children(), 6);
    EXPECT_EQ(no_top->child_at(2)->bounds(), (engine::rect{280, 0, 20, 90}));
    EXPECT_EQ(no_top->child_at(5)->bounds(), (engine::rect{280, 90, 20, 10}));

    // Made bilinear; "none" samples every piece by the nearest texel, and after a clear nothing changes.
    scale9_image* const sharp =
        ui_util::init_scale9_img(root(), engine::texture::from_color(100, 60), 0, 0, 300, 100, 20, 10, 80, 50);
    const auto smoothed = [&] {
        int count = 0;
        for (const auto& piece : sharp->children()) count += static_cast<engine::image*>(piece.get())->is_smoothed();
        return count;
    };
    EXPECT_EQ(smoothed(), 9);
    sharp->smoothing("none");
    EXPECT_EQ(smoothed(), 0);
    sharp->smoothing("bilinear");
    EXPECT_EQ(smoothed(), 9);
    // The kit's parts take another picture, which is sampled as the one before.
    const engine::ref<kit::part> tinted =
        engine::make<kit::part>(engine::texture::from_color(100, 60), engine::rect{20, 10, 60, 40});
    tinted->smoothing("none");
    tinted->set_texture(engine::texture::from_color(100, 60));
    for (const auto& piece : tinted->children()) EXPECT_FALSE(static_cast<engine::image*>(piece.get())->is_smoothed());
}

TEST_F(widgets_test, a_nine_slice_button_keeps_the_shown_picture_for_a_state_without_its_own) {
    engine::texture* const face = engine::texture::from_color(100, 60);
    const engine::rect grid{20, 10, 60, 40};
    scale9_btn* const btn = ui_util::init_scale9_btn(root(), face, nullptr, nullptr,
                                                     engine::callback<>{owner(), [this] { seen.push_back(1); }}, 0, 0,
                                                     100, 60, grid.x, grid.y, grid.right(), grid.bottom(), nullptr);
    ASSERT_NE(btn, nullptr);
    const auto shown = [&] { return btn->contents()->child_at(0); };
    const auto touch = [&](engine::touch_phase in_phase) {
        engine::display_object* const path[] = {btn};
        btn->dispatch_event(engine::TOUCH, engine::touch_event{.phase = in_phase, .path = path});
    };
    const engine::ref<scale9_image> over = engine::make<scale9_image>(face, grid);
    btn->overState(over.get());
    EXPECT_EQ(shown(), btn->upState()) << "a picture for another state waits for its state";

    touch(engine::touch_phase::hover);
    EXPECT_EQ(shown(), over.get());
    touch(engine::touch_phase::began);
    EXPECT_EQ(shown(), over.get()) << "without a down picture the pressed button keeps what it showed";
    EXPECT_NEAR(btn->contents()->scale_x(), 0.9, 1e-9);

    // The up picture stands in for the missing down picture, so a new one shows at once.
    const engine::ref<scale9_image> other_up = engine::make<scale9_image>(face, grid);
    btn->upState(other_up.get());
    EXPECT_EQ(shown(), other_up.get());
    touch(engine::touch_phase::ended);
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_EQ(shown(), other_up.get());

    // The caption is taken once and stays above every picture that comes in beneath it.
    const engine::ref<engine::text_field> caption = engine::make<engine::text_field>(100, 60, "Go");
    const engine::ref<engine::text_field> second = engine::make<engine::text_field>(100, 60, "No");
    btn->text_field(caption.get());
    btn->text_field(second.get());
    btn->text("Went");
    btn->upState(engine::make<scale9_image>(face, grid).get());
    ASSERT_EQ(btn->contents()->num_children(), 2);
    EXPECT_EQ(btn->contents()->child_at(0), btn->upState());
    EXPECT_EQ(btn->contents()->child_at(1), caption.get());
    EXPECT_EQ(caption->text(), "Went");
    EXPECT_EQ(second->parent(), nullptr);
    btn->upState(other_up.get());

    EXPECT_THROW(btn->upState(nullptr), std::invalid_argument);
    EXPECT_EQ(btn->upState(), other_up.get());
    EXPECT_THROW(engine::make<scale9_btn>(nullptr), std::invalid_argument);

    // Taken down, the button clears every picture it holds, shown or not, and lets them go.
    EXPECT_EQ(ui_util::clear_scale9_btn(btn), nullptr);
    for (scale9_image* const picture : {over.get(), other_up.get()}) {
        EXPECT_TRUE(picture->disposed());
        EXPECT_FALSE(picture->clear()) << "cleared already";
    }
}

TEST_F(widgets_test, a_button_takes_a_down_picture_only_by_a_name_its_atlas_holds_and_darkens_only_when_asked) {
    const engine::texture_atlas* const atlas = common_atlas();
    const engine::callback<> pressed{owner(), [] {}};
    engine::button* const plain = ui_util::init_btn(root(), atlas, "btn/btn_close2", "", pressed);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->get_texture(engine::button_state::down), nullptr);
    EXPECT_EQ(plain->mScaleWhenDown, 0.9);
    EXPECT_FALSE(plain->mFilterWhenDown);

    engine::button* const pictured = ui_util::init_btn(root(), atlas, "btn/btn_close2", "btn/btn_close3", pressed);
    EXPECT_EQ(pictured->get_texture(engine::button_state::down), atlas->get_texture("btn/btn_close3"));
    engine::clear_problems();
    EXPECT_EQ(ui_util::init_btn(root(), atlas, "btn/btn_close2", "no_such_frame", pressed)
                  ->get_texture(engine::button_state::down),
              nullptr);
    EXPECT_EQ(engine::problems(), std::vector<std::string>()) << "an absent down picture is no missing picture";

    engine::button* const darkened = ui_util::init_btn(root(), atlas, "btn/btn_close2", "", pressed, 0, 0, true);
    EXPECT_EQ(darkened->mScaleWhenDown, 1);
    EXPECT_EQ(darkened->mFilterWhenDown, ui_util::make_btn_down_filter());
    EXPECT_EQ(ui_util::init_btn(root(), atlas, "btn/btn_close2", "", {}), nullptr);
}

// A picture goes where it is asked, or nowhere without a parent; only a touch picture stops a tap on the button
// beneath.
TEST_F(widgets_test, pictures_stack_where_asked_and_let_taps_through_unless_they_take_touches) {
    const engine::texture_atlas* const atlas = common_atlas();
    const int before = root()->num_children();
    EXPECT_EQ(ui_util::init_img(root(), atlas, "no_such_frame"), nullptr);
    EXPECT_EQ(ui_util::init_img(root(), nullptr, "btn/btn_close2"), nullptr);
    EXPECT_EQ(root()->num_children(), before) << "a missing picture attaches nothing";
    const engine::ref<engine::image> loose{ui_util::init_img(nullptr, atlas, "btn/btn_close2")};
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->parent(), nullptr);

    engine::sprite* const stack = kit::init_sprite(root(), 0, 0);
    engine::image* const first = ui_util::init_img(stack, atlas, "btn/btn_close2");
    engine::image* const beneath = ui_util::init_img(stack, atlas, "btn/btn_close2", 0, 0, 0);
    engine::image* const above = ui_util::init_img(stack, atlas, "btn/btn_close2", 0, 0, -1);
    EXPECT_EQ(stack->child_at(0), beneath);
    EXPECT_EQ(stack->child_at(1), first);
    EXPECT_EQ(stack->child_at(2), above);
    ui_util::clear_sprite(stack);

    for (const bool is_touch_img : {false, true}) {
        seen.clear();
        engine::sprite* const layer = kit::init_sprite(root(), 0, 0);
        engine::button* const btn =
            ui_util::init_btn(layer, atlas, "btn/btn_close2", "", {owner(), [this] { seen.push_back(1); }});
        ASSERT_NE(btn, nullptr);
        engine::image* const cover = ui_util::init_img(layer, atlas, "btn/btn_close2", 0, 0, -1, is_touch_img);
        EXPECT_EQ(cover->touchable(), is_touch_img);
        EXPECT_TRUE(cover->is_smoothed());
        tap(btn->width() / 2, btn->height() / 2);
        EXPECT_EQ(seen.size(), is_touch_img ? 0U : 1U) << is_touch_img;
        ui_util::clear_sprite(layer);
    }

    engine::text_field* const text = ui_util::init_text(nullptr, 5, 6, 100, 30, 20, 0xFFFFFF, "");
    const engine::ref<engine::text_field> kept{text};
    EXPECT_EQ(text->format().font, "Verdana");
    EXPECT_EQ(text->format().halign, engine::text_align::left);
    EXPECT_EQ(text->format().valign, engine::text_align::top);
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(text->touchable());
}

// Clearing a picture lets its texture go unless told to keep it; either way the object leaves its parent, and a frame
// of an atlas lets only its own reference go.
TEST_F(widgets_test, clearing_a_picture_disposes_its_texture_only_when_asked) {
    for (const bool dispose_texture : {true, false}) {
        const engine::ref<engine::texture> face = engine::texture::from_color(20, 20);
        const int before = root()->num_children();
        engine::image* const img = ui_util::init_img_using_texture(root(), face.get());
        EXPECT_EQ(ui_util::clear_img(img, dispose_texture), nullptr);
        EXPECT_EQ(root()->num_children(), before) << dispose_texture;
        EXPECT_EQ(face->disposed(), dispose_texture);
    }
    const engine::texture_atlas* const atlas = common_atlas();
    ui_util::clear_img(ui_util::init_img(root(), atlas, "btn/btn_close2"));
    EXPECT_NE(ui_util::init_img(root(), atlas, "btn/btn_close2"), nullptr) << "the atlas stays usable";

    engine::button* const btn = ui_util::init_btn(root(), atlas, "btn/btn_close2", "", {owner(), [] {}});
    EXPECT_EQ(ui_util::clear_btn(btn), nullptr);
    EXPECT_EQ(ui_util::clear_btn(nullptr), nullptr);
    EXPECT_EQ(ui_util::clear_img(nullptr), nullptr);
}

TEST_F(widgets_test, the_native_click_test_sums_positions_and_refuses_what_is_missing) {
    engine::sprite* const group = kit::init_sprite(root(), 100, 200);
    engine::image* const box = kit::init_rect(group, {10, 20, 50, 50}, 0);
    const double ratio = enums::RESOLUTION_RATIO();
    EXPECT_TRUE(ui_util::is_click_using_native(box, {110 * ratio, 220 * ratio}));
    EXPECT_TRUE(ui_util::is_click_using_native(box, {160 * ratio, 270 * ratio}));
    EXPECT_FALSE(ui_util::is_click_using_native(box, {109 * ratio, 240 * ratio}));
    EXPECT_FALSE(ui_util::is_click_using_native(nullptr, {110 * ratio, 220 * ratio}));

    position sum{1, 2};
    EXPECT_TRUE(ui_util::get_root_pos(box, sum));
    EXPECT_EQ(sum.x(), 111);
    EXPECT_EQ(sum.y(), 222);

    EXPECT_TRUE(ui_util::draw_test_rect(group, {100, 200, 20, 20}));
    EXPECT_EQ(group->num_children(), 2);
    // A shade over the box, in the parent's units.
    const engine::display_object* const shade = group->child_at(1);
    EXPECT_EQ(shade->x(), 100 - group->x());
    EXPECT_EQ(shade->y(), 200 - group->y());
    EXPECT_NEAR(shade->width(), 20 / group->scale_x(), 1e-9);
    EXPECT_NEAR(shade->alpha(), 0.3, 1e-9);
    EXPECT_FALSE(ui_util::draw_test_rect(nullptr, {100, 200, 20, 20}));

    // Scales and lengths turn from the screen's ratio to another; to the screen's own they stay.
    box->set_scale(0.8, 0.8);
    EXPECT_TRUE(ui_util::set_origin_scale3(box));
    EXPECT_NEAR(box->scale_x(), 0.8, 1e-9);
    EXPECT_TRUE(ui_util::set_origin_scale(box, 2 * ratio));
    EXPECT_NEAR(box->scale_y(), 1.6, 1e-9);
    EXPECT_NEAR(ui_util::convert_pos_using_ratio3(123), 123, 1e-9);
    EXPECT_NEAR(ui_util::convert_pos_using_ratio(123, ratio / 2), 61.5, 1e-9);
    EXPECT_FALSE(ui_util::set_origin_scale2(nullptr));
}

TEST_F(widgets_test, a_blink_a_count_and_a_fold_end_as_they_should) {
    engine::image* const card = kit::init_rect(kit::init_sprite(root()), {0, 0, 8, 8}, 0);
    const auto blink = engine::make<tween_alpha>(card, 0.2);
    blink->start(0, {owner(), [&] { seen.push_back(1); }});
    const auto fold = engine::make<tween_scale>();
    fold->start(card, 1, 1, 0, 1, 0.1, 0, engine::easing::linear, {owner(), [&] { seen.push_back(2); }});
    const auto count = engine::make<tween_number>();
    double counted = 0;
    count->set_callback({owner(), [&](double in_value) { counted = in_value; }});
    count->set_value(100);
    run(0.2);
    EXPECT_FALSE(count->set_value(100));
    count->set_value(200);
    run(0.32);
    EXPECT_THAT(seen, ElementsAre(2, 1));
    EXPECT_EQ(counted, 200) << "a new target keeps the end time";
    EXPECT_EQ(card->bounds(), (engine::rect{4, 0, 8, 8}));
    EXPECT_EQ(card->alpha(), 1);
}

// Each cycle waits the delay, fades down and up; the count of cycles ends the blink with its callback, and the first
// fade starts from the alpha the target stands at.
TEST_F(widgets_test, a_blink_runs_its_count_of_cycles_and_a_show_ends_it_silently) {
    struct blink_case {
        int repeat;
        double before_end, after_end;
    };
    for (const blink_case& row : {blink_case{0, 0.2, 0.32}, blink_case{2, 0.45, 0.57}, blink_case{3, 0.7, 0.82}}) {
        engine::image* const light = kit::init_rect(kit::init_sprite(root()), {0, 0, 8, 8}, 0);
        light->set_alpha(0.6);
        const auto blink = engine::make<tween_alpha>(light, 0.1, 0.05, 0.2, 0.9);
        int ends = 0;
        ASSERT_TRUE(blink->start(row.repeat, {owner(), [&] { ++ends; }}));
        EXPECT_EQ(blink->state(), tween_enum::STATE_PLAYING);
        run(0.03);
        EXPECT_DOUBLE_EQ(light->alpha(), 0.6) << "waits the delay where it stands";
        run(row.before_end - 0.03);
        EXPECT_EQ(ends, 0) << row.repeat;
        EXPECT_TRUE(blink->is_playing());
        run(row.after_end - row.before_end);
        EXPECT_EQ(ends, 1) << row.repeat;
        EXPECT_EQ(blink->state(), tween_enum::STATE_STOP);
        EXPECT_DOUBLE_EQ(light->alpha(), 0.9);
    }

    engine::image* const light = kit::init_rect(kit::init_sprite(root()), {0, 0, 8, 8}, 0);
    const auto blink = engine::make<tween_alpha>(light, 0.1, 0, 0.3);
    int ends = 0;
    blink->start(-1, {owner(), [&] { ++ends; }});
    run(2);
    EXPECT_TRUE(blink->is_playing()) << "at -1 it blinks until stopped";
    blink->start_show();
    run(0.2);
    EXPECT_EQ(ends, 0) << "a show takes the tween over without the blink's callback";
    EXPECT_EQ(blink->state(), tween_enum::STATE_STOP);
}

// A card that opens after a pause waits where it stood and is centred from the first step on.
TEST_F(widgets_test, a_delayed_scale_keeps_its_place_until_it_starts) {
    engine::image* const card = kit::init_rect(kit::init_sprite(root()), {20, 0, 8, 8}, 0);
    const auto open = engine::make<tween_scale>();
    open->start(card, 0.5, 1, 1, 1, 0.2, 0.1, engine::easing::linear, {});
    run(0.05);
    EXPECT_EQ(card->x(), 20);
    EXPECT_EQ(card->scale_x(), 0.5);
    run(0.1);
    EXPECT_GT(card->x(), 20);
    EXPECT_LT(card->x(), 22);
}

// A fade, a turn and a count each arm their own one tween again for every run, and a pop of the target leaves a
// fade of it alone. A turn's callback may start the next turn on another card.
TEST_F(widgets_test, fades_turns_and_counts_run_again_on_their_own_tween) {
    engine::image* const front = kit::init_rect(kit::init_sprite(root()), {0, 0, 8, 8}, 0);
    engine::image* const back = kit::init_rect(kit::init_sprite(root()), {20, 0, 8, 8}, 0);
    const auto fade = engine::make<tween_alpha>(front, 0.2);
    const auto turn = engine::make<tween_scale>();
    const auto count = engine::make<tween_number>(0.1);
    double counted = 0;
    count->set_callback({owner(), [&](double in_value) { counted = in_value; }});
    turn->start(back, 1, 1, 1, 1, 0.05, 0, engine::easing::linear, {});
    run(0.1);
    owner();
    const int objects = engine::object::live_count();
    for (int round = 1; round <= 3; ++round) {
        fade->start_show();
        run(0.05);
        fade->start_hide({owner(), [&] { seen.push_back(1); }});
        tween_scale_brief::kill_tween(front);
        const auto open = [&] {
            turn->start(front, 0, 1, 1, 1, 0.05, 0, engine::easing::linear, {owner(), [&] { seen.push_back(2); }});
        };
        turn->start(back, 1, 1, 0, 1, 0.05, 0, engine::easing::linear, {owner(), open});
        count->set_value(round);
        run(0.04);
        EXPECT_EQ(engine::object::live_count(), objects) << "while they run";
        run(0.3);
    }
    EXPECT_THAT(seen, ElementsAre(2, 1, 2, 1, 2, 1));
    EXPECT_EQ(front->alpha(), 0);
    EXPECT_EQ(front->scale_x(), 1);
    EXPECT_FALSE(turn->is_playing());
    EXPECT_EQ(counted, 3);
}

// A card turns about its middle: the back folds after the delay, the face opens, and each side is back on the card's
// place at full size after its step. A second turn runs on the same tween.
TEST_F(widgets_test, a_card_turns_about_its_middle_and_turns_again) {
    engine::sprite* const back = kit::init_sprite(nullptr);
    engine::sprite* const face = kit::init_sprite(nullptr);
    for (engine::sprite* const side : {back, face}) kit::init_rect(side, {0, 0, 40, 60}, 0);
    const auto card = root()->add_child(engine::make<ui::popups::turning_card>(back, face));
    card->lay(true);
    for (int round = 1; round <= 2; ++round) {
        card->turn(0.1, 0.2, {owner(), [&, round] { seen.push_back(round); }});
        EXPECT_TRUE(back->visible());
        EXPECT_FALSE(face->visible());
        run(0.05);
        EXPECT_EQ(back->x(), 0) << "still waiting";
        EXPECT_EQ(back->scale_x(), 1);
        run(0.1);
        EXPECT_GT(back->scale_x(), 0);
        EXPECT_LT(back->scale_x(), 1);
        EXPECT_NEAR(back->x() + back->scale_x() * 40 / 2, 20, 1e-9)
            << "folds about its middle " << back->x() << " " << back->scale_x() << " " << back->width();
        run(0.2);
        EXPECT_FALSE(back->visible());
        EXPECT_TRUE(face->visible());
        EXPECT_EQ(back->x(), 0);
        EXPECT_EQ(back->scale_x(), 1);
        EXPECT_NEAR(face->x() + face->scale_x() * 40 / 2, 20, 1e-9);
        EXPECT_TRUE(card->is_turning());
        run(0.2);
        EXPECT_FALSE(card->is_turning());
        EXPECT_EQ(face->x(), 0);
        EXPECT_EQ(face->scale_x(), 1);
    }
    EXPECT_THAT(seen, ElementsAre(1, 2));
    // Laid face down half-way, the card ends its turn without the callback.
    card->turn(0, 0.2, {owner(), [&] { seen.push_back(3); }});
    run(0.1);
    card->lay(false);
    run(0.5);
    EXPECT_THAT(seen, ElementsAre(1, 2));
    EXPECT_TRUE(back->visible());
    EXPECT_EQ(back->scale_x(), 1);
}

// A button drawn around its origin, near the edge of the screen, must not swing past the edge as it pops in.
TEST_F(widgets_test, a_pop_grows_a_part_about_the_middle_of_the_rectangle_it_stood_in) {
    engine::sprite* const part = kit::init_sprite(root(), 640, 260);
    kit::init_rect(part, {0, 0, 120, 80}, 0);
    tween_scale_brief::play_tween_queue({part}, 0.3, 0, 0.2, 0, 1,
                                        {owner(), [&](engine::display_object*) { seen.push_back(1); }});
    for (int step = 0; step < 8; ++step) {
        run(0.05);
        const engine::point middle = part->bounds().center();
        EXPECT_NEAR(middle.x, 700, 1e-6);
        EXPECT_NEAR(middle.y, 300, 1e-6);
    }
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_EQ(part->bounds(), (engine::rect{640, 260, 120, 80}));
}

TEST_F(widgets_test, a_doll_counts_down_hides_at_zero_and_comes_back_with_new_time) {
    using item_enum = obj::item_enum;
    auto& items = obj::item_manager::getInstance();
    auto& timer = logic::buff_doll::buff_doll_time_manager::getInstance();
    buff_doll_list* const row = root()->add_child(engine::make<buff_doll_list>());
    row->set_position(BUFF_DOLL_LIST_PLACE.x, BUFF_DOLL_LIST_PLACE.y);
    row->set_visible(true);
    row->refresh(item_enum::BUFF_DOLL_TYPE_ALL);
    EXPECT_EQ(row->num_children(), 0);
    items.take_item(item_enum::TYPE_GOLD_DOLL_10M, 1, false);
    items.take_item(item_enum::TYPE_EXP_DOLL_10M, 1, false);
    ASSERT_EQ(row->num_children(), 2);
    engine::display_object* const exp_doll = row->child_at(1);
    EXPECT_EQ(exp_doll->x(), -85) << "the later doll stands to the left of the earlier one";
    const engine::display_object* const picture = static_cast<engine::container*>(exp_doll)->child_at(0);
    EXPECT_LE(picture->bounds().width, 85) << "each picture at its own size, clear of its neighbour";

    // Only the picture opens the doll's detail; its time below does not.
    const engine::rect gold_doll = row->child_at(0)->global_bounds();
    tap(gold_doll.center().x, gold_doll.y + gold_doll.height - 4);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL));
    tap(gold_doll.center().x, gold_doll.y + 20);
    run(1);
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL));
    popup_manager::getInstance().hide(popup_enums::POPUP_REWARD_DETAIL_ITEM_BUFF_DOLL);

    items.sub_gold_doll_sec(600);
    ASSERT_EQ(row->num_children(), 1);
    EXPECT_EQ(row->child_at(0), exp_doll);
    EXPECT_EQ(exp_doll->x(), 0) << "it moves up to the origin";

    items.sub_exp_doll_sec(598);
    ASSERT_TRUE(timer.start_timer());
    run(1.5);
    EXPECT_TRUE(shows("00:00:01"));
    run(1);
    EXPECT_FALSE(exp_doll->visible()) << "its own count ran out";
    items.take_item(item_enum::TYPE_EXP_DOLL_10M, 1, false);
    EXPECT_TRUE(exp_doll->visible());
    EXPECT_TRUE(shows("00:10:02")) << "the stored time, without the seconds still to be charged";
    timer.stop_timer();
}

// A pet's preview opens the pet's view only for a touch that ends on its slot, not on its question mark.
TEST_F(widgets_test, a_pet_preview_opens_its_pet_from_its_slot_alone) {
    constexpr int PET = 2;
    auto* const preview =
        root()->add_child(engine::make<reward_obj_pet>(obj::reward_data(obj::reward_enum::TYPE_PET, PET, 1, 1)));
    preview->set_position(300, 400);
    run(0.5);
    const engine::rect box = preview->global_bounds();
    tap(box.right() - 5, box.y + 5);
    run(0.5);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_PET_DETAIL.value)) << "the question mark";
    tap_middle(*preview->children().front());
    run(0.5);
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_PET_DETAIL.value));
}

// A boss deck's slot opens its card by itself, so its touch clicks.
TEST_F(widgets_test, a_boss_decks_slot_clicks_as_it_opens_its_card) {
    const auto& decks = logic::deck::data::local_data::getInstance().data();
    const auto found = std::ranges::find_if(decks, [](const auto& in_row) {
        return in_row.type() == logic::deck::deck_enum::TYPE_BOSS && in_row.card_count() > 0;
    });
    ASSERT_NE(found, decks.end());
    const auto* const deck = &*found;
    auto* const slot = root()->add_child(reward_slot_factory::getInstance().make_for_deck(deck, true, 1, 0, 0));
    slot->set_position(300, 400);
    run(0.5);
    const int before = effects_started();
    tap_middle(*slot);
    run(0.5);
    EXPECT_EQ(effects_started(), before + 1);
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_CARD_PICK.value));
}

// An equipment card's showcase opens its pick from a touch just outside the slot, and an untouchable slot takes none
// of its touches, the showcase's included.
TEST_F(widgets_test, an_equipment_card_slot_opens_its_pick_from_its_rim_only_when_touchable) {
    const obj::reward_data card{obj::reward_enum::TYPE_EQUIPMENT_CARD, 21, 1, 1};
    auto* const quiet = root()->add_child(reward_slot_factory::getInstance().make(card, false, 0, 0));
    quiet->set_position(300, 800);
    auto* const open = root()->add_child(reward_slot_factory::getInstance().make(card, true, 0, 0));
    open->set_position(300, 400);
    run(0.5);
    tap_middle(*quiet);
    run(0.5);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW.value));
    // Five units above and left of the slot's corner: inside the showcase's wider touch area.
    tap(300 - 5, 400 - 5);
    run(0.5);
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW.value));
}

// The armour preview opens the piece's detail by itself once its figure stands, and clicks as it does. Its touch area
// is a button like any other: one of no piece still clicks, and opens nothing.
TEST_F(widgets_test, the_armour_preview_clicks_as_it_opens_its_piece) {
    auto* const empty = root()->add_child(engine::make<reward_obj_armor>(-1));
    empty->set_position(300, 800);
    auto* const preview = root()->add_child(engine::make<reward_obj_armor>(0));
    preview->set_position(300, 400);
    run(1);
    int before = effects_started();
    tap(300 + 90, 800 - 30 + 80);
    run(0.5);
    EXPECT_EQ(effects_started(), before + 1);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE.value));

    before = effects_started();
    tap(300 + 90, 400 - 30 + 80);
    run(0.5);
    EXPECT_EQ(effects_started(), before + 1);
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE.value));
}

// A reward cell is its button with the slot over it at the button's full size, and the amount; no ground of its own.
// The slot lies on the button rather than in it, and a touch on the slot still reaches the button.
TEST_F(widgets_test, a_reward_cell_lays_its_slot_over_the_whole_button) {
    engine::texture* const face = common_atlas()->get_texture("slot_bg");
    ASSERT_NE(face, nullptr);
    int clicks = 0;
    auto* const cell =
        root()->add_child(engine::make<reward_cell>(face, engine::callback<>{owner(), [&clicks] { ++clicks; }}));
    cell->set_reward({obj::reward_enum::TYPE_RUBY, 0, 5, 1});
    run(0.3);
    std::vector<const reward_slot_abstract*> slots;
    const std::function<void(const engine::container&)> walk = [&](const engine::container& in_node) {
        for (const auto& child : in_node.children()) {
            if (const auto* slot = dynamic_cast<const reward_slot_abstract*>(child.get())) slots.push_back(slot);
            if (const auto* inner = dynamic_cast<const engine::container*>(child.get())) walk(*inner);
        }
    };
    walk(*cell);
    ASSERT_EQ(slots.size(), 1u);
    const reward_slot_abstract& slot = *slots.front();
    EXPECT_EQ(slot.x(), 0);
    EXPECT_EQ(slot.y(), 0);
    EXPECT_EQ(slot.width(), face->width());
    EXPECT_EQ(slot.height(), face->height());
    // Beside the slot its holder carries the amount alone.
    ASSERT_EQ(slot.parent()->num_children(), 2);
    const auto* const amount = dynamic_cast<const engine::text_field*>(slot.parent()->children().back().get());
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text(), "x5");
    ASSERT_EQ(slot.parent()->parent(), cell);
    EXPECT_NE(dynamic_cast<const engine::button*>(cell->child_at(0)), nullptr);
    EXPECT_EQ(cell->child_at(1), slot.parent());
    tap(face->width() / 2, face->height() / 2);
    EXPECT_EQ(clicks, 1);
}

// A badge wears the face of its kind, refuses a kind it has none of, and mirrors within its own box.
TEST_F(widgets_test, a_badge_shows_the_face_of_its_kind) {
    const auto menu = engine::make<engine::sprite>();
    const auto badge = engine::make<stages::world::alarm>(engine::callback<>{menu.get(), [] {}});
    const auto* const face = dynamic_cast<const engine::button*>(badge->child_at(0));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->get_texture()->name(), "alarm/alarrm");
    EXPECT_TRUE(badge->set_type(stages::world::alarm::TYPE_SUCCESS));
    EXPECT_EQ(face->get_texture()->name(), "alarrm/alarm_success");
    EXPECT_FALSE(badge->set_type(3));
    EXPECT_EQ(face->get_texture()->name(), "alarrm/alarm_success");
    EXPECT_TRUE(badge->set_inverse());
    EXPECT_EQ(face->scale_x(), -1);
    EXPECT_EQ(face->x(), face->width());
}

} // namespace
} // namespace packbound
