#include "game/contents/blacksmith/forge_grid.h"
#include "game/contents/blacksmith_disassemble/blacksmith_disassemble.h"
#include "game/contents/blacksmith_disassemble/equipment/list/list.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <functional>

#include "game/contents/blacksmith/equipment_picker.h"
#include "game/logic/lang/lang_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/forge_probe.h"

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_manager.h"
#include "tests/support/forge_probe.h"
#include "tests/support/game_test.h"

namespace packbound::contents::blacksmith {
namespace {

using many_grid_base = blacksmith_disassemble::equipment::list::list;
using disassemble_screen = blacksmith_disassemble::blacksmith_disassemble;
using forge_cell::cells::contents_select;

// The grids list what a test hands them in place of the bag's offer.
class many_grid : public many_grid_base {
public:
    explicit many_grid(const engine::texture_atlas* in_atlas) : many_grid_base(nullptr), atlas_of_test_(in_atlas) {}
    void make(const std::vector<equipment_info*>& in_pieces) { list_pieces(atlas_of_test_, in_pieces); }
    const engine::display_object* get_cell(int in_position) const { return forge_probe::get_cell(*this, in_position); }

private:
    const engine::texture_atlas* atlas_of_test_;
};

template <class Fields> class one_grid_of : public picker_list<Fields, picker_item_of<Fields>> {
public:
    explicit one_grid_of(const engine::rect& in_viewport = {0, 0, 593, 345}, engine::container* in_panel = nullptr)
        : picker_list<Fields, picker_item_of<Fields>>(in_viewport, in_panel) {}
    void make(const std::vector<equipment_info*>& in_pieces, equipment_info* in_current = nullptr) {
        if (!atlas_of_test) {
            this->reset();
            return;
        }
        const auto gather = [this, &in_pieces, in_current] {
            this->select_item_.reset();
            if constexpr (Fields::GOES_BACK) this->select_ok_item_.reset();
            this->current_slot_equipment_info_ = in_current;
            return in_pieces;
        };
        make_forge_cells(*this, atlas_of_test, gather, {}, [this] { forge_cells_made(*this); });
    }
    const engine::display_object* get_cell(int in_position) const { return forge_probe::get_cell(*this, in_position); }

    const engine::texture_atlas* atlas_of_test = nullptr;
};
using one_grid = one_grid_of<one_way_grid_fields>;
using back_grid = one_grid_of<going_back_grid_fields>;

// A picker whose grid goes back, listing what the test hands it, under the reinforcement's picture and rules.
struct test_picker_fields {
    static constexpr engine::rect LIST_AREA{38, 131, 593, 345};

    engine::ref<engine::texture_atlas> atlas_;
    engine::ref<engine::image> img_bg_;
    engine::ref<engine::sprite> desc_;
    engine::ref<back_grid> list_obj_;
};

class test_picker : public equipment_picker_of<test_picker_fields> {
public:
    explicit test_picker(engine::texture_atlas* in_atlas) : equipment_picker_of(in_atlas) {
        img_bg_ = ui_util::init_img(this, atlas_, "inventory_bg", 0, 0, -1, true);
    }
    bool refresh(const std::vector<equipment_info*>& in_pieces) {
        if (!list_obj_) return false;
        list_obj_->atlas_of_test = atlas_.get();
        list_obj_->make(in_pieces);
        return true;
    }
    /// The rules over the grid, a line every `in_line_pitch`, as each workshop's picker writes its own.
    void set_desc(const std::vector<std::string>& in_desc, double in_line_pitch) {
        desc_ = add_child(engine::make<engine::sprite>());
        desc_->set_position(29, 19);
        for (int line = 0; line < std::ssize(in_desc); ++line)
            contents::blacksmith::add_desc_line(desc_, line * in_line_pitch, in_desc[line]);
    }
};

class forge_grid_cells : public game_test {
protected:
    void load(const char* in_atlas) {
        packbound::load_atlas(atlas_paths::of(in_atlas),
                              {screen, [&](engine::texture_atlas* in_loaded) { atlas = in_loaded; }});
        run(1);
    }

    void make_many() {
        load("popups/blacksmith_disassemble/blacksmith_disassemble");
        many = game_manager::getInstance().vexel_root()->add_child(engine::make<many_grid>(atlas.get()));
        grid = many;
        game_manager::getInstance().add_event_listener(
            disassemble_screen::EVENT_BLACKSMITH_DISASSEMBLE_SELECT, screen,
            [this](bool in_is_select, equipment_info* in_piece) { told.emplace_back(in_piece, in_is_select); });
    }

