#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/vexel/button.h"
#include "engine/vexel/display_object.h"
#include "engine/vexel/stage.h"
#include "engine/vexel/texture.h"
#include "game/common_lib/image/embed_image.h"
#include "game/common_lib/image/image_manager.h"
#include "game/contents/album/album.h"
#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/story/story_manager.h"
#include "game/logic/story_note/story_note_data_manager.h"
#include "game/logic/story_note/story_note_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/popup/args/album_arg.h"
#include "game/ui/popup/args/story_arg.h"
#include "game/ui/popup/args/story_note_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/popup_probe.h"
#include "tests/support/screen_points.h"
#include "tools/drive/popup_lookup.h"

namespace packbound {
namespace {

class album_book : public journey_test {
protected:
    void open_from_deck_home(double in_screen_height = 0) {
        packbound::drive::options options{.profile = "mid"};
        if (in_screen_height > 0) options.device.screen_height = in_screen_height;
        start(options);
        ASSERT_TRUE(open_popup(popup_enums::POPUP_DECK_HOME));
        ASSERT_TRUE(press("btn_album"));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_ALBUM));
    }
};

TEST_F(album_book, every_tab_and_sub_tab_shows_its_records_and_the_monsters_come_and_go_with_their_cells) {
    open_from_deck_home();
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_WEAPON)));
    const struct {
        const char* tab;
        std::vector<int> sub_tabs;
    } tabs[] = {
        {"menu/equipment", {lang_enum::TXT_SHIELD, lang_enum::TXT_RING, lang_enum::TXT_WEAPON}},
        {"menu/deck", {lang_enum::DECK_PET, lang_enum::DECK_EQUIPMENT, lang_enum::DECK_ETC}},
        {"menu/pet", {}},
        {"menu/monster", {lang_enum::ALBUM_BOSS, lang_enum::ALBUM_NORMAL}},
        {"menu/story", {lang_enum::TXT_STORY_NOTE, lang_enum::SCENE}},
    };
    for (const auto& each : tabs) {
        ASSERT_TRUE(press(each.tab)) << each.tab;
        game->run(1);
        for (const int sub_tab : each.sub_tabs) {
            ASSERT_TRUE(press(lang_text(sub_tab))) << lang_text(sub_tab);
            game->run(1);
        }
    }
    // The monster strip holds figures only in the cells that show: a fling through it leaves as many nodes.
    ASSERT_TRUE(press("menu/monster"));
    game->run(2);
    const auto nodes = engine::display_object::live_count();
    for (int fling = 0; fling < 4; ++fling) {
        game->drag({600, 600}, {100, 600}, 0.2);
        game->run(1.5);
    }
    EXPECT_LT(engine::display_object::live_count(), nodes * 1.3);

    const double textures = static_cast<double>(engine::texture::live_bytes());
    game->back();
    game->run(2);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_ALBUM));
    EXPECT_LT(static_cast<double>(engine::texture::live_bytes()), textures);
}

// The story strip is made where its part stands under the tab bar: a sideways drag on it scrolls it, at every height.
TEST_F(album_book, the_story_strip_scrolls_under_a_drag_where_it_is_seen) {
    for (const int height : {1024, 1707}) {
        SCOPED_TRACE(height);
        open_from_deck_home(height);
        ASSERT_TRUE(press("menu/story"));
        game->run(1);
        std::function<list_view_base*(engine::display_object*)> shown = [&](engine::display_object* in_node) {
            if (!in_node->visible()) return static_cast<list_view_base*>(nullptr);
            if (auto* const view = dynamic_cast<list_view_base*>(in_node)) return view;
            if (engine::container* const holder = in_node->as_container())
                for (const auto& child : holder->children())
                    if (list_view_base* const found = shown(child.get())) return found;
            return static_cast<list_view_base*>(nullptr);
        };
        list_view_base* const strip = shown(drive::popup_lookup::get_popup(popup_enums::POPUP_ALBUM));
        ASSERT_NE(strip, nullptr);
        const engine::point inside = middle_on_screen(*strip);
        game->drag(inside, {inside.x - 300, inside.y}, 0.5);
        EXPECT_LT(strip->offset(), -50);
        game.reset();
    }
}

