#include "engine/vexel/button.h"
#include "engine/vexel/gauge.h"
#include "engine/vexel/image.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/image/image_manager.h"
#include "game/conf.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info_manager.h"
#include "game/logic/unit_level/unit_level_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/sound/sound_manager.h"
#include "game/ui/popup/args/level_up_arg.h"
#include "game/ui/popup/args/rebirth_piece_use_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/level_up/rebirth_piece/rebirth_piece.h"
#include "game/ui/popups/level_up/unit_rows.h"
#include "game/ui/user_pic/user_pic.h"
#include "tests/support/journey_test.h"
#include "tests/support/screen_points.h"
#include "tests/support/sound_probe.h"
#include "tools/drive/popup_lookup.h"

#include <algorithm>
#include <cstdlib>

namespace packbound {
namespace {

using logic::rebirth_piece::rebirth_piece_info_manager;

auto& hero_set() { return *logic::dress::full_set::full_set_manager::getInstance().current_full_set_info(); }
auto& pets() { return obj::pet_info_manager::getInstance(); }
int piece_count() { return static_cast<int>(rebirth_piece_info_manager::getInstance().item_vec().size()); }

/// The first list shown under `in_node`: a popup's list, or the shown tab's.
list_view_base* shown_list(const engine::display_object* in_node) {
    if (!in_node || !in_node->visible()) return nullptr;
    if (auto* const found = dynamic_cast<list_view_base*>(const_cast<engine::display_object*>(in_node))) return found;
    if (const auto* const holder = dynamic_cast<const engine::container*>(in_node))
        for (const auto& child : holder->children())
            if (list_view_base* const found = shown_list(child.get())) return found;
    return nullptr;
}

/// The units' pictures under `in_node` that show a loaded picture.
int shown_pictures(const engine::display_object* in_node) {
    const auto* const holder = dynamic_cast<const engine::container*>(in_node);
    if (!holder) return 0;
    int shown = 0;
    const bool is_pic = dynamic_cast<const user_pic*>(in_node) != nullptr;
    for (const auto& child : holder->children()) {
        if (is_pic && dynamic_cast<const engine::image*>(child.get()) && child->visible()) ++shown;
        if (!is_pic) shown += shown_pictures(child.get());
    }
    return shown;
}

class level_up_screens : public journey_test {
protected:
    void restart() {
        game->restart();
        ASSERT_TRUE(game->log_in());
        game->run(1);
    }
    void confirm() {
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
        game->run(0.5);
    }
    /// The shown texts that end in `in_end`, from the top.
    std::vector<engine::shown_node> texts_ending(std::string_view in_end) const {
        std::vector<engine::shown_node> found;
        for (const auto& node : game->nodes())
            if (node.description.text.ends_with(in_end)) found.push_back(node);
        return found;
    }
    /// Taps the highest of the shown texts that read `in_text`, or the one `in_below` beneath it: a row's button.
    void press_top(const std::string& in_text, size_t in_below = 0) { press_top_node(in_text, in_below, false); }
    /// The same for the use buttons of the use screen's rows, which show the piece and no caption.
    void press_use(size_t in_below = 0) { press_top_node(USE_FACE, in_below, true); }
    size_t use_buttons() const {
        const auto nodes = game->nodes();
        return std::count_if(nodes.begin(), nodes.end(),
                             [](const auto& in_node) { return in_node.description.name == USE_FACE; });
    }
    static constexpr const char* USE_FACE = "btn_buy";