    void make_one(bool in_goes_back = false,
                  const char* in_atlas = "popups/blacksmith_disassemble/blacksmith_disassemble") {
        load(in_atlas);
        // A grid of one choice tells by its own event.
        const auto tell = [this](equipment_info* in_piece) { told.emplace_back(in_piece, true); };
        if (in_goes_back) {
            back = game_manager::getInstance().vexel_root()->add_child(engine::make<back_grid>());
            back->atlas_of_test = atlas.get();
            back->add_event_listener(back_grid::EVENT_SELECT, screen, tell);
            grid = back;
        } else {
            one = game_manager::getInstance().vexel_root()->add_child(engine::make<one_grid>());
            one->atlas_of_test = atlas.get();
            one->add_event_listener(one_grid::EVENT_SELECT, screen, tell);
            grid = one;
        }
    }

    void list(int in_count) {
        while (std::ssize(pieces) < in_count)
            pieces.push_back(logic::equipment::info::equipment_info_manager::getInstance().make_info(1));
        const std::vector<equipment_info*> listed{pieces.begin(), pieces.begin() + in_count};
        many ? many->make(listed) : one ? one->make(listed) : back->make(listed);
        // The pictures wait their turn in the loading queue.
        run(0.5);
    }

    std::string cells(int in_count) const {
        return many  ? cell_letters(*many, in_count)
               : one ? cell_letters(*one, in_count)
                     : cell_letters(*back, in_count);
    }
    const engine::display_object* cell_at(int in_position) const {
        return many ? many->get_cell(in_position) : one ? one->get_cell(in_position) : back->get_cell(in_position);
    }

    // A touch, and the time for what it sets going.
    void touch(int in_position) {
        tap_middle(*cell_at(in_position));
        run(0.5);
    }

