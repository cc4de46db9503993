/*
 * Drives item grids with taps and drags in a running game and checks which pieces stand in the
 * cells, what is selected, where the grid has scrolled and what ends up worn. The fixture loads an
 * atlas, builds a bare grid from it and refills that grid from pieces it owns, while other tests
 * build the real bag, cube and pet lists on the game's root. Cells are looked up by position and
 * pieces compared by pointer, so a test can name the very piece it expects. Loading, touches and
 * scrolling take time, so run has to pass some before their results are read.
 */
#include "game/contents/character_manage/inventory/inven/item_grid.h"
#include "game/contents/character_manage/inventory/inven/lists.h"
#include "game/contents/character_manage/inventory/inven/panels.h"

#include <functional>
#include <optional>

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/contents/character_manage/pet_inventory/cube_list.h"
#include "game/contents/character_manage/pet_inventory/pet_equipment.h"
#include "game/contents/character_manage_pvp/inventory/inventory.h"
#include "game/logic/cube/data/cube_data.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/sound_probe.h"
#include "tools/drive/grid_lookup.h"

namespace packbound::contents::character_manage {
namespace {

/// A grid of any items, which counts its second touches.
class test_grid : public item_grid {
public:
    using item_grid::item_grid;

    // Both vectors keep raw pointers in the order of the touches. The pieces themselves have to be
    // owned elsewhere, which the fixture's own list does.
    std::vector<const stat_obj_info*> equipped;
    std::vector<const stat_obj_info*> touched;

    bool select(cell_holder* in_cell, bool in_is_touch = true) override {
        // The grid itself decides nothing: select_cell picks the callback. The first one runs for
        // a touch on the cell already selected, the second for a touch that moves the selection.
        // Touching cells 0, 0 and 2 therefore leaves pieces 0 and 2 in touched and piece 0 alone
        // in equipped.
        return select_cell(
            *this, in_cell, in_is_touch,
            [this](const stat_obj_info& in_item) {
                equipped.push_back(&in_item);
                return true;
            },
            [this](const stat_obj_info& in_item) { touched.push_back(&in_item); });
    }
};

// Holds one grid and the pieces listed in it. A test calls make_grid first and then list, as often
// as it likes, since list fills the grid that make_grid left behind.
class grid_of_items : public game_test {
protected:
    // The height sets how many rows are in view, and so whether a short listing can scroll. The
    // sell-all choice is only stored here; it takes effect when list fills the grid.
    void make_grid(grid_options in_options, double in_height = 400, bool in_has_sell_all = false) {
        has_sell_all = in_has_sell_all;
        packbound::load_atlas(atlas_paths::of("popups/character_manage/character_manage"),
                              {screen, [&](engine::texture_atlas* in_atlas) { grid_atlas = in_atlas; }});
        // The atlas arrives through the callback, so time has to pass before the grid is made from
        // it. Without this the grid would be built on an empty reference.
        run(1);
        grid = game_manager::getInstance().vexel_root()->add_child(
            engine::make<test_grid>(grid_atlas, engine::rect{0, 0, 720, in_height}, in_options));
    }

    // Lists the first in_count pieces. The store grows when it is too short and never shrinks, so
    // a later call with a smaller or equal count lists the same objects again and pointers taken
    // earlier can still be compared. After list(60), list(59) drops only the last piece.
    void list(int in_count, bool in_keep_offset = false) {
        while (std::ssize(pieces) < in_count)
            pieces.push_back(logic::equipment::info::equipment_info_manager::getInstance().make_info(1));
        // The listing is handed over as a function that builds it, along with the choice to keep
        // the scroll offset and the stored sell-all choice, so every refill of one grid has the
        // same action cell.
        fill_grid(
            *grid, grid_atlas,
            [&] {
                return grid_listing{.items = {pieces.begin(), pieces.begin() + in_count}};
            },
            in_keep_offset, has_sell_all);
        // The pictures wait their turn in the loading queue.
        run(0.5);
    }

    // Draws the first in_count positions as text, with 'i' where the lookup finds a piece's cell
    // and '-' where it finds none. The sell-all cell and empty slots both come out as '-', so a
    // gap alone does not tell them apart.
    std::string cells(int in_count) const {
        std::string letters;
        for (int at = 0; at < in_count; ++at) letters += drive::grid_lookup::get_cell(*grid, at) ? 'i' : '-';
        return letters;
    }

    // A touch refreshes the cells, whose pictures come back one after another.
    void touch(int in_position) {
        tap_middle(*drive::grid_lookup::get_cell(*grid, in_position));
        run(0.5);
    }