// Bosses and pets with horns, wings or long weapons shrink into their cells, which no figure reaches past, and
// each name stands over its figure.
// The character screen's picture fills the backdrop where it stands, the width of the screen and a fifth more than
// its height, whatever the picture's own proportions.
TEST_F(album_book, the_backdrop_picture_fills_the_backdrop) {
    open_from_deck_home(1707);
    const auto shown = game->find_all("images/full_img/character_manage/bg.jpg");
    // The deck home's own lies beneath the album's.
    ASSERT_FALSE(shown.empty());
    const engine::display_object* const backdrop = shown.back().node;
    EXPECT_DOUBLE_EQ(backdrop->x(), 0);
    EXPECT_DOUBLE_EQ(backdrop->y(), 0);
    EXPECT_NEAR(backdrop->width(), 768, 1e-6);
    EXPECT_NEAR(backdrop->height(), 1707 * 1.2, 1e-6);
}

// The album's 768 x 1024 area stands centred on every height, the room and the desk with it, over the backdrop.
TEST_F(album_book, the_frame_stands_centred_on_every_height) {
    for (const double height : {1024.0, 1707.0}) {
        open_from_deck_home(height);
        const auto box_of = [this](const std::string& in_name) {
            const auto shown = game->find_all(in_name);
            return shown.empty() ? engine::rect{} : shown.back().box;
        };
        const double top = (height - 1024) / 2;
        const engine::rect wall = box_of("bg_mid"), ledge = box_of("bg_top"), desk = box_of("bg_btm");
        EXPECT_NEAR(wall.y, top, 1) << height;
        EXPECT_NEAR(ledge.y - wall.y, 246, 1) << height;
        EXPECT_NEAR(desk.y - wall.y, 848, 1) << height;
        EXPECT_LE(desk.bottom(), top + 1024 + 1) << height;
        game.reset();
    }
}

TEST_F(album_book, the_figures_of_bosses_and_pets_stay_inside_their_cells) {
    open_from_deck_home();
    const auto check_figures = [&](const std::string& in_where) {
        game->run(3);
        std::vector<engine::rect> cells;
        std::vector<engine::rect> figure_boxes;
        std::vector<engine::rect> names;
        int figures = 0;
        for (const engine::shown_node& node : game->nodes()) {
            const std::string& name = node.description.name;
            if (node.description.text.starts_with("<")) names.push_back(node.box);
            // A cell is 250 wide about its plinth, and reaches 228 above the plinth's top.
            if (name.find("character/btm_") != std::string::npos)
                cells.push_back({node.box.center().x - 125, node.box.y - 228, 250, 228 + node.box.height});
            if (!name.starts_with("monster_") && !name.starts_with("pet_")) continue;
            const auto cell = std::ranges::find_if(
                cells, [&](const engine::rect& in_cell) { return in_cell.contains(node.box.center()); });
            // The figures of the screens under the album stand outside its cells.
            if (cell == cells.end()) continue;
            ++figures;
            EXPECT_GE(node.box.x, cell->x) << in_where << " " << name;
            EXPECT_LE(node.box.right(), cell->right()) << in_where << " " << name;
            EXPECT_GE(node.box.y, cell->y) << in_where << " " << name;
            figure_boxes.push_back({cell->center().x, node.box.y, 0, 0});
        }
        EXPECT_GE(figures, 2) << in_where;
        // Each name stands above its figure's head.
        for (const engine::rect& figure : figure_boxes) {
            const auto name = std::ranges::find_if(
                names, [&](const engine::rect& in_name) { return std::abs(in_name.center().x - figure.x) < 60; });
            ASSERT_NE(name, names.end()) << in_where;
            EXPECT_LE(name->bottom(), figure.y) << in_where;
        }
    };
    ASSERT_TRUE(press("menu/monster"));
    game->run(1);
    ASSERT_TRUE(press(lang_text(lang_enum::ALBUM_BOSS)));
    for (int fling = 0; fling < 3; ++fling) {
        check_figures("bosses " + std::to_string(fling));
        game->drag({600, 600}, {100, 600}, 0.3);
    }
    ASSERT_TRUE(press("menu/pet"));
    for (int fling = 0; fling < 3; ++fling) {
        check_figures("pets " + std::to_string(fling));
        game->drag({600, 600}, {100, 600}, 0.3);
    }
}