    engine::ref<engine::texture_atlas> atlas;
    engine::ref<forge_grid> grid;
    engine::ref<many_grid> many;
    engine::ref<one_grid> one;
    engine::ref<back_grid> back;
    std::vector<engine::ref<equipment_info>> pieces;
    std::vector<std::pair<equipment_info*, bool>> told;
};

TEST_F(forge_grid_cells, the_button_is_always_fifth_and_three_rows_are_filled) {
    make_many();
    for (const auto& [count, expected] : {std::pair{0, "----------------------"},
                                          {3, "iii-------------------"},
                                          {4, "iiii------------------"},
                                          {14, "iiii-iiiiiiiiii-------"},
                                          {20, "iiii-iiiiiiiiiiiiiii--"}}) {
        list(count);
        EXPECT_EQ(cells(22), expected) << count;
        EXPECT_TRUE(shows("btn_all")) << count;
    }
    // Three rows fill the viewport, 345 high from 118 down the panel; the fourth lies below it until the grid
    // scrolls.
    constexpr double VIEWPORT_BOTTOM = 118 + 345;
    list(20);
    EXPECT_LE(cell_at(14)->global_bounds().bottom(), VIEWPORT_BOTTOM);
    EXPECT_GE(cell_at(15)->global_bounds().y, VIEWPORT_BOTTOM);
    // Four rows of cell views serve every row: scrolled to the end, the fifth row holds the one last piece, in the
    // view that the first cell has handed on.
    grid->scroll_to(20);
    run(0.5);
    EXPECT_EQ(cells(22).substr(0, 1) + cells(22).substr(5), "-iiiiiiiiiiiiiiii-");
}

TEST_F(forge_grid_cells, many_are_marked_on_their_cells_and_all_in_the_grids_order) {
    make_many();
    list(6);
    for (const int position : {2, 0, 2}) touch(position);
    EXPECT_EQ(forge_probe::selected(*many), (std::vector<equipment_info*>{pieces[0].get()}));
    // Place 4 is the button's, so the sixth piece stands at place 6.
    touch(6);
    EXPECT_EQ(forge_probe::selected(*many), (std::vector<equipment_info*>{pieces[0].get(), pieces[5].get()}));
    // The mark is the cell's: a rebuild leaves it on the cell at the same place, whatever piece that cell now holds.
    std::vector<equipment_info*> reordered;
    for (const auto& piece : pieces) reordered.push_back(piece.get());
    std::swap(reordered[0], reordered[1]);
    many->make(reordered);
    EXPECT_EQ(forge_probe::selected(*many), (std::vector<equipment_info*>{pieces[1].get(), pieces[5].get()}));
    ASSERT_EQ(told.size(), 4u);
    EXPECT_FALSE(told[2].second);
    EXPECT_TRUE(shows("slot_on"));
    ASSERT_TRUE(many->set_all(true));
    EXPECT_EQ(forge_probe::selected(*many), reordered);
    ASSERT_TRUE(many->set_all(false));
    EXPECT_FALSE(shows("slot_on"));
}

TEST_F(forge_grid_cells, the_select_all_toggle_is_its_cells_mark_and_outlives_marking_and_rebuilding) {
    make_many();
    EXPECT_FALSE(many->set_all_btn(true)) << "no cells yet";
    std::vector<bool> toggles;
    game_manager::getInstance().add_event_listener(disassemble_screen::EVENT_BLACKSMITH_DISASSEMBLE_SELECT_ALL, screen,
                                                   [&toggles](bool in_is_all) { toggles.push_back(in_is_all); });
    list(3);
    ASSERT_TRUE(press("btn_all"));
    run(0.1);
    EXPECT_EQ(toggles, std::vector<bool>{true});
    // Marking the pieces and a rebuild leave the toggle as its taps set it.
    ASSERT_TRUE(many->set_all(false));
    list(3);
    EXPECT_TRUE(forge_probe::is_select_all(*many));
    ASSERT_TRUE(press("btn_all"));
    run(0.1);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
}

TEST_F(forge_grid_cells, a_single_choice_touched_again_tells_nothing) {
    make_one();
    list(3);
    for (const int position : {0, 0, 1}) touch(position);
    EXPECT_EQ(forge_probe::select_item_info(*one), pieces[1].get());
    EXPECT_EQ(told.size(), 2u);
}

// Marking or highlighting changes the touched cells' slots only: every picture in view stays as it stands.
TEST_F(forge_grid_cells, a_mark_or_a_highlight_leaves_the_pictures_standing) {
    for (const bool is_many : {false, true}) {
        SCOPED_TRACE(is_many ? "many" : "one");
        if (grid) grid->dispose();
        many.reset();
        one.reset();
        back.reset();
        told.clear();
        is_many ? make_many() : make_one(true);
        list(3);
        const auto pictures = [this] {
            return std::ranges::count_if(screen->shown_nodes(), [](const engine::shown_node& in_node) {
                return in_node.description.name.find("overview_img/equipment/") != std::string::npos;
            });
        };
        const auto before = pictures();
        ASSERT_GE(before, 3);
        for (const int position : {1, 2}) {
            tap_middle(*cell_at(position));
            EXPECT_EQ(pictures(), before);
        }
        EXPECT_EQ(told.size(), 2u);
        EXPECT_TRUE(is_many ? many->set_all(true) : back->unselect());
        EXPECT_EQ(pictures(), before);
        if (is_many) EXPECT_EQ(forge_probe::selected(*many).size(), 3u);
    }
}

TEST_F(forge_grid_cells, a_single_choice_is_handed_over_by_the_grid_a_locked_one_once_confirmed) {
    make_one();
    list(2);
    std::vector<equipment_info*> handed;
    one->add_event_listener(one_grid::EVENT_SELECT_OK, screen,
                            [&handed](equipment_info* in_piece) { handed.push_back(in_piece); });
    // Nothing highlighted: a grid that goes back says so with none, another does nothing.
    EXPECT_FALSE(one->select_ok(contents_select::TYPE_OK));
    EXPECT_TRUE(handed.empty());
    back_grid going_back;
    going_back.add_event_listener(back_grid::EVENT_SELECT_OK, screen,
                                  [&handed](equipment_info* in_piece) { handed.push_back(in_piece); });
    EXPECT_TRUE(going_back.select_ok(contents_select::TYPE_OK));
    EXPECT_EQ(handed, std::vector<equipment_info*>{nullptr});
    handed.clear();
    touch(0);
    EXPECT_TRUE(one->select_ok(contents_select::TYPE_OK));
    EXPECT_EQ(handed, std::vector<equipment_info*>{pieces[0].get()});
    // A locked piece waits for the question's answer in the OK state, not in the back state.
    handed.clear();
    pieces[0]->toggle_lock();
    EXPECT_TRUE(one->select_ok(contents_select::TYPE_OK));
    run(1);
    EXPECT_TRUE(handed.empty());
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
    EXPECT_TRUE(one->select_ok(contents_select::TYPE_PREV));
    EXPECT_EQ(handed, std::vector<equipment_info*>{pieces[0].get()});
    EXPECT_TRUE(one->unselect());
    EXPECT_FALSE(one->unselect());
}

TEST_F(forge_grid_cells, a_grid_that_goes_back_leads_with_the_slots_piece_and_sets_its_button_before_telling) {
    make_one(true);
    list(3);
    std::vector<int> states;
    back->add_event_listener(back_grid::EVENT_SELECT, screen,
                             [&](equipment_info*) { states.push_back(forge_probe::action_type(*back)); });
    back->make({pieces[0].get(), pieces[1].get(), pieces[2].get()}, pieces[0].get());
    run(0.5);
    // The slot's own piece is highlighted during the build, the button offering the way back.
    EXPECT_EQ(forge_probe::select_item_info(*back), pieces[0].get());
    EXPECT_EQ(states, std::vector<int>{contents_select::TYPE_PREV});
    touch(2);
    touch(0);
    EXPECT_EQ(states,
              (std::vector<int>{contents_select::TYPE_PREV, contents_select::TYPE_OK, contents_select::TYPE_PREV}));
    // Without the slot's piece leading, the grid starts unhighlighted in its back state.
    back->make({pieces[1].get(), pieces[0].get()}, pieces[0].get());
    EXPECT_EQ(forge_probe::select_item_info(*back), nullptr);
    EXPECT_EQ(forge_probe::action_type(*back), contents_select::TYPE_PREV);
}

TEST_F(forge_grid_cells, the_button_takes_its_state_while_its_row_is_scrolled_away) {
    make_one(true);
    list(24);
    std::vector<equipment_info*> offer;
    for (const auto& piece : pieces) offer.push_back(piece.get());
    back->make(offer, pieces[0].get());
    run(0.5);
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_REINFORCEMENT_PREV)));
    // The first row leaves its view; another piece is chosen down there, and the button shows its OK state on coming
    // back.
    grid->set_offset(-230);
    run(0.5);
    ASSERT_EQ(back->shown_row(4), nullptr);
    EXPECT_TRUE(back->select(static_cast<forge_cell::item*>(back->row_at(24))));
    EXPECT_EQ(forge_probe::select_item_info(*back), pieces[23].get());
    EXPECT_EQ(forge_probe::action_type(*back), contents_select::TYPE_OK);
    grid->set_offset(0);
    run(0.5);
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_REINFORCEMENT_SELECT_OK)));
    EXPECT_FALSE(shows(lang_text(lang_enum::TXT_REINFORCEMENT_PREV)));
}