    /// Half-way up a row's flash the screen's list redraws the rows it shows, as it does when a fast fling ends; the
    /// flash runs on and ends in its notice for the hero.
    void expect_flash_outlasts_a_redraw(auto in_popup, auto in_notice_id) {
        list_view_base* const units = shown_list(drive::popup_lookup::get_popup(in_popup));
        ASSERT_NE(units, nullptr);
        units->refresh();
        game->run(1);
        const std::string notice =
            lang_text(in_notice_id, ui::popups::level_up::unit_name(ui::popups::level_up::unit_ref::hero()));
        EXPECT_TRUE(shows(notice)) << "the notice at the flash's turn";
    }

private:
    void press_top_node(const std::string& in_key, size_t in_below, bool in_by_name) {
        std::vector<engine::rect> boxes;
        for (const auto& node : game->nodes())
            if ((in_by_name ? node.description.name : node.description.text) == in_key) boxes.push_back(node.box);
        std::stable_sort(boxes.begin(), boxes.end(),
                         [](const auto& in_a, const auto& in_b) { return in_a.y < in_b.y; });
        ASSERT_GT(boxes.size(), in_below) << in_key;
        game->tap(boxes[in_below].center());
        game->run(0.5);
    }

protected:
    void press_first(std::string_view in_end) {
        const auto found = texts_ending(in_end);
        ASSERT_FALSE(found.empty()) << in_end;
        game->tap(found.front().box.center());
        game->run(0.5);
    }
};

// Each tab makes its list where it stands in the centred panel: the list scrolls where it is seen, on every height,
// whichever tab showed first.
TEST_F(level_up_screens, every_tab_scrolls_its_list_where_it_is_seen) {
    for (const int height : {1024, 1707}) {
        start({.profile = "late", .device = {.screen_height = height}});
        ASSERT_TRUE(open_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
        for (const char* const tab : {"menu/rebirth_piece_reset", "menu/rebirth_piece", "menu/level_up"}) {
            SCOPED_TRACE(std::string(tab) + " at " + std::to_string(height));
            ASSERT_TRUE(press(tab));
            game->run(1);
            list_view_base* const view =
                shown_list(drive::popup_lookup::get_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
            ASSERT_NE(view, nullptr);
            // Near the list's foot, which a touch box measured anywhere else would miss, and clear of the rows'
            // pictures and buttons.
            const engine::point inside = from_corner_on_screen(*view, 300, 560);
            game->drag(inside, {inside.x, inside.y - 120}, 0.5);
            EXPECT_LT(view->offset(), -50);
            EXPECT_FALSE(game->state().shows(popup_enums::POPUP_REBIRTH_PIECE_USE) ||
                         game->state().shows(popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE))
                << "no row opened";
            game->run(2);
        }
        game.reset();
    }
}

// The piece use and compose popups make their lists where they stand in their centred panels: each scrolls where it
// is seen, on every height.
TEST_F(level_up_screens, the_use_and_compose_lists_scroll_where_they_are_seen) {
    for (const int height : {1024, 1707}) {
        start({.profile = "late", .device = {.screen_height = height}});
        // Enough pieces for the compose grid to run past its foot.
        for (int added = 0; added < 12; ++added) {
            const auto piece = engine::make<logic::rebirth_piece::rebirth_piece_info>(
                -1, logic::rebirth_piece::rebirth_piece_enum::TYPE_ATK, 1);
            piece->push_stat(obj::stat_enum::INDEX_ATTACK, 2);
            rebirth_piece_info_manager::getInstance().add(piece);
        }
        for (const int id :
             {popup_enums::POPUP_REBIRTH_PIECE_USE.value, popup_enums::POPUP_REBIRTH_PIECE_COMPOSE.value}) {
            SCOPED_TRACE(std::to_string(id) + " at " + std::to_string(height));
            ASSERT_TRUE(open_popup(id));
            game->run(1);
            list_view_base* const view = shown_list(drive::popup_lookup::get_popup(id));
            ASSERT_NE(view, nullptr);
            const engine::point inside = from_corner_on_screen(*view, 290, 300);
            game->drag(inside, {inside.x, inside.y - 120}, 0.5);
            EXPECT_LT(view->offset(), -50);
            game->close(id);
            game->run(1);
        }
        game.reset();
    }
}

TEST_F(level_up_screens, the_pieces_confirm_opens_the_pieces_tab_and_the_screen_brings_no_currency_bar) {
    start({.profile = "late"});
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    game->run(1);
    ASSERT_FALSE(game->state().shows(popup_enums::POPUP_STAT));
    popup_manager::getInstance().show(popup_enums::POPUP_LEVELUP_CHARACTER, {level_up_arg::TAB_REBIRTH_PIECE});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    EXPECT_TRUE(shows(lang_text(lang_enum::REBIRTH_PIECE_DESC)));
    EXPECT_FALSE(shows(lang_text(lang_enum::LEVELUP_DESC)));
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_STAT));
}

TEST_F(level_up_screens, the_selected_tab_draws_its_mark_over_its_caption) {
    start({.profile = "late"});
    popup_manager::getInstance().show(popup_enums::POPUP_LEVELUP_CHARACTER);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    // The hub's own button may share the tab's caption, so the caption is looked for after the tab's picture.
    const auto nodes = game->nodes();
    const auto tab = std::find_if(nodes.begin(), nodes.end(),
                                  [](const auto& in_node) { return in_node.description.name == "menu/level_up"; });
    ASSERT_NE(tab, nodes.end());
    const auto caption = std::find_if(tab, nodes.end(), [](const auto& in_node) {
        return in_node.description.text == lang_text(lang_enum::LEVELUP_TAB1);
    });
    const auto mark =
        std::find_if(tab, nodes.end(), [](const auto& in_node) { return in_node.description.name == "check"; });
    ASSERT_NE(caption, nodes.end());
    ASSERT_NE(mark, nodes.end());
    EXPECT_LT(caption - nodes.begin(), mark - nodes.begin());
}

// The level-up screen hears its tabs until its fade-out ends, so a tab touched while it fades still changes the part.
TEST_F(level_up_screens, a_tab_touched_while_the_screen_fades_out_still_shows_its_part) {
    start({.profile = "late"});
    popup_manager::getInstance().show(popup_enums::POPUP_LEVELUP_CHARACTER);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    game->run(1);
    popup_manager::getInstance().hide(popup_enums::POPUP_LEVELUP_CHARACTER);
    ASSERT_TRUE(press("menu/rebirth_piece"));
    game->run(0.1);
    EXPECT_TRUE(shows(lang_text(lang_enum::REBIRTH_PIECE_DESC)));
    EXPECT_FALSE(shows(lang_text(lang_enum::LEVELUP_DESC)));
}

TEST_F(level_up_screens, the_hub_button_buys_the_missing_experience_once_and_it_stands_after_a_restart) {
    start({.profile = "mid"});
    ASSERT_TRUE(press(lang_text(lang_enum::MENU_LEVEL_UP)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    const int level = obj::hero_manager::getInstance().level();
    const double gold = game->state().gold;
    const auto& levels = logic::unit_level::unit_level_manager::getInstance();
    const double missing = levels.calc_data(20, 32, hero_set().exp()).next_exp() - hero_set().exp();
    ASSERT_GT(missing, 0);

    // The back key takes the screen away beneath the question, and a late answer buys nothing.
    press_first("EXP");
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    game->back();
    game->run(1);
    ASSERT_FALSE(game->state().shows(popup_enums::POPUP_LEVELUP_CHARACTER));
    confirm();
    EXPECT_EQ(game->state().gold, gold);

    ASSERT_TRUE(press(lang_text(lang_enum::MENU_LEVEL_UP)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    press_first("EXP");
    confirm();
    EXPECT_EQ(obj::hero_manager::getInstance().level(), level + 1);
    EXPECT_EQ(game->state().gold, gold - levels.calc_cost(missing));
    EXPECT_FALSE(texts_ending(fill_text("Lv.{0}", level + 1)).empty()) << "the notice";

    restart();
    EXPECT_EQ(obj::hero_manager::getInstance().level(), level + 1);
    EXPECT_EQ(game->state().gold, gold - levels.calc_cost(missing));
}

TEST_F(level_up_screens, a_pet_reaching_level_ten_hears_of_its_second_accessory_slot_and_gold_short_buys_nothing) {
    start({.profile = "late"});
    // Only this pet is below the last level, so its button is the only one.
    const obj::pet_data& row = obj::pet_table::getInstance().data().front();
    obj::pet_info* pet = pets().get_item(row.index());
    ASSERT_TRUE(pet);
    double exp = 0;
    using logic::unit_level::calc_level_data;
    while (calc_level_data(row.base_stat(), exp).lv() < 9) exp = calc_level_data(row.base_stat(), exp).next_exp();
    pet->exp(exp);
    ASSERT_EQ(pet->level(), 9);

    ASSERT_TRUE(open_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    ASSERT_EQ(texts_ending("EXP").size(), 1u);
    press_first("EXP");
    confirm();
    EXPECT_EQ(pet->level(), 10);
    EXPECT_TRUE(shows(lang_text(lang_enum::ACC2_SLOT_UNLOCK)));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(0.5);

    auto& user = logic::user::user_data::getInstance();
    user.gold_sub(user.gold(), "");
    press_first("EXP");
    confirm();
    EXPECT_EQ(pet->level(), 10);
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_NOT_ENOUGH_GOLD)));
}

TEST_F(level_up_screens, a_piece_used_on_the_hero_leaves_the_bag_raises_its_point_and_can_be_bought_back) {
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    ASSERT_TRUE(press("menu/rebirth_piece"));
    const int pieces = piece_count();
    const int point = hero_set().rebirth_point();
    ASSERT_GT(pieces, 0);
    ASSERT_TRUE(press(lang_text(lang_enum::USE2)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REBIRTH_PIECE_USE));
    ASSERT_TRUE(game->close(popup_enums::POPUP_LEVELUP_CHARACTER));
    // The hero's row comes first.
    press_use();
    confirm();
    game->run(2.5);
    EXPECT_EQ(piece_count(), pieces - 1);
    EXPECT_GT(hero_set().rebirth_point(), point);
    EXPECT_TRUE(shows(lang_text(lang_enum::REBIRTH_PIECE_USE_RESULT2, lang_text(lang_enum::TXT_HERO))));
    EXPECT_EQ(use_buttons(), 0u) << "one opening allows one use";

    const int used_point = hero_set().rebirth_point();
    restart();
    EXPECT_EQ(hero_set().rebirth_point(), used_point);
    EXPECT_EQ(piece_count(), pieces - 1);

    const double ruby = game->state().ruby;
    const int used_on_hero = static_cast<int>(
        std::count_if(logic::rebirth_piece_use::rebirth_piece_use_info_manager::getInstance().item_vec().begin(),
                      logic::rebirth_piece_use::rebirth_piece_use_info_manager::getInstance().item_vec().end(),
                      [](const auto& in_record) { return in_record->unit_type() == 0; }));
    ASSERT_TRUE(open_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    ASSERT_TRUE(press("menu/rebirth_piece_reset"));
    press_top("x120");
    confirm();
    game->run(2.5);
    EXPECT_EQ(hero_set().rebirth_point(), 0);
    EXPECT_EQ(game->state().ruby, ruby - 120);
    EXPECT_EQ(piece_count(), pieces - 1 + used_on_hero);
}

TEST_F(level_up_screens, a_piece_used_on_a_pet_goes_to_that_pet_alone_and_stands_after_a_restart) {
    start({.profile = "late"});
    const auto units = ui::popups::level_up::listed_units(false);
    ASSERT_GT(units.size(), 1u);
    ASSERT_FALSE(units[1].is_hero()) << "the team follows the hero";
    const int pet_index = units[1].pet_index();
    const int point = pets().get_item(pet_index)->rebirth_point();
    const int hero_point = hero_set().rebirth_point();
    const int pieces = piece_count();
    const int piece_point = ui::popups::level_up::sorted_pieces().front()->point();

    ASSERT_TRUE(open_popup(popup_enums::POPUP_REBIRTH_PIECE_USE));
    press_use(1);
    confirm();
    game->run(2.5);
    EXPECT_EQ(pets().get_item(pet_index)->rebirth_point(), point + piece_point);
    EXPECT_EQ(hero_set().rebirth_point(), hero_point);
    EXPECT_EQ(piece_count(), pieces - 1);
    EXPECT_TRUE(shows(lang_text(lang_enum::REBIRTH_PIECE_USE_RESULT2,
                                obj::pet_table::getInstance().get_data_using_index(pet_index)->name())));
    EXPECT_EQ(use_buttons(), 0u);

    restart();
    EXPECT_EQ(pets().get_item(pet_index)->rebirth_point(), point + piece_point);
    EXPECT_EQ(piece_count(), pieces - 1);
}

TEST_F(level_up_screens, the_used_rows_flash_runs_on_through_a_redraw_of_the_rows_and_ends_in_its_notice) {
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_REBIRTH_PIECE_USE));
    press_use();
    confirm();
    expect_flash_outlasts_a_redraw(popup_enums::POPUP_REBIRTH_PIECE_USE, lang_enum::REBIRTH_PIECE_USE_RESULT);
}

// The rows of the use screen keep their unit for good: a redraw of them, as after a fast fling, leaves the pictures up.
TEST_F(level_up_screens, a_redraw_of_the_use_rows_leaves_the_units_pictures_up) {
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_REBIRTH_PIECE_USE));
    game->run(1);
    const engine::display_object* const screen = drive::popup_lookup::get_popup(popup_enums::POPUP_REBIRTH_PIECE_USE);
    list_view_base* const units = shown_list(screen);
    ASSERT_NE(units, nullptr);
    const int before = shown_pictures(screen);
    ASSERT_GT(before, 0);
    units->refresh();
    EXPECT_EQ(shown_pictures(screen), before);
}

TEST_F(level_up_screens, the_reset_rows_flash_runs_on_through_a_redraw_of_the_rows_and_ends_in_its_notice) {
    start({.profile = "late"});
    const auto sorted = ui::popups::level_up::sorted_pieces();
    ASSERT_FALSE(sorted.empty());
    auto* record = logic::rebirth_piece_use::rebirth_piece_use_info_manager::getInstance().add(&*sorted.front(), 0,
                                                                                               hero_set().index());
    hero_set().rebirth_stat_add(record, true);
    ASSERT_TRUE(open_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    ASSERT_TRUE(press("menu/rebirth_piece_reset"));
    press_top("x120");
    confirm();
    ASSERT_EQ(hero_set().rebirth_point(), 0);
    expect_flash_outlasts_a_redraw(popup_enums::POPUP_LEVELUP_CHARACTER, lang_enum::REBIRTH_PIECE_RESET_OK);
}

// A reset touches its own row alone: the point reads 0 in the aqua it always has and the button goes, while the next
// unit keeps its point and its button and can be reset at once.
TEST_F(level_up_screens, a_reset_redraws_its_own_row_alone_and_keeps_the_point_aqua) {
    start({.profile = "late"});
    const auto units = ui::popups::level_up::listed_units(false);
    ASSERT_GT(units.size(), 1u);
    const int pet_point = pets().get_item(units[1].pet_index())->rebirth_point();
    ASSERT_GT(hero_set().rebirth_point(), 0);
    ASSERT_GT(pet_point, 0) << "the first team pet holds points";
    ASSERT_TRUE(open_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    ASSERT_TRUE(press("menu/rebirth_piece_reset"));
    game->run(1);
    const size_t buttons = texts_ending("x120").size();
    press_top("x120");
    confirm();
    game->run(2.5);

    const auto points = texts_ending("/100");
    ASSERT_GT(points.size(), 1u);
    const std::string pet_text = std::to_string(pet_point) + "/100";
    for (const auto& [at, text] : {std::pair{0, "0/100"}, std::pair{1, pet_text.c_str()}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(points[at].description.text, text);
        const auto* const field = dynamic_cast<const engine::text_field*>(points[at].node);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->format().color, 0x00CCCCu);
    }
    const auto left = texts_ending("x120");
    ASSERT_EQ(left.size(), buttons - 1);
    EXPECT_GT(left.front().box.y, points[1].box.y - ui::popups::level_up::unit_row::HEIGHT / 2)
        << "the next unit's button stays";

    press_top("x120");
    confirm();
    game->run(2.5);
    EXPECT_EQ(pets().get_item(units[1].pet_index())->rebirth_point(), 0);
}

// The owned pieces list the best first, a dual piece ahead of a single one of its point; a piece that leaves the bag
// at the foot of a list scrolled to its end brings the rebuilt list's end to the area's foot, with no gap under it.
TEST_F(level_up_screens, the_owned_pieces_list_the_best_first_and_one_gone_from_the_foot_leaves_no_gap) {
    using logic::rebirth_piece::rebirth_piece_info;
    using piece_enum = logic::rebirth_piece::rebirth_piece_enum;
    start({.profile = "late"});
    auto& owned = rebirth_piece_info_manager::getInstance();
    owned.reset();
    const auto add = [&owned](int in_type, int in_point) {
        const auto piece = engine::make<rebirth_piece_info>(-1, in_type, in_point);
        piece->push_stat(obj::stat_enum::INDEX_ATTACK, 4);
        owned.add(piece);
    };
    add(piece_enum::TYPE_ATK, 3);
    add(piece_enum::TYPE_ATK, 5);
    add(piece_enum::TYPE_MULTI, 5);
    for (int more = 0; more < 5; ++more) add(piece_enum::TYPE_HP, 1);
    ASSERT_TRUE(open_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    ASSERT_TRUE(press("menu/rebirth_piece"));
    game->run(1);
    auto* const pieces = dynamic_cast<ui::popups::level_up::rebirth_piece::list::list*>(
        shown_list(drive::popup_lookup::get_popup(popup_enums::POPUP_LEVELUP_CHARACTER)));
    ASSERT_NE(pieces, nullptr);
    ASSERT_EQ(pieces->records().size(), 8u);
    for (const auto& [at, type, point] :
         {std::tuple{0, int{piece_enum::TYPE_MULTI}, 5}, std::tuple{1, int{piece_enum::TYPE_ATK}, 5},
          std::tuple{2, int{piece_enum::TYPE_ATK}, 3}}) {
        SCOPED_TRACE(at);
        EXPECT_EQ(pieces->records()[at]->type(), type);
        EXPECT_EQ(pieces->records()[at]->point(), point);
    }

    const engine::point inside = from_corner_on_screen(*pieces, 300, 500);
    for (int fling = 0; fling < 3; ++fling) game->drag(inside, {inside.x, inside.y - 400}, 0.3);
    game->run(3);
    const double at_end = pieces->offset();
    ASSERT_LT(at_end, -151) << "scrolled down past a row";
    owned.remove(pieces->records().back()->index(), false, false, true);
    game->run(0.5);
    ASSERT_EQ(pieces->records().size(), 7u);
    EXPECT_DOUBLE_EQ(pieces->offset(), at_end + 142 + 9);
}

TEST_F(level_up_screens, a_piece_that_would_pass_a_hundred_points_is_refused) {
    start({.profile = "late"});
    const auto sorted = ui::popups::level_up::sorted_pieces();
    ASSERT_FALSE(sorted.empty());
    const auto& piece = *sorted.front();
    // Fill the hero up to just below the limit with copies of that piece's point.
    auto& records = logic::rebirth_piece_use::rebirth_piece_use_info_manager::getInstance();
    while (hero_set().rebirth_point() + piece.point() <= 100) {
        auto* record = records.add(&piece, 0, hero_set().index());
        hero_set().rebirth_stat_add(record, true);
    }
    const int point = hero_set().rebirth_point();
    const int pieces = piece_count();
    ASSERT_TRUE(open_popup(popup_enums::POPUP_REBIRTH_PIECE_USE));
    press_use();
    EXPECT_TRUE(shows(lang_text(lang_enum::REBIRTH_PIECE_POINT_MAX)));
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_COMMON_CONFIRM));
    EXPECT_EQ(hero_set().rebirth_point(), point);
    EXPECT_EQ(piece_count(), pieces);
}

// A piece that has left the bag cannot be used: the popup asked for it says no and is gone at once.
TEST_F(level_up_screens, a_piece_gone_from_the_bag_closes_its_use_popup_at_once) {
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_REBIRTH_PIECE_USE));
    auto* const screen = drive::popup_lookup::get_popup(popup_enums::POPUP_REBIRTH_PIECE_USE);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->show());
    const rebirth_piece_use_arg gone{-2};
    EXPECT_FALSE(screen->show(&gone));
    game->run(0.1);
    EXPECT_FALSE(drive::popup_lookup::get_popup(popup_enums::POPUP_REBIRTH_PIECE_USE));
}