// Opened on a tab and a sub-tab, the album shows that very sub-tab: marking the main tab tells nobody, so the tab does
// not open first on its own default.
TEST_F(album_book, an_opening_on_a_sub_tab_shows_that_sub_tab) {
    start({.profile = "mid"});
    std::string boss, normal;
    for (const auto& row : obj::monster_table::getInstance().data()) {
        if (row.name() == "-" || !row.is_album_enable()) continue;
        std::string& first = row.sort_order() == -1 ? normal : boss;
        if (first.empty()) first = "<" + row.name() + ">";
    }
    ASSERT_FALSE(boss.empty());
    ASSERT_FALSE(normal.empty());
    popup_manager::getInstance().show(popup_enums::POPUP_ALBUM, album_arg{3, 1});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_ALBUM));
    game->run(1);
    EXPECT_FALSE(shows(lang_text(lang_enum::TXT_WEAPON)));
    EXPECT_FALSE(shows(normal));
    game->drag({100, 600}, {700, 600}, 0.3);
    game->run(1);
    EXPECT_FALSE(shows(normal));
}

// -1 asks for the first tab and its first sub-tab; any other id without a tab shows no part at all.
TEST_F(album_book, minus_one_opens_the_first_tab_and_an_unknown_tab_opens_none) {
    start({.profile = "mid"});
    const struct {
        album_arg arg;
        bool shows_weapons;
    } cases[] = {{{-1, -1}, true}, {{0, -1}, true}, {{-2, 0}, false}, {{5, 0}, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.arg.tab);
        popup_manager::getInstance().show(popup_enums::POPUP_ALBUM, each.arg);
        ASSERT_TRUE(await_popup(popup_enums::POPUP_ALBUM));
        game->run(1);
        EXPECT_EQ(shows(lang_text(lang_enum::TXT_WEAPON)), each.shows_weapons);
        popup_manager::getInstance().hide(popup_enums::POPUP_ALBUM);
        game->run(2);
        ASSERT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_ALBUM));
    }
}

// Only the tab on show hears its list's scrolling: the others are built without it and lose it as they hide.
TEST_F(album_book, only_the_tab_on_show_hears_its_list) {
    open_from_deck_home();
    game->run(1);
    const auto* const album = drive::popup_lookup::get_popup(popup_enums::POPUP_ALBUM);
    // The five tabs' parts stand last in the group, in tab order, each holding its list.
    std::vector<list_obj*> lists;
    for (int child = 0; auto* const node = ui::popup::vexel::popup_probe::group_child(album, child); ++child) {
        const auto* const part = dynamic_cast<const contents::album::album_part_abstract*>(node);
        if (!part) continue;
        for (const auto& inner : part->children())
            if (auto* const list = dynamic_cast<list_obj*>(inner.get())) lists.push_back(list);
    }
    ASSERT_EQ(lists.size(), 5U);
    // A list that was not listening takes its scrolling here and gives it back at once.
    const auto listening = [&] {
        std::vector<bool> heard;
        for (list_obj* const list : lists) {
            const bool was_off = list->add_event();
            if (was_off) list->remove_event();
            heard.push_back(!was_off);
        }
        return heard;
    };
    EXPECT_EQ(listening(), (std::vector<bool>{true, false, false, false, false}));
    ASSERT_TRUE(press("menu/deck"));
    game->run(1);
    EXPECT_EQ(listening(), (std::vector<bool>{false, true, false, false, false}));
}

// A main tab answers a touch on its picture; the caption under it is a label.
TEST_F(album_book, a_main_tab_answers_its_picture_and_not_its_caption) {
    open_from_deck_home();
    const auto captions = game->find_all(lang_text(lang_enum::TXT_ALBUM_PET));
    ASSERT_EQ(captions.size(), 1U);
    game->tap(captions.front().box.center());
    game->run(1);
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_WEAPON)));
    ASSERT_TRUE(press("menu/pet"));
    game->run(1);
    EXPECT_FALSE(shows(lang_text(lang_enum::TXT_WEAPON)));
}