TEST_F(forge_grid_cells, a_picker_built_again_starts_at_the_top_with_nothing_highlighted) {
    make_one();
    list(24);
    grid->set_offset(-230);
    run(0.5);
    ASSERT_TRUE(one->select(static_cast<forge_cell::item*>(one->row_at(24))));
    // A reset alone goes back to the top and forgets the highlight.
    one->reset();
    EXPECT_EQ(grid->offset(), 0);
    EXPECT_EQ(forge_probe::select_item_info(*one), nullptr);
    // A new build from there lists from the top and highlights nothing until a piece is touched.
    grid->set_offset(-230);
    list(18);
    EXPECT_EQ(grid->offset(), 0);
    EXPECT_EQ(forge_probe::select_item_info(*one), nullptr);
    EXPECT_NE(one->shown_row(0), nullptr);
    // A clear forgets the highlight, then the list lets every row go; the grid is then freed with nothing left over.
    ASSERT_TRUE(one->select(static_cast<forge_cell::item*>(one->row_at(0))));
    one->clear();
    EXPECT_EQ(forge_probe::select_item_info(*one), nullptr);
    EXPECT_EQ(one->row_at(0), nullptr);
    one->dispose();
    run(0.1);
}

TEST_F(forge_grid_cells, only_a_touch_that_ends_on_the_picture_chooses_in_either_grid) {
    for (const bool is_many : {false, true}) {
        SCOPED_TRACE(is_many ? "marks many" : "one choice");
        is_many ? make_many() : make_one();
        list(2);
        const engine::rect cell = cell_at(1)->global_bounds();
        const double middle_y = cell.center().y;
        // The picture stands 90 wide in the middle of the cell: a touch that slides off it onto the rim, and taps
        // on the rim around it.
        drag(cell.center(), {cell.center().x, cell.y + cell.height - 2}, 0.2);
        run(1);
        for (const engine::point rim : {engine::point{cell.x + 3, middle_y}, {cell.center().x, cell.y + 3}}) {
            tap(rim.x, rim.y);
            run(0.1);
        }
        EXPECT_TRUE(told.empty());
        touch(1);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told.front().first, pieces[1].get());
        if (!is_many) EXPECT_EQ(forge_probe::select_item_info(*one), pieces[1].get());
        grid->remove_from_parent();
        one = nullptr;
        back = nullptr;
        many = nullptr;
        told.clear();
    }
}