// Only the piece's picture picks it, and picks it again off; its title and the cell around it do nothing.
// A test build fills the bag with pieces to merge before the merging opens; a player's build adds none.
TEST_F(level_up_screens, the_merge_button_of_a_test_build_first_adds_ten_pieces) {
    for (const bool is_test : {false, true}) {
        SCOPED_TRACE(is_test ? "test build" : "player's build");
        // A build's mode is a setting, read afresh by each start.
        if (is_test) ::setenv("PACKBOUND_BUILD_MODE", conf::MODE_LOCAL, 1);
        start({.profile = "late", .server = "off"});
        ::unsetenv("PACKBOUND_BUILD_MODE");
        ASSERT_EQ(conf::is_test(), is_test);
        ASSERT_TRUE(open_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
        const int before = piece_count();
        ASSERT_TRUE(press("menu/rebirth_piece_compose"));
        EXPECT_TRUE(await_popup(popup_enums::POPUP_REBIRTH_PIECE_COMPOSE));
        ASSERT_EQ(piece_count(), before + (is_test ? 10 : 0));
        if (!is_test) continue;
        const auto& pieces = rebirth_piece_info_manager::getInstance().item_vec();
        int duals = 0;
        for (auto at = pieces.end() - 10; at != pieces.end(); ++at) {
            const auto& piece = **at;
            const bool is_dual = piece.type() == logic::rebirth_piece::rebirth_piece_enum::TYPE_MULTI;
            duals += is_dual;
            EXPECT_EQ(piece.point(), is_dual ? 5 : 1);
            EXPECT_EQ(piece.stat_vec().size(), is_dual ? 2U : 1U);
        }
        EXPECT_EQ(duals, 5);
        // Each was saved: they are there after a restart.
        restart();
        EXPECT_EQ(piece_count(), before + 10);
    }
}

// A test build plays every owned unit at the top level, so the level-up rows offer nothing to buy.
TEST_F(level_up_screens, a_test_build_shows_every_owned_unit_at_the_top_level) {
    ::setenv("PACKBOUND_BUILD_MODE", conf::MODE_LOCAL, 1);
    start({.profile = "early", .server = "off"});
    ::unsetenv("PACKBOUND_BUILD_MODE");
    ASSERT_TRUE(conf::is_test());
    EXPECT_EQ(obj::hero_manager::getInstance().level(), obj::unit_enum::MAX_LEVEL);
    for (const auto& pet : pets().data()) EXPECT_EQ(pet->level(), obj::unit_enum::MAX_LEVEL) << pet->index();
    ASSERT_TRUE(open_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    game->run(1);
    EXPECT_TRUE(shows(fill_text("LV{0}", obj::unit_enum::MAX_LEVEL)));
    EXPECT_FALSE(shows("btn_buy"));
}

TEST_F(level_up_screens, the_unit_rows_of_the_rebirth_screens_stand_bare_on_the_panel) {
    start({.profile = "late"});
    const auto cards = [this] {
        const auto nodes = game->nodes();
        return std::count_if(nodes.begin(), nodes.end(),
                             [](const auto& in_node) { return in_node.description.name.starts_with("list_item"); });
    };
    ASSERT_TRUE(open_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    // The experience rows have their cards; the reset rows none.
    EXPECT_GT(cards(), 0);
    ASSERT_TRUE(press("menu/rebirth_piece_reset"));
    EXPECT_EQ(cards(), 0);
    ASSERT_TRUE(open_popup(popup_enums::POPUP_REBIRTH_PIECE_USE));
    ASSERT_TRUE(game->close(popup_enums::POPUP_LEVELUP_CHARACTER));
    EXPECT_GT(use_buttons(), 0u);
    EXPECT_EQ(cards(), 0);
    // Each use button carries the piece at its own size, in its middle.
    const auto nodes = game->nodes();
    size_t pieces = 0;
    for (const auto& piece : nodes) {
        if (!piece.description.name.starts_with("rebirth_piece/")) continue;
        ++pieces;
        const engine::texture* const own = common_texture(piece.description.name);
        ASSERT_TRUE(own);
        EXPECT_EQ(piece.box.width, own->width());
        EXPECT_EQ(piece.box.height, own->height());
        EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [&](const auto& in_button) {
            return in_button.description.name == USE_FACE &&
                   std::abs(in_button.box.center().x - piece.box.center().x) <= 1 &&
                   std::abs(in_button.box.center().y - piece.box.center().y) <= 1;
        }));
    }
    EXPECT_EQ(pieces, use_buttons());
}

// The price buttons' pictures stand at their own size: the gold of the experience rows, the reset sign and the ruby
// of the reset rows.
void expect_own_size(const std::vector<engine::shown_node>& in_shown, const char* in_frame) {
    EXPECT_FALSE(in_shown.empty()) << in_frame;
    for (const auto& each : in_shown) {
        const auto* const picture = dynamic_cast<const engine::image*>(each.node);
        ASSERT_TRUE(picture && picture->get_texture()) << in_frame;
        EXPECT_DOUBLE_EQ(each.box.width, picture->get_texture()->width()) << in_frame;
        EXPECT_DOUBLE_EQ(each.box.height, picture->get_texture()->height()) << in_frame;
    }
}

/// The unpicked pieces' pictures that are shown.
std::vector<engine::shown_node> piece_pictures(drive::driver& in_game) {
    std::vector<engine::shown_node> pictures;
    for (const char* frame :
         {"rebirth_piece/blue", "rebirth_piece/green", "rebirth_piece/pink", "rebirth_piece/yellow"})
        for (const auto& each : in_game.find_all(frame)) pictures.push_back(each);
    return pictures;
}

TEST_F(level_up_screens, the_experience_buttons_show_the_gold_at_its_own_size) {
    // The units of the middle save have experience to buy.
    start({.profile = "mid"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    game->run(1);
    ASSERT_GT(use_buttons(), 0u);
    expect_own_size(game->find_all("gold"), "gold");
    // The experience gauges stand at their pictures' own size, the fill showing the share reached from the left.
    expect_own_size(game->find_all("level_up/gauge_bg"), "level_up/gauge_bg");
    const auto fills = game->find_all("level_up/gauge");
    expect_own_size(fills, "level_up/gauge");
    for (const auto& fill : fills) {
        const auto* const gauge = dynamic_cast<const engine::gauge*>(fill.node);
        ASSERT_TRUE(gauge);
        EXPECT_GE(gauge->ratio(), 0);
        EXPECT_LT(gauge->ratio(), 1);
    }
}

TEST_F(level_up_screens, the_reset_buttons_show_their_sign_and_ruby_at_their_own_size) {
    // The late save has pieces used on its hero.
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    ASSERT_TRUE(press("menu/rebirth_piece_reset"));
    game->run(1);
    for (const char* frame : {"rebirth_piece_reset/reset", "ruby2"}) expect_own_size(game->find_all(frame), frame);
}

// The owned pieces show their pictures at their own size, and a touch on one opens that piece's detail in silence.
TEST_F(level_up_screens, the_owned_pieces_show_their_pictures_at_their_own_size_and_a_picture_opens_its_detail) {
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    ASSERT_TRUE(press("menu/rebirth_piece"));
    game->run(1);
    const std::vector<engine::shown_node> pictures = piece_pictures(*game);
    ASSERT_FALSE(pictures.empty());
    expect_own_size(pictures, "the pieces' pictures");
    const int sounds = effects_started();
    game->tap(pictures.front().box.center());
    EXPECT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE));
    EXPECT_EQ(effects_started(), sounds) << "the picture opens the detail in silence";
}

TEST_F(level_up_screens, a_piece_is_picked_by_its_picture_alone) {
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_REBIRTH_PIECE_COMPOSE));
    // The control panel stands on its picture, and each piece in the grid, at the picture's own size.
    expect_own_size(game->find_all("list_item"), "list_item");
    const std::vector<engine::shown_node> pieces = piece_pictures(*game);
    ASSERT_FALSE(pieces.empty());
    expect_own_size(pieces, "the grid's pieces");
    const auto picked = [this](int in_count) {
        return shows(lang_text(lang_enum::REBIRTH_PIECE_SELECT_COUNT, in_count));
    };
    const auto sounds = [] { return effects_started(); };
    const std::string title = lang_text(lang_enum::REBIRTH_PIECE_POINT) + " ";
    const std::vector<engine::shown_node> nodes = game->nodes();
    const auto first = std::ranges::find_if(
        nodes, [&](const engine::shown_node& in_node) { return in_node.description.text.starts_with(title); });
    ASSERT_NE(first, nodes.end());
    const engine::rect box = first->box;
    const int before = sounds();
    for (const engine::point elsewhere : {box.center(), engine::point{box.center().x, box.bottom() + 40}}) {
        game->tap(elsewhere);
        game->run(0.3);
        EXPECT_TRUE(picked(0));
    }
    EXPECT_EQ(sounds(), before);
    const engine::point picture{box.x - 60, box.y + 40};
    game->tap(picture);
    game->run(0.3);
    EXPECT_TRUE(picked(1));
    game->tap(picture);
    game->run(0.3);
    EXPECT_TRUE(picked(0));
    EXPECT_EQ(sounds(), before + 2);
}