// Gear stands in cards of one size, two to a column, column by column, on every screen.
TEST_F(album_book, gear_cards_keep_their_size_and_fill_the_page_column_by_column) {
    for (const double height : {1024.0, 1707.0}) {
        open_from_deck_home(height);
        std::vector<engine::rect> cards;
        // A card's frame is drawn in nine pieces, which lie inside the box of the whole.
        for (const engine::shown_node& node : game->nodes()) {
            const bool is_piece = !cards.empty() && cards.back().contains(node.box.center());
            if (node.description.name == "slot" && !is_piece) cards.push_back(node.box);
        }
        ASSERT_GE(cards.size(), 4U) << height;
        const int rows = 2;
        for (int at = 0; at < rows; ++at) {
            EXPECT_NEAR(cards[at].x, cards[0].x, 0.01) << height;
            EXPECT_NEAR(cards[at].height, cards[0].height, 0.01) << height;
            EXPECT_LT(cards[at].height, 300) << height;
            // The card is drawn at 0.86 of its 193 wide picture.
            EXPECT_NEAR(cards[at].width, 193 * 0.86, 0.5) << height;
        }
        EXPECT_GT(cards[rows].x, cards[0].x) << height;
        EXPECT_NEAR(cards[rows].y, cards[0].y, 0.01) << height;
        EXPECT_GT(cards[1].y, cards[0].bottom()) << height;
        game.reset();
    }
}

// Only a gear card's picture opens the kind's detail: a touch on the rest of the card opens nothing.
TEST_F(album_book, a_gear_card_opens_its_detail_from_its_picture_only) {
    open_from_deck_home();
    const auto nodes = game->nodes();
    const auto card = std::ranges::find_if(
        nodes, [](const engine::shown_node& in_node) { return in_node.description.name == "slot"; });
    ASSERT_NE(card, nodes.end());
    const auto picture = std::ranges::find_if(nodes, [&](const engine::shown_node& in_node) {
        return in_node.description.name.starts_with("images/overview_img/equipment/") &&
               card->box.contains(in_node.box.center());
    });
    ASSERT_NE(picture, nodes.end());
    // The card's rim beside the picture, and its lines below it.
    for (const engine::point off_picture : {engine::point{card->box.x + 4, picture->box.center().y},
                                            engine::point{card->box.center().x, card->box.bottom() - 8}}) {
        game->tap(off_picture);
        game->run(1);
        EXPECT_FALSE(game->state().shows(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE));
    }
    game->tap(picture->box.center());
    EXPECT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE));
}

TEST_F(album_book, a_seen_scene_plays_again_a_later_one_tells_when_it_opens_and_a_found_note_opens) {
    open_from_deck_home();
    // Only the first scene seen, and the first note found.
    logic::story::story_data_manager::getInstance().reset();
    logic::story::story_data_manager::getInstance().push_data(
        logic::story::story_manager::getInstance().item_vec().front().index(), true, true);
    logic::story_note::story_note_data_manager::getInstance().push_data(
        logic::story_note::story_note_manager::getInstance().item_vec().front().index(), true, true);
    ASSERT_TRUE(press("menu/story"));
    game->run(1);
    game->tap({140, 600});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_STORY));
    ASSERT_TRUE(game->close(popup_enums::POPUP_STORY));
    game->run(1);
    ASSERT_TRUE(game->state().shows(popup_enums::POPUP_ALBUM));

    game->tap({140 + 262, 600});
    game->run(1);
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_COMMON));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(1);

    // Scrolled along the scenes, the notes still start at the first one.
    game->drag({600, 600}, {60, 600}, 0.3);
    game->run(3);
    EXPECT_FALSE(shows(lang_text(lang_enum::TXT_SCENE, "01"))) << "the scenes were scrolled along";
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_STORY_NOTE)));
    game->run(1);
    EXPECT_FALSE(shows(lang_text(lang_enum::TXT_SCENE, "01"))) << "the scenes' cells are gone";
    game->tap({140, 600});
    EXPECT_TRUE(await_popup(popup_enums::POPUP_STORY_NOTE));
    ASSERT_TRUE(game->close(popup_enums::POPUP_STORY_NOTE));
    game->run(1);

    // Back on the scenes, the list is made of scene cells again, from the start.
    ASSERT_TRUE(press(lang_text(lang_enum::SCENE)));
    game->run(1);
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_SCENE, "01")));
    game->tap({140, 600});
    EXPECT_TRUE(await_popup(popup_enums::POPUP_STORY));
}