    // Filled by the load callback in make_grid and used again by each list call, so it has to live
    // as long as the grid is refilled.
    engine::ref<engine::texture_atlas> grid_atlas;
    engine::ref<test_grid> grid;
    bool has_sell_all = false;
    // Owns the pieces whose raw pointers the grid's two records and the expectations compare.
    std::vector<engine::ref<equipment_info>> pieces;
};

TEST_F(grid_of_items, the_action_ends_the_first_row_however_many_items_there_are) {
    make_grid({}, 400, true);
    // A row holds six cells, and the action takes position 5 even when fewer than five pieces come
    // before it. The sixth piece therefore lands at position 6, which gives "iiiii-i-". Counting
    // the action, 16 pieces take 17 of the 18 places in three rows and leave an empty slot, while
    // 17 pieces take them all.
    for (const auto& [count, expected, has_empty] : {std::tuple{0, "--------", true},
                                                     {3, "iii-----", true},
                                                     {6, "iiiii-i-", true},
                                                     {16, "iiiii-ii", true},
                                                     {17, "iiiii-ii", false},
                                                     {20, "iiiii-ii", false}}) {
        list(count);
        EXPECT_EQ(cells(8), expected) << count;
        EXPECT_EQ(shows("empty"), has_empty) << count;
        EXPECT_TRUE(shows(lang_text(lang_enum::SELL_ALL))) << count;
    }
}

// The bag's sell-all cell asks first and clicks after; the cubes' clicks first. A drag that ends on it does neither.
TEST_F(grid_of_items, the_sell_all_cell_asks_its_panel_and_clicks_in_its_grids_order) {
    namespace bag = inventory::inven::equipment::list;
    namespace cubes = pet_inventory::inven::equipment::cube_list;
    const engine::ref<engine::texture_atlas> atlas = loaded_atlas("popups/character_manage/character_manage");
    engine::container* const root = game_manager::getInstance().vexel_root();
    const grid_options options{};
    const engine::rect box{0, 0, 720, 400};
    // Both lists go through the same steps. Only the event they send and the place of the click
    // sound differ, and the flag carries that order into the expectation.
    for (const auto& [event, clicks_first] : {std::pair{game_enum::EVENT_EQUIPMENT_SELL_ALL_CONFIRM, false},
                                              {game_enum::EVENT_CUBE_SELL_ALL_CONFIRM, true}}) {
        engine::ref<item_grid> shown;
        if (clicks_first) {
            const auto made = root->add_child(engine::make<cubes::list>(atlas, box, options));
            const bool keep_place = false;
            made->make(atlas, &keep_place);
            shown = made;
        } else {
            const auto made = root->add_child(engine::make<bag::list>(atlas, box, options));
            const grid_make_data data{.type = 999};
            made->make(atlas, &data);
            shown = made;
        }
        run(0.5);
        std::vector<int> heard_at;
        // The listener notes how many sounds had started at the moment the event came, which turns
        // the order of click and question into a number. Its lambda refers to a local vector, so
        // it has to be removed before the round ends.
        game_manager::getInstance().add_event_listener(event, shown.get(),
                                                       [&] { heard_at.push_back(effects_started()); });
        const std::optional<engine::rect> button = find_shown(lang_text(lang_enum::SELL_ALL));
        ASSERT_TRUE(button);
        // The drag starts 120 below the button and is let go on its middle, so the release alone
        // must not count as a tap.
        drag({button->center().x, button->center().y + 120}, button->center(), 0.3);
        run(0.5);
        EXPECT_TRUE(heard_at.empty()) << clicks_first;
        // Counted after the drag, so that only the tap's own sound is measured. If the count is 4
        // here, the bag's event must come at 4 and the cubes' at 5, and both must end at 5.
        const int before = effects_started();
        tap(button->center().x, button->center().y);
        run(0.5);
        EXPECT_EQ(heard_at, std::vector<int>{before + (clicks_first ? 1 : 0)}) << clicks_first;
        EXPECT_EQ(effects_started(), before + 1) << clicks_first;
        game_manager::getInstance().remove_event_listeners(shown.get());
        // The list leaves the screen before the next round, so the next search for the sell-all
        // text finds the button of the new list.
        shown->remove_from_parent(true);
    }
}

TEST_F(grid_of_items, a_drag_selects_nothing_and_a_new_listing_can_keep_its_place) {
    make_grid({});
    list(60);
    // The finger starts and ends on the grid, so the only thing that keeps the cell beneath it
    // from being selected is the movement.
    drag({100, 350}, {100, 150}, 2);
    run(3);
    EXPECT_FALSE(drive::grid_lookup::selected_item(*grid));
    // Position 18 opens the fourth row. Its height on the screen is read once the scroll has had
    // time to settle, because the comparison below is exact.
    const double y = drive::grid_lookup::get_cell(*grid, 18)->global_bounds().y;
    list(59, true);
    EXPECT_EQ(drive::grid_lookup::get_cell(*grid, 18)->global_bounds().y, y);
    list(59);
    // Scrolling moved the cells up, so a refill without the keep flag puts this cell lower again,
    // at a greater y.
    EXPECT_GT(drive::grid_lookup::get_cell(*grid, 18)->global_bounds().y, y);
}

// A rebuild that keeps its place keeps it only once the cells run past the first row: from six pieces in the bag, whose
// sell-all cell takes the first row's end, and from seven in the warehouse, which has none.
TEST_F(grid_of_items, a_rebuild_keeps_its_place_only_once_the_cells_pass_the_first_row) {
    const grid_options bag{};
    const grid_options warehouse{.slot_frame = "slot_warehouse"};
    // The action counts as a cell. Five pieces in the bag make 5 + 1 = 6 cells, just one row, and
    // the place is lost; six make seven and it is kept. The warehouse has no action, so it needs a
    // seventh piece.
    for (const auto& [options, count, keeps] :
         {std::tuple{bag, 5, false}, {bag, 6, true}, {warehouse, 6, false}, {warehouse, 7, true}}) {
        // The earlier round's grid goes before make_grid replaces the reference. In the first
        // round there is none yet.
        if (grid) grid->dispose();
        // Two rows in view, so that the grid's three rows scroll.
        make_grid(options, 240, options.slot_frame == "slot");
        list(count);
        grid->set_offset(-60);
        // Makes sure the grid really took the offset. Had it been held at 0, the rounds that
        // expect 0 after the refill would pass without proving anything.
        ASSERT_EQ(grid->offset(), -60) << count;
        list(count, true);
        EXPECT_EQ(grid->offset(), keeps ? -60 : 0) << options.slot_frame << " " << count;
    }
}

TEST_F(grid_of_items, a_second_touch_on_the_selected_cell_equips_and_another_cell_takes_the_selection) {
    make_grid({});
    list(3);
    for (const int position : {0, 0, 2}) touch(position);
    // The second touch on piece 0 is missing here because it went to the other callback. Piece 2
    // was touched once, so it is selected and not equipped.
    EXPECT_EQ(grid->touched, (std::vector<const stat_obj_info*>{pieces[0], pieces[2]}));
    EXPECT_EQ(grid->equipped, (std::vector<const stat_obj_info*>{pieces[0]}));
    EXPECT_EQ(drive::grid_lookup::selected_item(*grid), pieces[2]);
    // A rebuild drops the selection.
    list(3, true);
    EXPECT_FALSE(drive::grid_lookup::selected_item(*grid));
}

// Leaving its row hides a cell's selection; the selected cell, scrolled back into view, shows it again.
TEST_F(grid_of_items, the_selected_cell_scrolled_away_and_back_shows_its_selection_again) {
    make_grid({});
    list(60);
    touch(0);
    ASSERT_TRUE(shows("inventory_select"));
    // Sixty pieces fill ten rows, which leaves room to scroll this far and carry the first row out
    // of view.
    grid->set_offset(-1200);
    run(1);
    EXPECT_FALSE(shows("inventory_select"));
    grid->set_offset(0);
    run(1);
    // The grid remembers the selected piece apart from the mark that shows it, which is why the
    // mark can go and come back without a new touch.
    EXPECT_EQ(drive::grid_lookup::selected_item(*grid), pieces[0]);
    EXPECT_TRUE(shows("inventory_select"));
}

TEST_F(grid_of_items, only_a_touch_on_the_picture_selects_and_not_one_on_the_cells_rim) {
    make_grid({});
    list(2);
    const engine::rect cell = drive::grid_lookup::get_cell(*grid, 0)->global_bounds();
    // Both points lie 2 inside the cell's bounds, one at the left edge and one at the bottom, so
    // they hit the cell but miss its picture.
    for (const engine::point rim : {engine::point{cell.x + 2, cell.center().y}, {cell.center().x, cell.bottom() - 2}}) {
        tap(rim.x, rim.y);
        EXPECT_FALSE(drive::grid_lookup::selected_item(*grid)) << rim.x << ", " << rim.y;
    }
    EXPECT_TRUE(grid->touched.empty());
    // A touch on the middle of the same cell must work, which shows that the taps before it failed
    // because of their place and not because the grid was deaf.
    touch(0);
    EXPECT_EQ(drive::grid_lookup::selected_item(*grid), pieces[0]);
    EXPECT_EQ(grid->touched, (std::vector<const stat_obj_info*>{pieces[0]}));
}

TEST_F(grid_of_items, the_grade_label_stands_in_the_cells_top_right_corner_and_the_lock_in_its_bottom_right) {
    make_grid({});
    // Piece 20 is of grade C.
    pieces = {logic::equipment::info::equipment_info_manager::getInstance().make_info(20)};
    // The piece is locked before it is listed, so its cell is filled from a piece that already
    // needs the lock mark. The list holds one piece already, so list(1) adds no other.
    pieces[0]->toggle_lock();
    list(1);
    const engine::rect cell = drive::grid_lookup::get_cell(*grid, 0)->global_bounds();
    const double ratio = enums::RESOLUTION_RATIO();
    std::optional<engine::rect> label, lock;
    for (const engine::shown_node& shown : screen->shown_nodes()) {
        // Shown nodes are measured in screen pixels and the cell in the game's own units, so each
        // box is divided by the resolution ratio before the two are compared.
        const engine::rect box{shown.box.x / ratio, shown.box.y / ratio, shown.box.width / ratio,
                               shown.box.height / ratio};
        // Nodes whose middle lies outside this cell are passed over, so a like-named picture
        // elsewhere on the screen cannot be taken for this cell's label or lock.
        if (!cell.contains(box.center())) continue;
        if (shown.description.name == "equipment/label/grade_c") label = box;
        if (shown.description.name == "equipment/lock") lock = box;
    }
    ASSERT_TRUE(label && lock);
    EXPECT_NEAR(label->right(), cell.right(), 0.5);
    EXPECT_NEAR(label->y, cell.y, 0.5);
    EXPECT_NEAR(lock->right(), cell.right(), 0.5);
    EXPECT_NEAR(lock->bottom(), cell.bottom(), 0.5);
}

// A piece's cell is built slot, picture, grade label, lock mark, selection: its picture is made with it, not at its
// first piece.
TEST_F(grid_of_items, a_piece_s_cell_is_built_from_its_slot_up_to_its_selection) {
    engine::ref<engine::texture_atlas> atlas;
    packbound::load_atlas(atlas_paths::of("popups/character_manage/character_manage"),
                          {screen, [&](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
    run(1);
    namespace contents = inventory::inven::equipment::list::contents;
    const engine::ref<contents::contents_normal> made =
        engine::make<contents::contents_normal>(atlas, engine::callback<>{}, std::string_view{"slot"});
    // Each part stands on the contents themselves, with nothing grouping them.
    std::vector<std::string> built;
    // The picture and the selection are told by their type, the other parts by the name they
    // describe themselves with. The order of the children is what is being checked.
    for (const auto& child : made->children()) {
        if (dynamic_cast<const equipment_pic*>(child.get()))
            built.push_back("picture");
        else if (dynamic_cast<const decoration*>(child.get()))
            built.push_back("selection");
        else
            built.push_back(child->describe().name);
    }
    // No piece has been given to these contents, so the grade_c label is the one they start out
    // with.
    EXPECT_EQ(built,
              (std::vector<std::string>{"slot", "picture", "equipment/label/grade_c", "equipment/lock", "selection"}));
}

TEST_F(grid_of_items, a_cube_for_another_pet_fades_as_a_whole_and_the_pet_s_own_stay_opaque) {
    engine::ref<engine::texture_atlas> atlas;
    packbound::load_atlas(atlas_paths::of("popups/character_manage/character_manage"),
                          {screen, [&](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
    run(1);
    // One cube made for a pet, one for another or for any pet.
    const auto& rows = logic::cube::data::local_data::getInstance().data();
    const auto own =
        std::find_if(rows.begin(), rows.end(), [](const auto& in_row) { return in_row.unit_index() >= 0; });
    ASSERT_NE(own, rows.end());
    const auto other = std::find_if(rows.begin(), rows.end(),
                                    [&](const auto& in_row) { return in_row.unit_index() != own->unit_index(); });
    ASSERT_NE(other, rows.end());
    auto& cubes = logic::cube::info::cube_info_manager::getInstance();
    // The other cube is added first, so the order expected in the grid, with the pet's own cube in
    // cell 0, is not the order of adding.
    for (const auto& row : {*other, *own}) cubes.add_item_using_data_index(row.index(), -1, 0, false, false);
    using cube_grid = pet_inventory::inven::equipment::cube_list::list;
    const auto cube_cells = game_manager::getInstance().vexel_root()->add_child(
        engine::make<cube_grid>(atlas, engine::rect{0, 0, 720, 400}, grid_options{}));
    cube_cells->set_unit_info(own->unit_index());
    const bool keep = false;
    ASSERT_TRUE(cube_cells->make(atlas, &keep));
    run(0.5);
    // The slot under the picture is drawn at the cell's own alpha; the pet's own cube comes first.
    const auto drawn_alpha = [](const engine::display_object* in_node) {
        // Multiplies the alphas from the cell up to the root, so a fade counts wherever on that
        // path it is set. A cell at 0.5 under opaque parents gives 0.5.
        double alpha = 1;
        for (; in_node; in_node = in_node->parent()) alpha *= in_node->alpha();
        return alpha;
    };
    EXPECT_DOUBLE_EQ(drawn_alpha(drive::grid_lookup::get_cell(*cube_cells, 0)), 1);
    EXPECT_DOUBLE_EQ(drawn_alpha(drive::grid_lookup::get_cell(*cube_cells, 1)), 0.5);
    // Another pet takes the dimming at once.
    cube_cells->set_unit_info(other->unit_index() == own->unit_index() ? -2 : other->unit_index());
    // The list is not made again after the pet changes, so the cubes keep their cells and only the
    // two alphas trade places.
    EXPECT_DOUBLE_EQ(drawn_alpha(drive::grid_lookup::get_cell(*cube_cells, 0)), 0.5);
    EXPECT_DOUBLE_EQ(drawn_alpha(drive::grid_lookup::get_cell(*cube_cells, 1)), 1);
}

// A pet's bag stands bare until its part has it build the rings' grid and then the cubes' over it.
TEST_F(grid_of_items, a_pets_bag_builds_its_grids_when_its_part_asks) {
    make_grid({});
    engine::ref<engine::texture_atlas> atlas;
    packbound::load_atlas(atlas_paths::of("popups/character_manage/character_manage"),
                          {screen, [&](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
    run(1);
    auto bag = game_manager::getInstance().vexel_root()->add_child(engine::make<pet_equipment>(atlas));
    EXPECT_EQ(drive::grid_lookup::shown_grid(*bag), nullptr);
    EXPECT_EQ(bag->current_list_type(), -1);
    // Whose slot a second touch fills is the rings' grid's answer: none before it is built.
    EXPECT_FALSE(bag->set_unit_info(1, 2, 2));
    // Each builder answers true the first time and false when its grid already stands, so a
    // repeated request can be told from the first.
    EXPECT_TRUE(bag->init_list());
    EXPECT_FALSE(bag->init_list());
    EXPECT_EQ(bag->current_list_type(), pet_equipment::LIST_TYPE_EQUIPMENT);
    // The rings' grid is the shown one at this point, so its place among the children is noted
    // now; once the tab changes, the lookup returns the cubes' grid instead.
    const int rings_at = bag->child_index(drive::grid_lookup::shown_grid(*bag));
    EXPECT_TRUE(bag->init_cube_list());
    EXPECT_FALSE(bag->init_cube_list());
    EXPECT_TRUE(bag->set_unit_info(1, 2, 2));
    bag->show();
    bag->reset_tab(pet_inventory::tab::tab_list::TAB_CUBE);
    EXPECT_EQ(bag->current_list_type(), pet_equipment::LIST_TYPE_CUBE);
    EXPECT_GT(bag->child_index(drive::grid_lookup::shown_grid(*bag)), rings_at);
    // The cubes' grid is handed the pet alone.
    const auto* const cubes =
        static_cast<const pet_inventory::inven::equipment::cube_list::list*>(drive::grid_lookup::shown_grid(*bag));
    // The call above passed 1, 2, 2, and the cubes' grid must hold the 2 and not the leading 1.
    // Reading the shown grid as the cube list relies on the cube tab being up.
    EXPECT_EQ(cubes->unit_index(), 2);
}

// The hero's bag and then the duel loadout's bag put a twice-touched piece into the loadout of the set they were told
// of, in the slot of the piece's own type.
TEST_F(grid_of_items, a_second_touch_fills_the_loadout_the_grid_was_told_of) {
    const engine::ref<engine::texture_atlas> atlas = loaded_atlas("popups/character_manage/character_manage");
    auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
    // This local name hides the fixture's list of pieces. Here it is the manager that knows what
    // is worn.
    const auto& pieces = logic::equipment::equipment_manager::getInstance();
    logic::dress::full_set::full_set_info_manager::getInstance().add_item(0);
    // Adding returns an inventory index, which is looked up again to get the piece the bag itself
    // holds; the checks for wearing compare that very object.
    equipment_info* const piece =
        bag.get_item_using_inventory_index(bag.add_item_using_data_index(1, -1, 0, true, false));
    ASSERT_TRUE(piece && piece->base_data());
    // Worn by the hero, the piece stays listed in the duel's bag.
    for (const bool is_duel : {false, true}) {
        engine::ref<inventory::inven::inven_abstract> panel;
        if (is_duel)
            panel = engine::make<character_manage_pvp::inventory::inven::equipment::equipment>(atlas, 0);
        else
            panel = engine::make<inventory::inven::equipment::equipment>(atlas, 0);
        game_manager::getInstance().vexel_root()->add_child(panel);
        run(0.1);
        panel->init_list();
        panel->show();
        ASSERT_TRUE(panel->set_unit_info(0, 0, logic::equipment::equipment_kind::NONE));
        // Opens the tab of the piece's own type, which brings the piece into the grid, where the
        // test expects it in cell 0.
        panel->reset_tab(piece->base_data()->type());
        run(0.5);
        const item_grid* const shown = drive::grid_lookup::shown_grid(*panel);
        ASSERT_NE(shown, nullptr);
        tap_middle(*drive::grid_lookup::get_cell(*shown, 0));
        run(0.5);
        // One touch only selects. Each round asks its own loadout, so the hero wearing the piece
        // does not count for the duel.
        EXPECT_FALSE(is_duel ? pieces.is_equipped_using_info_pvp(piece) : pieces.is_equipped_using_info(piece));
        // The cell is looked up anew for the second touch, since the first one refreshes the
        // cells.
        tap_middle(*drive::grid_lookup::get_cell(*shown, 0));
        run(0.5);
        EXPECT_TRUE(is_duel ? pieces.is_equipped_using_info_pvp(piece) : pieces.is_equipped_using_info(piece))
            << is_duel;
        panel->remove_from_parent(true);
    }
}

// A bag panel's grid scrolls while the panel listens, and not once it is hidden, even where it still stands drawn.
TEST_F(grid_of_items, a_bag_panel_scrolls_only_while_it_listens) {
    engine::ref<engine::texture_atlas> atlas;
    packbound::load_atlas(atlas_paths::of("popups/character_manage/character_manage"),
                          {screen, [&](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
    run(1);
    auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
    for (int at = 0; at < 40; ++at) bag.add_item(bag.make_info(1).get(), -1, 0, false, false);
    auto panel = game_manager::getInstance().vexel_root()->add_child(
        engine::make<inventory::inven::equipment::equipment>(atlas, 0));
    run(0.1);
    panel->init_list();
    panel->show();
    panel->reset_tab(0);
    run(0.5);
    const item_grid* const shown = drive::grid_lookup::shown_grid(*panel);
    ASSERT_NE(shown, nullptr);
    // Position 6 is the first cell of the second row. It is looked up at each call, so the value
    // follows the grid as it scrolls.
    const auto row_y = [&] { return drive::grid_lookup::get_cell(*shown, 6)->global_bounds().y; };
    const engine::rect start = drive::grid_lookup::get_cell(*shown, 6)->global_bounds();
    // The starting point is fixed before any scrolling, so both drags make the same movement at
    // the same place.
    const engine::point from{start.x + start.width / 2, start.y + start.height / 2};
    const auto drag_up = [&] {
        drag(from, {from.x, from.y - 150}, 1);
        run(3);
    };

    // Hiding stops the panel from listening, and making it visible again brings back only the
    // drawing. The drag then falls on a grid that can be seen but must not move.
    panel->hide();
    panel->set_visible(true);
    const double y = row_y();
    drag_up();
    EXPECT_EQ(row_y(), y);

    // The same drag has to move the row up once the panel listens again, which proves that the
    // first drag would have scrolled a listening grid.
    panel->show();
    drag_up();
    EXPECT_LT(row_y(), y);
}

} // namespace
} // namespace packbound::contents::character_manage