TEST_F(level_up_screens, an_eighth_piece_is_refused_in_silence_and_a_piece_let_go_makes_room) {
    start({.profile = "late", .device = {.screen_height = 1707}});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_REBIRTH_PIECE_COMPOSE));
    const auto sounds = [] { return effects_started(); };
    const std::string title = lang_text(lang_enum::REBIRTH_PIECE_POINT) + " ";
    std::vector<engine::point> pictures;
    for (const auto& node : game->nodes())
        if (node.description.text.starts_with(title)) pictures.push_back({node.box.x - 60, node.box.y + 40});
    ASSERT_GE(pictures.size(), 8u);
    const int before = sounds();
    for (int at = 0; at < 8; ++at) {
        game->tap(pictures[at]);
        game->run(0.3);
    }
    EXPECT_EQ(sounds(), before + 7);
    EXPECT_TRUE(shows(lang_text(lang_enum::REBIRTH_PIECE_SELECT_COUNT, 7)));
    game->tap(pictures[0]);
    game->run(0.3);
    game->tap(pictures[7]);
    game->run(0.3);
    EXPECT_EQ(sounds(), before + 9);
    EXPECT_TRUE(shows(lang_text(lang_enum::REBIRTH_PIECE_SELECT_COUNT, 7)));
}

// Each entry keeps its own mark: after a merge every entry is let go, also those scrolled out of the holders.
TEST_F(level_up_screens, after_a_merge_no_entry_stays_picked_not_even_one_scrolled_away) {
    start({.profile = "late"});
    logic::user::user_data::getInstance().gold_add(1e9, "");
    // Enough pieces, copies of an owned one, that the grid's top rows leave their holders at its foot.
    auto& owned = rebirth_piece_info_manager::getInstance();
    ASSERT_FALSE(owned.item_vec().empty());
    const auto& model = *owned.item_vec().front();
    while (piece_count() < 60) {
        auto copy = engine::make<logic::rebirth_piece::rebirth_piece_info>(-1, model.type(), model.point());
        copy->clone_stat(model.stat_vec());
        ASSERT_TRUE(owned.add(copy));
    }
    const auto picked_shown = [this] {
        const auto nodes = game->nodes();
        return std::count_if(nodes.begin(), nodes.end(),
                             [](const auto& in_node) { return in_node.description.name.ends_with("_select"); });
    };
    ASSERT_TRUE(open_popup(popup_enums::POPUP_REBIRTH_PIECE_COMPOSE));
    ASSERT_TRUE(compose_seven_pieces());
    // The question waits: the seven picked at the grid's top go out of sight first.
    ASSERT_TRUE(game->close(popup_enums::POPUP_COMMON_CONFIRM));
    game->run(0.5);
    EXPECT_EQ(picked_shown(), 7);
    for (int drag = 0; drag < 6; ++drag) {
        game->drag({384, 800}, {384, 300}, 0.3);
        game->run(1.5);
    }
    ASSERT_EQ(picked_shown(), 0) << "the picked entries are out of sight";
    ASSERT_TRUE(press(lang_text(lang_enum::COMPOSE)));
    confirm();
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE));
    ASSERT_TRUE(game->close(popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE));
    game->run(1);
    // The grid stands at its top again, every entry unpicked.
    EXPECT_TRUE(shows(lang_text(lang_enum::REBIRTH_PIECE_SELECT_COUNT, 0)));
    EXPECT_EQ(picked_shown(), 0);
}