// The note of three keepers lays each name's lines first and its story over them.
TEST_F(album_book, a_note_builds_its_rows_in_their_order) {
    start({.profile = "early"});
    ASSERT_TRUE(logic::story_note::story_note_manager::getInstance().show_detail_popup(14, false));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_STORY_NOTE));
    const auto nodes = game->nodes();
    const auto place_of = [&nodes](int in_text) {
        const auto found = std::ranges::find_if(
            nodes, [&](const engine::shown_node& in_node) { return in_node.description.text == lang_text(in_text); });
        return found - nodes.begin();
    };
    const int rows[] = {lang_enum::NOTE15_1, lang_enum::NOTE15_2, lang_enum::NOTE15_3,
                        lang_enum::NOTE15_4, lang_enum::NOTE15_5, lang_enum::NOTE15_6,
                        lang_enum::NOTE15_7, lang_enum::NOTE15_8, lang_enum::NOTE15_9};
    for (std::size_t row = 1; row < std::size(rows); ++row) {
        ASSERT_LT(place_of(rows[row]), std::ssize(nodes)) << row;
        EXPECT_LT(place_of(rows[row - 1]), place_of(rows[row])) << row;
    }
}

// The book and the note lay their page on a sheet of the one shared white picture, built first in their group.
TEST_F(album_book, the_book_and_the_note_lie_on_the_shared_white_sheet) {
    start({.profile = "early"});
    engine::texture* const shared = image_manager::getInstance().get_texture(embed_image_name::bg_white);
    const auto sheet_of = [](unsigned in_id) -> const engine::texture* {
        const auto* sheet = dynamic_cast<const engine::image*>(
            ui::popup::vexel::popup_probe::group_child(drive::popup_lookup::get_popup(in_id), 0));
        return sheet ? sheet->get_texture() : nullptr;
    };
    popup_manager::getInstance().show(popup_enums::POPUP_STORY_NOTE, story_note_arg{3, false});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_STORY_NOTE));
    EXPECT_EQ(sheet_of(popup_enums::POPUP_STORY_NOTE), shared);
    // The sheet gives the note its size, and the note stands centred on the screen.
    const engine::rect note =
        ui::popup::vexel::popup_probe::panel_bounds(drive::popup_lookup::get_popup(popup_enums::POPUP_STORY_NOTE));
    const engine::point screen = game->screen_size();
    EXPECT_NEAR(note.width / note.height, 654.0 / 822, 0.001);
    EXPECT_NEAR(note.center().x, screen.x / 2, 1);
    EXPECT_NEAR(note.center().y, screen.y / 2, 1);
    ASSERT_TRUE(game->close(popup_enums::POPUP_STORY_NOTE));
    game->run(1);

    popup_manager::getInstance().show(popup_enums::POPUP_STORY, story_arg{1});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_STORY));
    EXPECT_EQ(sheet_of(popup_enums::POPUP_STORY), shared);
}

// A note turns the loading circle on until it is built; one the game does not have closes at once and leaves no
// circle behind.
TEST_F(album_book, a_note_opens_behind_the_circle_and_an_unknown_one_closes_at_once) {
    start({.profile = "early"});
    auto& circle = loading_manager::getInstance();
    popup_manager::getInstance().show(popup_enums::POPUP_STORY_NOTE, story_note_arg{3, false});
    EXPECT_TRUE(circle.is_show_circle());
    ASSERT_TRUE(await_popup(popup_enums::POPUP_STORY_NOTE));
    EXPECT_FALSE(circle.is_show_circle());
    ASSERT_TRUE(game->close(popup_enums::POPUP_STORY_NOTE));
    game->run(1);

    const int past_last = logic::story_note::story_note_manager::getInstance().item_length();
    popup_manager::getInstance().show(popup_enums::POPUP_STORY_NOTE, story_note_arg{past_last, false});
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_STORY_NOTE));
    EXPECT_FALSE(circle.is_show_circle());

    // Opened with no note named, it shows none rather than the first one.
    popup_manager::getInstance().show(popup_enums::POPUP_STORY_NOTE);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_STORY_NOTE));
    EXPECT_TRUE(game->find_all("note/0.png").empty());
}