TEST_F(forge_grid_cells, a_pickers_grade_label_lies_under_its_picture_and_a_disassembly_cells_over_it) {
    // Piece 20 is of grade C.
    pieces.push_back(logic::equipment::info::equipment_info_manager::getInstance().make_info(20));
    pieces.back()->toggle_lock();
    for (const bool is_many : {false, true}) {
        SCOPED_TRACE(is_many ? "disassembly" : "picker");
        is_many ? make_many() : make_one(false, "popups/blacksmith_reinforcement/blacksmith_reinforcement");
        list(1);
        std::vector<std::string> names;
        const engine::rect cell = cell_at(0)->global_bounds();
        for (const engine::shown_node& shown : screen->shown_nodes()) {
            const engine::point middle = shown.box.center();
            const double ratio = enums::RESOLUTION_RATIO();
            if (cell.contains({middle.x / ratio, middle.y / ratio})) names.push_back(shown.description.name);
        }
        const auto at = [&](auto in_is) { return std::find_if(names.begin(), names.end(), in_is) - names.begin(); };
        const auto slot = at([](const std::string& in_name) { return in_name == "slot"; });
        const auto label = at([](const std::string& in_name) { return in_name == "equipment/label/grade_c"; });
        const auto picture =
            at([](const std::string& in_name) { return in_name.find("/equipment/") != std::string::npos; });
        const auto lock = at([](const std::string& in_name) { return in_name == "equipment/lock"; });
        ASSERT_LT(label, std::ssize(names));
        ASSERT_LT(picture, std::ssize(names));
        EXPECT_LT(slot, std::min(label, picture));
        if (is_many) {
            // No locked piece is broken down, so its cells have no lock mark.
            EXPECT_LT(picture, label);
            EXPECT_EQ(lock, std::ssize(names));
        } else {
            EXPECT_LT(label, picture);
            EXPECT_LT(picture, lock);
            EXPECT_LT(lock, std::ssize(names));
        }
        grid->remove_from_parent();
        one = nullptr;
        back = nullptr;
        many = nullptr;
    }
}

TEST_F(forge_grid_cells, a_picker_offers_the_way_back_until_another_piece_is_touched) {
    packbound::load_atlas(atlas_paths::of("popups/blacksmith_reinforcement/blacksmith_reinforcement"),
                          {screen, [&](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
    run(1);
    auto* picker = game_manager::getInstance().vexel_root()->add_child(engine::make<test_picker>(atlas));
    equipment_info* chosen = nullptr;
    picker->add_event_listener(back_grid::EVENT_SELECT_OK,
                               {screen, [&](equipment_info* in_piece) { chosen = in_piece; }});
    for (int count = 0; count < 2; ++count)
        pieces.push_back(logic::equipment::info::equipment_info_manager::getInstance().make_info(1));
    picker->set_desc({"First rule", "Second rule"}, 34);
    // The grid is built once its screen is complete; before that nothing is listed.
    EXPECT_FALSE(picker->refresh({pieces[0].get(), pieces[1].get()}));
    EXPECT_TRUE(picker->init_list());
    EXPECT_FALSE(picker->init_list());
    EXPECT_TRUE(picker->refresh({pieces[0].get(), pieces[1].get()}));
    run(0.1);
    EXPECT_TRUE(shows("Second rule"));
    EXPECT_FALSE(shows("empty"));
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_REINFORCEMENT_PREV)));
    // The caption sits in the middle of its box, under the mark on the button.
    const std::function<const engine::text_field*(const engine::display_object&)> caption =
        [&](const engine::display_object& in_node) -> const engine::text_field* {
        if (const auto* text = dynamic_cast<const engine::text_field*>(&in_node))
            return text->text() == lang_text(lang_enum::TXT_REINFORCEMENT_PREV) ? text : nullptr;
        if (const auto* group = dynamic_cast<const engine::container*>(&in_node))
            for (const auto& child : group->children())
                if (const engine::text_field* found = caption(*child)) return found;
        return nullptr;
    };
    const engine::text_field* const shown_caption = caption(*picker);
    ASSERT_NE(shown_caption, nullptr);
    EXPECT_EQ(shown_caption->format().valign, text_align_enum::CENTER);
    const engine::point cell = forge_probe::get_cell(*picker, 1)->global_bounds().center();
    tap(cell.x, cell.y);
    run(0.1);
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_REINFORCEMENT_SELECT_OK)));
    ASSERT_TRUE(press("btn_select"));
    EXPECT_EQ(chosen, pieces[1].get());
}

} // namespace
} // namespace packbound::contents::blacksmith