// The merge button fades as one while fewer than seven are picked: its face no fainter than its caption.
TEST_F(level_up_screens, the_merge_button_fades_as_one_until_seven_pieces_are_picked) {
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_REBIRTH_PIECE_COMPOSE));
    game->run(1);
    const auto seen_alpha = [](const engine::display_object* in_node) {
        double alpha = 1;
        for (; in_node; in_node = in_node->parent()) alpha *= in_node->alpha();
        return alpha;
    };
    // The face's picture under the caption, and the caption.
    const auto alphas = [&]() -> std::pair<double, double> {
        const auto captions = game->find_all(lang_text(lang_enum::COMPOSE));
        if (captions.empty()) return {-1, -1};
        const engine::point middle = captions.back().box.center();
        for (const auto& face : game->find_all(embed_image_common_name::btn_buy))
            if (const auto* const button = dynamic_cast<const engine::button_base*>(face.node);
                button && face.box.contains(middle))
                return {seen_alpha(button->contents()), seen_alpha(captions.back().node)};
        return {-1, seen_alpha(captions.back().node)};
    };
    EXPECT_EQ(alphas(), std::pair(0.5, 0.5));
    ASSERT_TRUE(compose_seven_pieces());
    ASSERT_TRUE(game->close(popup_enums::POPUP_COMMON_CONFIRM));
    game->run(0.5);
    EXPECT_EQ(alphas(), std::pair(1.0, 1.0));
}