// A deck is a tall entry with no buttons of its own; touching it opens the deck's detail.
TEST_F(album_book, a_deck_entry_opens_its_detail_and_offers_nothing_else) {
    open_from_deck_home();
    ASSERT_TRUE(press("menu/deck"));
    game->run(1);
    const auto shows_a_button = [this] {
        return shows(lang_text(lang_enum::REWARD_TAKE)) || shows(lang_text(lang_enum::DECK_VIEW)) ||
               shows(lang_text(lang_enum::CARD_EQUIP));
    };
    EXPECT_FALSE(shows_a_button());
    const auto tap_on = [this](const std::string& in_text_or_name) {
        const auto found = game->find_all(in_text_or_name);
        if (found.empty()) return false;
        game->tap(found.front().box.center());
        return true;
    };
    // The whole entry is an unseen button, which answers a touch near the entry's corner as well.
    const auto areas = game->find_all("deck/list");
    const auto area = std::ranges::find_if(
        areas, [](const engine::shown_node& in_node) { return dynamic_cast<engine::button_base*>(in_node.node); });
    ASSERT_NE(area, areas.end());
    EXPECT_EQ(area->box.width, 208);
    EXPECT_EQ(area->box.height, 405);
    game->tap({area->box.x + 4, area->box.bottom() - 4});
    game->run(1);
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_DECK_DETAIL_BOSS) ||
                game->state().shows(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS));
    const auto close_boss_detail = [this] {
        return game->close(game->state().shows(popup_enums::POPUP_DECK_DETAIL_BOSS)
                               ? popup_enums::POPUP_DECK_DETAIL_BOSS
                               : popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS);
    };
    ASSERT_TRUE(close_boss_detail());
    game->run(1);
    // The boss card on the poster lets the touch through to the entry's button.
    game->tap({area->box.x + 104, area->box.y + 136});
    game->run(1);
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_DECK_DETAIL_BOSS) ||
                game->state().shows(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS));
    ASSERT_TRUE(close_boss_detail());
    game->run(1);

    // The item decks of this save: owned ones, and one on sale.
    ASSERT_TRUE(press(lang_text(lang_enum::DECK_ETC)));
    game->run(1);
    EXPECT_FALSE(shows_a_button());
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_DECK_HAVE)));
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_DECK_NOT_HAVE)));
    ASSERT_TRUE(tap_on(lang_text(lang_enum::TXT_DECK_HAVE)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_HAVE));
    ASSERT_TRUE(game->close(popup_enums::POPUP_DECK_DETAIL_HAVE));
    game->run(1);
    ASSERT_TRUE(tap_on(lang_text(lang_enum::TXT_DECK_NOT_HAVE)));
    EXPECT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL));
}

// A tab that lists by its sub-tabs reaches its list only through its bar: without one it answers false and lists
// nothing.
class barless_tab : public contents::album::album_part_abstract {
public:
    barless_tab() : album_part_abstract(nullptr) {}
    bool reset(int in_tab) override { return contents::album::reset_to(tab_.get(), in_tab, 0); }
    int lists = 0;

protected:
    bool make_list(int /*in_type*/) override {
        ++lists;
        return true;
    }
};

TEST_F(album_book, a_tab_without_its_bar_opens_no_sub_tab) {
    const auto tab = engine::make<barless_tab>();
    for (const int sub_tab : {-1, 0, 1}) EXPECT_FALSE(tab->reset(sub_tab));
    EXPECT_EQ(tab->lists, 0);
    tab->dispose();
}

} // namespace
} // namespace packbound