TEST_F(level_up_screens, seven_pieces_melt_into_one_paid_once_and_gold_short_keeps_all_seven) {
    start({.profile = "late", .device = {.screen_height = 1707}});
    const auto choose_seven = [this] {
        ASSERT_TRUE(open_popup(popup_enums::POPUP_REBIRTH_PIECE_COMPOSE));
        const int sounds = effects_started();
        ASSERT_TRUE(compose_seven_pieces());
        EXPECT_EQ(effects_started(), sounds + 8) << "seven picks and the merge button's click";
        confirm();
        game->run(1);
    };
    auto& user = logic::user::user_data::getInstance();
    user.gold_sub(user.gold() - 400000, "");
    const int pieces = piece_count();
    choose_seven();
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_NOT_ENOUGH_GOLD)));
    EXPECT_EQ(piece_count(), pieces);
    EXPECT_EQ(game->state().gold, 400000);
    ASSERT_TRUE(game->close(popup_enums::POPUP_COMMON));
    ASSERT_TRUE(game->close(popup_enums::POPUP_REBIRTH_PIECE_COMPOSE));
    game->run(1);

    user.gold_add(1000000, "");
    choose_seven();
    EXPECT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_REBIRTH_PIECE)) << "the new piece is shown";
    EXPECT_EQ(piece_count(), pieces - 6);
    EXPECT_EQ(game->state().gold, 900000);
    restart();
    EXPECT_EQ(piece_count(), pieces - 6);
    EXPECT_EQ(game->state().gold, 900000);
}

} // namespace
} // namespace packbound
