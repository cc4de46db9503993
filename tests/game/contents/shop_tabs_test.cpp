#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/common_lib/font/font_finder.h"
#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/contents/shop/equipment/cube_list/list.h"
#include "game/contents/shop/equipment/list/list.h"
#include "game/contents/shop/equipment/shop_equipment.h"
#include "game/contents/shop/goods/list/list.h"
#include "game/contents/shop/goods/shop_goods.h"
#include "game/contents/shop/item/list/list.h"
#include "game/contents/shop/item/shop_item.h"
#include "game/contents/shop/skill/list/list.h"
#include "game/contents/shop/skill/shop_skill.h"
#include "game/contents/shop/special/list/list.h"
#include "game/contents/shop/special/shop_special.h"
#include "game/contents/shop/sub_tab/sub_tab_list.h"
#include "game/contents/shop/tab_list.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/equipment_shop_info/equipment_shop_info_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/ui/common/buy_btn/buy_btn.h"
#include "game/ui/popup/args/shop_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"
#include "game/ui/user_pic/user_pic.h"
#include "tests/support/game_test.h"
#include "tests/support/shop_part_probe.h"
#include "tests/support/sound_probe.h"
#include "tools/drive/popup_lookup.h"

namespace packbound {
namespace {

void collect_texts(const engine::display_object* in_node, std::vector<const engine::text_field*>& out_texts) {
    if (const auto* text = dynamic_cast<const engine::text_field*>(in_node)) out_texts.push_back(text);
    if (const auto* group = dynamic_cast<const engine::container*>(in_node))
        for (const auto& child : group->children()) collect_texts(child.get(), out_texts);
}

std::pair<int, int> fields(const contents::shop::item::list::record& in_row) {
    return {in_row.goods_type, in_row.item_index};
}
std::pair<int, int> fields(const contents::shop::goods::list::record& in_row) {
    return {in_row.item_type, in_row.shop_item_type};
}
std::pair<int, int> fields(const contents::shop::special::list::record& in_row) {
    return {in_row.goods_type, in_row.item_index};
}
std::pair<int, int> fields(const contents::shop::equipment::list::row_info& in_row) {
    return {in_row.item_type, in_row.equipment_type};
}
/// A cube row's record is its bare item type.
std::pair<int, int> fields(int in_item_type) { return {in_item_type, -1}; }

/// Each case reads the shop's texts in every language, from the shop's own atlas.
class shop_tabs : public game_test {
protected:
    void SetUp() override {
        game_test::SetUp();
        packbound::load_atlas(atlas_paths::of("contents/shop/shop"),
                              {screen, [this](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
        run(1);
        ASSERT_NE(atlas, nullptr);
    }
    void TearDown() override {
        lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
        game_test::TearDown();
    }

    /// Puts a shop part on the stage with its list made, as its popup does before it first shows it.
    static void place(contents::shop::shop_part_abstract& in_part) {
        game_manager::getInstance().vexel_root()->add_child(&in_part);
        static_cast<ui::common::list_maker&>(in_part).init_list();
    }
    /// Makes a shop part on the shop's atlas, places it and shows it on that sub-tab.
    template <class Part> engine::ref<Part> shown_part(int in_sub_tab) const {
        auto part = engine::make<Part>(atlas.get());
        place(*part);
        part->show(in_sub_tab);
        return part;
    }

    static constexpr unsigned LANGUAGES[] = {lang_enum::LANG_ENG, lang_enum::LANG_JP, lang_enum::LANG_TW,
                                             lang_enum::LANG_CN};
    engine::ref<engine::texture_atlas> atlas;
};

// The captions of the five tabs and of every part's sub-tabs stand at their sizes in every language, none
// set smaller to fit its stone.
TEST_F(shop_tabs, captions_keep_their_size_in_every_language) {
    for (const auto language : LANGUAGES) {
        lang_manager::getInstance().set_lang(language);
        auto* const bar = game_manager::getInstance().vexel_root()->add_child(
            engine::make<contents::shop::tab::tab_list>(atlas.get()));
        std::vector<const engine::text_field*> texts;
        collect_texts(bar, texts);
        ASSERT_EQ(texts.size(), 5u);
        for (const engine::text_field* text : texts) {
            EXPECT_EQ(text->fitted_size(), 22) << language << ": " << text->text();
            EXPECT_EQ(text->num_lines(), 1) << language << ": " << text->text();
            EXPECT_EQ(text->format().font, font_finder::title_font_vexel()) << language << ": " << text->text();
        }
        bar->dispose();

        // Every part's sub-tabs at 24, but the equipment tab's cubes at 22.
        const std::vector<engine::ref<contents::shop::shop_part_abstract>> parts{
            engine::make<contents::shop::shop_equipment>(atlas.get()),
            engine::make<contents::shop::shop_skill>(atlas.get()), engine::make<contents::shop::shop_item>(atlas.get()),
            engine::make<contents::shop::shop_goods>(atlas.get()),
            engine::make<contents::shop::shop_special>(atlas.get())};
        for (const auto& part : parts) {
            texts.clear();
            collect_texts(part.get(), texts);
            ASSERT_FALSE(texts.empty());
            for (const engine::text_field* text : texts) {
                const bool is_cubes = text->text() == lang_text(lang_enum::CUBE_PICK2);
                EXPECT_EQ(text->fitted_size(), is_cubes ? 22 : 24) << language << ": " << text->text();
            }
            part->dispose();
        }
    }
}

// The special tab pools four rows for its three armours; the other tabs pool as many rows as cover the box, and one.
TEST_F(shop_tabs, the_special_list_pools_four_rows) {
    struct pool_case {
        engine::ref<contents::shop::shop_part_abstract> part;
        unsigned rows;
    };
    const pool_case cases[] = {{engine::make<contents::shop::shop_special>(atlas.get()), 4},
                               {engine::make<contents::shop::shop_item>(atlas.get()), 6}};
    // The pool is seen through the holder: one sprite for each row held, up to the pool's size. No tab holds more rows
    // than its pool today, so this shows every row of a tab standing on a sprite of its own.
    for (const pool_case& each : cases) {
        game_manager::getInstance().vexel_root()->add_child(each.part.get());
        ui::common::list_maker& part = *each.part;
        // The list is made once: a second call keeps it and answers false.
        EXPECT_TRUE(part.init_list());
        const auto* const made = shown_list(each.part);
        EXPECT_FALSE(part.init_list());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(shown_list(each.part), made);
        for (const int sub_tab : {0, 1, 2}) {
            each.part->show(sub_tab);
            const auto* const pooled = shown_list(each.part)->list();
            const unsigned held = static_cast<unsigned>(pooled->last_item_index() + 1);
            EXPECT_EQ(static_cast<unsigned>(pooled->mask()->num_children()), std::min(held, each.rows))
                << "sub-tab " << sub_tab << " holds " << held;
        }
        each.part->dispose();
    }
}

// The battle items', gold packs' and special armours' rows draw their frames themselves, beneath what they show; their
// contents draw no frame of their own.
TEST_F(shop_tabs, rows_draw_their_frames_beneath_their_contents) {
    namespace shop = contents::shop;
    struct frame_case {
        engine::ref<shop::shop_part_abstract> part;
        int sub_tab;
        std::vector<std::string> frames;
    };
    const frame_case cases[] = {{engine::make<shop::shop_item>(atlas.get()), 0, {"list_type1"}},
                                {engine::make<shop::shop_goods>(atlas.get()), 2, {"list_type2", "list_type2_layer"}},
                                {engine::make<shop::shop_special>(atlas.get()), 0, {"list_type3"}}};
    const auto draws = [&](const engine::display_object* in_node, const std::string& in_frame) {
        const auto* const picture = dynamic_cast<const engine::image*>(in_node);
        return picture && picture->get_texture() == atlas->get_texture(in_frame);
    };
    for (const frame_case& each : cases) {
        game_manager::getInstance().vexel_root()->add_child(each.part.get());
        ui::common::list_maker& part = *each.part;
        EXPECT_TRUE(part.init_list());
        EXPECT_FALSE(part.init_list());
        each.part->show(each.sub_tab);
        const auto* const row = shown_list(each.part)->shown_row(0);
        ASSERT_NE(row, nullptr) << each.frames.front();
        const auto& children = row->children();
        ASSERT_GT(children.size(), each.frames.size()) << each.frames.front();
        for (std::size_t at = 0; at < each.frames.size(); ++at)
            EXPECT_TRUE(draws(children[at].get(), each.frames[at])) << each.frames[at] << " at " << at;
        const auto* const contents = dynamic_cast<const engine::container*>(children.back().get());
        ASSERT_NE(contents, nullptr);
        for (const auto& piece : contents->children())
            for (const std::string& frame : each.frames) EXPECT_FALSE(draws(piece.get(), frame)) << frame;
        each.part->dispose();
    }
}

// The lists hand each row the list's own record: its row kind and the index it needs.
TEST_F(shop_tabs, each_list_hands_its_rows_its_own_records) {
    namespace shop = contents::shop;
    const auto records_of = [&]<class List>(engine::ref<shop::shop_part_abstract> in_part, int in_sub_tab) {
        place(*in_part);
        in_part->show(in_sub_tab);
        const auto* const list = dynamic_cast<const List*>(shown_list(in_part));
        std::vector<std::pair<int, int>> rows;
        if (list)
            for (const auto& row : list->records()) rows.push_back(fields(row));
        in_part->dispose();
        return rows;
    };
    using item_list = shop::item::list::list;
    EXPECT_EQ(records_of.operator()<shop::item::list::list>(engine::make<shop::shop_item>(atlas.get()), 1),
              (std::vector<std::pair<int, int>>{{item_list::GOODS_TYPE_AD, 2},
                                                {item_list::GOODS_TYPE_AD, 3},
                                                {item_list::GOODS_TYPE_SPECIAL, 7},
                                                {item_list::GOODS_TYPE_SPECIAL, 8},
                                                {item_list::GOODS_TYPE_SPECIAL, 9},
                                                {item_list::GOODS_TYPE_SPECIAL, 10}}));
    EXPECT_EQ(records_of.operator()<shop::goods::list::list>(engine::make<shop::shop_goods>(atlas.get()), 2),
              (std::vector<std::pair<int, int>>{{0, 6}, {0, 7}, {0, 8}, {0, 9}, {0, 10}, {0, 11}}));
    EXPECT_EQ(records_of.operator()<shop::special::list::list>(engine::make<shop::shop_special>(atlas.get()), 0),
              (std::vector<std::pair<int, int>>{{1, 164}, {1, 163}, {1, 307}}));
    // Without cards the shield list holds the four paid picks, and the cube list its three bare item types.
    EXPECT_EQ(records_of.operator()<shop::equipment::list::list>(engine::make<shop::shop_equipment>(atlas.get()), 1),
              (std::vector<std::pair<int, int>>{{7, 1}, {0, 1}, {1, 1}, {11, 1}}));
    EXPECT_EQ(records_of.operator()<shop::equipment::cube_list::list>(engine::make<shop::shop_equipment>(atlas.get()),
                                                                      shop::shop_equipment::TAB_TYPE_CUBE),
              (std::vector<std::pair<int, int>>{{15, -1}, {16, -1}, {17, -1}}));
}

// The titles and descriptions (20, in the title font) and pity lines (17) of every kind of pick and cube row keep their
// size in every language, on every equipment type.
TEST_F(shop_tabs, pick_rows_keep_their_text_sizes_in_every_language) {
    auto* const gear =
        add_list<contents::shop::equipment::list::item>(game_manager::getInstance().vexel_root(), {0, 200, 768, 400},
                                                        {.item_height = contents::shop::ROW_HEIGHT}, atlas.get());
    auto* const cubes = add_list<contents::shop::equipment::cube_list::item>(
        game_manager::getInstance().vexel_root(), {0, 200, 768, 400}, {.item_height = contents::shop::ROW_HEIGHT},
        atlas.get());
    for (const auto language : LANGUAGES) {
        lang_manager::getInstance().set_lang(language);
        for (int kind = contents::shop::offer_kind::PICK_PREMIUM;
             kind <= contents::shop::offer_kind::CUBE_PICK_GRADE_A_51; ++kind)
            for (const int type : {0, 1, 2, 999}) {
                namespace kinds = contents::shop::offer_kind;
                if (kind == kinds::RANDOM_EQUIPMENT || kind == kinds::SLOT_ADD || kind == kinds::OFFLINE) continue;
                // The all-types rows are made for 999 only, every other row for one equipment type.
                const bool is_all_types = kind == kinds::PICK_PREMIUM_LV61_ALL ||
                                          kind == kinds::PICK_GRADE_A_LV61_ALL || kind == kinds::PICK_TOP10 ||
                                          kind == kinds::PICK_TOP20;
                if ((type == 999) != is_all_types) continue;
                const bool is_cube = kind >= kinds::CUBE_PICK_NORMAL;
                gear->make_list(is_cube ? std::vector<contents::shop::equipment::list::row_info>{}
                                        : std::vector<contents::shop::equipment::list::row_info>{{kind, type}},
                                false, atlas.get());
                cubes->make_list(is_cube ? std::vector<int>{kind} : std::vector<int>{}, false, atlas.get());
                run(0.1);
                std::vector<const engine::text_field*> texts;
                collect_texts(is_cube ? static_cast<engine::display_object*>(cubes) : gear, texts);
                int checked = 0;
                for (const engine::text_field* text : texts) {
                    const double size = text->format().size;
                    if (!text->visible() || text->text().empty() || (size != 20 && size != 17)) continue;
                    ++checked;
                    EXPECT_EQ(text->fitted_size(), size) << language << ", kind " << kind << ": " << text->text();
                    // Titles and descriptions are written in the title font.
                    if (size == 20) EXPECT_EQ(text->format().font, font_finder::title_font_vexel()) << kind;
                }
                EXPECT_GE(checked, 2) << language << ", kind " << kind;
            }
    }
}

// A part shown or reset picks its sub-tab through its bar, whose event builds the list, even for the sub-tab already
// chosen; the equipment picks mark theirs without it and build the list themselves.
TEST_F(shop_tabs, parts_choose_their_sub_tab_through_the_bar_event) {
    namespace shop = contents::shop;
    const auto events_of = [&](engine::ref<shop::shop_part_abstract> in_part, int in_sub_tab) {
        place(*in_part);
        sub_tab_list* bar = nullptr;
        for (const auto& child : in_part->children())
            if (auto* const found = dynamic_cast<sub_tab_list*>(child.get())) bar = found;
        int sent = 0;
        if (bar) bar->add_event_listener(tab_enum::EVENT_SELECT, screen.get(), [&sent](int) { ++sent; });
        in_part->show(-1);
        in_part->reset(in_sub_tab);
        const int shown = shown_sub_tab(in_part);
        in_part->dispose();
        return std::pair{sent, shown};
    };
    EXPECT_EQ(events_of(engine::make<shop::shop_skill>(atlas.get()), 0), std::pair(2, 0));
    EXPECT_EQ(events_of(engine::make<shop::shop_item>(atlas.get()), 1), std::pair(2, 1));
    EXPECT_EQ(events_of(engine::make<shop::shop_goods>(atlas.get()), 2), std::pair(2, 2));
    EXPECT_EQ(events_of(engine::make<shop::shop_special>(atlas.get()), 0), std::pair(2, 0));
    EXPECT_EQ(events_of(engine::make<shop::shop_equipment>(atlas.get()), 1), std::pair(0, 1));
}

// Each of the five tabs draws its own icon picture over its stone, in the bar's order.
TEST_F(shop_tabs, each_tab_draws_its_icon) {
    auto* const bar =
        game_manager::getInstance().vexel_root()->add_child(engine::make<contents::shop::tab::tab_list>(atlas.get()));
    const char* const icons[] = {"menu/equipment", "menu/skill", "menu/item", "menu/goods", "menu/special"};
    std::vector<const engine::texture*> drawn;
    for (const auto& child : bar->children())
        if (const auto* tab = dynamic_cast<const engine::container*>(child.get()))
            for (const auto& part : tab->children())
                if (const auto* picture = dynamic_cast<const engine::image*>(part.get()))
                    for (const char* icon : icons)
                        if (picture->get_texture() == atlas->get_texture(icon)) drawn.push_back(picture->get_texture());
    ASSERT_EQ(drawn.size(), std::size(icons));
    for (std::size_t at = 0; at < std::size(icons); ++at) EXPECT_EQ(drawn[at], atlas->get_texture(icons[at])) << at;
    bar->dispose();
}

// On an atlas without the sub-tab picture the bar stands without sub-tabs: a reset answers true and selects nothing, so
// the lists that follow the bar stay empty, while the item tab lists the type asked for under its empty bar.
TEST_F(shop_tabs, a_bar_without_its_picture_holds_no_sub_tab) {
    namespace shop = contents::shop;
    engine::ref<engine::texture_atlas> other;
    packbound::load_atlas(atlas_paths::of("popups/notice/notice"),
                          {screen, [&other](engine::texture_atlas* in_atlas) { other = in_atlas; }});
    run(1);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->get_texture("sub_tab_btn"), nullptr);
    const auto reset_of = [&](engine::ref<shop::shop_part_abstract> in_part, int in_sub_tab) {
        place(*in_part);
        in_part->show(-1);
        const bool answer = in_part->reset(in_sub_tab);
        const int shown = shown_sub_tab(in_part);
        in_part->dispose();
        return std::pair{answer, shown};
    };
    EXPECT_EQ(reset_of(engine::make<shop::shop_skill>(other.get()), 1), std::pair(true, -1));
    EXPECT_EQ(reset_of(engine::make<shop::shop_item>(other.get()), 1), std::pair(true, 1));
    EXPECT_EQ(reset_of(engine::make<shop::shop_goods>(other.get()), 2), std::pair(true, -1));
    EXPECT_EQ(reset_of(engine::make<shop::shop_special>(other.get()), 0), std::pair(true, -1));
}

// A sub-tab that the bar does not hold selects nothing: before the first choice the list stays empty, after one it
// keeps the sub-tab and the rows it showed.
TEST_F(shop_tabs, a_sub_tab_the_bar_lacks_leaves_the_list_as_it_was) {
    namespace shop = contents::shop;
    struct row_case {
        engine::ref<shop::shop_part_abstract> part;
        int shown;
    };
    const row_case cases[] = {{engine::make<shop::shop_skill>(atlas.get()), 0},
                              {engine::make<shop::shop_goods>(atlas.get()), 2},
                              {engine::make<shop::shop_special>(atlas.get()), 0}};
    for (const row_case& each : cases) {
        place(*each.part);
        each.part->show(7);
        EXPECT_EQ(shown_sub_tab(each.part), -1);
        EXPECT_EQ(shown_list(each.part)->shown_rows().size(), 0u);
        each.part->reset(-1);
        ASSERT_EQ(shown_sub_tab(each.part), each.shown);
        const std::size_t rows = shown_list(each.part)->shown_rows().size();
        EXPECT_TRUE(each.part->reset(7));
        EXPECT_EQ(shown_sub_tab(each.part), each.shown);
        EXPECT_EQ(shown_list(each.part)->shown_rows().size(), rows);
        each.part->dispose();
    }
}

// The random equipment shop hears which sub-tab the equipment picks show, and that none is once the shop closes.
TEST_F(shop_tabs, the_random_shop_knows_the_shown_equipment_sub_tab_until_the_shop_closes) {
    auto& random_shop = logic::equipment::equipment_shop_info_manager::getInstance();
    const auto part = engine::make<contents::shop::shop_equipment>(atlas.get());
    game_manager::getInstance().vexel_root()->add_child(part.get());
    // Both lists are made once; the second call answers false.
    EXPECT_TRUE(part->init_list());
    EXPECT_FALSE(part->init_list());
    part->show(2);
    EXPECT_EQ(random_shop.current_tab(), 2);
    part->reset(contents::shop::shop_equipment::TAB_TYPE_CUBE);
    EXPECT_EQ(random_shop.current_tab(), contents::shop::shop_equipment::TAB_TYPE_CUBE);
    // Hidden, the part hears the game's cool-down news no more.
    const auto& game = game_manager::getInstance();
    EXPECT_TRUE(game.has_event_listener(game_enum::EVENT_EQUIPMENT_SHOP_COOLTIME_REFRESH));
    part->hide();
    EXPECT_FALSE(game.has_event_listener(game_enum::EVENT_EQUIPMENT_SHOP_COOLTIME_REFRESH));
    part->dispose();
    EXPECT_EQ(random_shop.current_tab(), -1);
}

// "event_refresh_shop" with -1 or the marked sub-tab rebuilds the equipment list for the marked sub-tab, never for
// another; with the cubes marked it is the equipment list behind them that is rebuilt, and the cube list stays shown.
TEST_F(shop_tabs, a_shop_refresh_rebuilds_the_equipment_list_of_the_marked_sub_tab) {
    namespace shop = contents::shop;
    using logic::equipment::equipment_manager;
    const auto part = shown_part<shop::shop_equipment>(2);
    const auto* const gear = dynamic_cast<const shop::equipment::list::list*>(shop::shop_part_probe::main_list(part));
    ASSERT_NE(gear, nullptr);
    const auto slot_types = [&] {
        std::vector<int> types;
        for (const auto& row : gear->records()) types.push_back(row.equipment_type);
        return types;
    };
    const auto refresh = [](int in_type) {
        equipment_manager::getInstance().dispatch_event(equipment_manager::EVENT_REFRESH_SHOP, in_type);
    };
    ASSERT_FALSE(slot_types().empty());
    refresh(-1);
    EXPECT_THAT(slot_types(), ::testing::Each(2));

    part->reset(shop::shop_equipment::TAB_TYPE_CUBE);
    shop::shop_list* const cubes = shown_list(part);
    ASSERT_NE(cubes, shop::shop_part_probe::main_list(part));
    refresh(0);
    EXPECT_THAT(slot_types(), ::testing::Each(2)) << "another slot type leaves the list";
    refresh(-1);
    EXPECT_THAT(slot_types(), ::testing::Each(shop::shop_equipment::TAB_TYPE_CUBE));
    EXPECT_EQ(shown_list(part), cubes);
    EXPECT_TRUE(cubes->visible());
    EXPECT_FALSE(shop::shop_part_probe::main_list(part)->visible());
    part->dispose();
}

// The gold packs rebuilt for the sub-tab they show, by the shop's remake or by the bar choosing it again, stay where
// the player scrolled them.
TEST_F(shop_tabs, the_gold_packs_keep_their_scroll_when_rebuilt) {
    namespace shop = contents::shop;
    const auto part = shown_part<shop::shop_goods>(2);
    ASSERT_NE(shown_list(part), nullptr);
    shown_list(part)->set_offset(-120);
    logic::shop::shop_manager::getInstance().dispatch_remake_list();
    EXPECT_EQ(shown_list(part)->offset(), -120);
    part->reset(2);
    EXPECT_EQ(shown_list(part)->offset(), -120);
    part->dispose();
}

// The picture of a shop row's contents; null without a row or a picture.
const user_pic* row_picture(const engine::display_object* in_row) {
    const auto* const row = dynamic_cast<const engine::container*>(in_row);
    if (!row || row->children().empty()) return nullptr;
    const auto* const contents = dynamic_cast<const engine::container*>(row->children().back().get());
    if (!contents) return nullptr;
    for (const auto& piece : contents->children())
        if (const auto* const picture = dynamic_cast<const user_pic*>(piece.get())) return picture;
    return nullptr;
}

// A gold pack's picture stands in its row's top left corner, with no inset of the other rows.
TEST_F(shop_tabs, a_gold_pack_picture_stands_in_its_row_corner) {
    const auto part = shown_part<contents::shop::shop_goods>(2);
    const user_pic* const picture = row_picture(shown_list(part)->shown_row(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->x(), 0);
    EXPECT_EQ(picture->y(), 0);
    part->dispose();
}

// The gold packs' pictures wait in the shared queue under the empty category, so dropping that category drops them.
TEST_F(shop_tabs, the_gold_pack_pictures_queue_under_the_empty_category) {
    const auto part = shown_part<contents::shop::shop_goods>(2);
    // The first picture is already out when the list is built; the ones behind it are still queued.
    EXPECT_TRUE(file_loader_one_by_one::getInstance().reset_category(""));
    run(1);
    for (int position = 1; position < 5; ++position) {
        const user_pic* const picture = row_picture(shown_list(part)->shown_row(position));
        ASSERT_NE(picture, nullptr) << "pack " << position;
        EXPECT_EQ(picture->num_children(), 0) << "pack " << position;
    }
    part->dispose();
}

// A skill taken of the shown sub-tab's type starts the skill list again from the top; one of the other type, one
// missing from the table, or any take while the tab is hidden leaves the list where it stood.
TEST_F(shop_tabs, a_skill_taken_rebuilds_only_the_shown_list_of_its_type) {
    namespace shop = contents::shop;
    using logic::skill::skill_manager;
    const auto part = shown_part<shop::shop_skill>(0);
    ASSERT_NE(shown_list(part), nullptr);
    int attack = -1, sub = -1;
    for (const auto& skill : logic::skill::data::local_data::getInstance().data()) {
        if (skill.type() == 0 && attack < 0) attack = skill.index();
        if (skill.type() == 1 && sub < 0) sub = skill.index();
    }
    ASSERT_GE(attack, 0);
    ASSERT_GE(sub, 0);
    const auto offset_after_take = [&](int in_skill_index) {
        shown_list(part)->set_offset(-120);
        skill_manager::getInstance().dispatch_event(skill_manager::EVENT_TAKE_SKILL, in_skill_index);
        return shown_list(part)->offset();
    };
    EXPECT_EQ(offset_after_take(sub), -120);
    EXPECT_EQ(offset_after_take(-5), -120);
    EXPECT_EQ(offset_after_take(attack), 0);
    part->hide();
    EXPECT_EQ(offset_after_take(attack), -120);
    part->dispose();
}

// A rebuild after a take hands the next skill to the rows already made: they write it into the widgets they hold.
TEST_F(shop_tabs, a_skill_row_keeps_its_widgets_for_the_next_skill) {
    namespace shop = contents::shop;
    using logic::skill::skill_manager;
    const auto part = shown_part<shop::shop_skill>(0);
    run(0.1);
    const auto first_row = [&] { return static_cast<shop::skill::list::item*>(shown_list(part)->shown_row(0)); };
    const auto name_of = [](const shop::skill::list::item* in_row) {
        std::vector<const engine::text_field*> texts;
        collect_texts(in_row, texts);
        return texts.empty() ? nullptr : texts.front();
    };
    shop::skill::list::item* const row = first_row();
    ASSERT_NE(row, nullptr);
    const int taken = row->info()->index();
    const engine::text_field* const name = name_of(row);
    ASSERT_NE(name, nullptr);
    ASSERT_EQ(name->text(), logic::skill::data::local_data::getInstance().get_data_using_index(taken)->name());

    ASSERT_TRUE(logic::skill::info::skill_info_manager::getInstance().add_item(taken, true, -1, 0));
    skill_manager::getInstance().dispatch_event(skill_manager::EVENT_TAKE_SKILL, taken);
    run(0.1);
    ASSERT_EQ(first_row(), row);
    const int next = row->info()->index();
    EXPECT_NE(next, taken);
    EXPECT_EQ(name_of(row), name);
    EXPECT_EQ(name->text(), logic::skill::data::local_data::getInstance().get_data_using_index(next)->name());
    part->dispose();
}

// A touch on a skill's price clicks and asks to confirm the purchase of that skill by name.
TEST_F(shop_tabs, a_skill_price_asks_to_confirm_that_skill) {
    namespace shop = contents::shop;
    const auto part = shown_part<shop::shop_skill>(0);
    run(0.1);
    const auto* const row = static_cast<shop::skill::list::item*>(shown_list(part)->shown_row(0));
    ASSERT_NE(row, nullptr);
    const std::string question = lang_text(lang_enum::SKILL_BUY_CONFIRM, row->info()->name());
    const buy_btn* price = nullptr;
    for (const auto& piece : row->children())
        if (const auto* const button = dynamic_cast<const buy_btn*>(piece.get())) price = button;
    ASSERT_NE(price, nullptr);
    const int clicks = effects_started();
    tap_middle(*price);
    run(0.5);
    EXPECT_EQ(effects_started(), clicks + 1);
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
    std::vector<const engine::text_field*> texts;
    collect_texts(drive::popup_lookup::get_popup(popup_enums::POPUP_COMMON_CONFIRM), texts);
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const engine::text_field* in_text) {
        return in_text->text() == question;
    })) << question;
    popup_manager::getInstance().hide(popup_enums::POPUP_COMMON_CONFIRM);
    run(0.5);
    part->dispose();
}

// Of the cube picks only the level 51 row writes the pity line, from its first showing on, under its description; the
// two level 51 rows wear the level badge, the grade A row the legend mark too, and they take them away with them.
TEST_F(shop_tabs, only_the_level_51_cube_row_counts_down_to_its_grade_a_cube) {
    namespace kinds = contents::shop::offer_kind;
    auto* const list = add_list<contents::shop::equipment::cube_list::item>(
        game_manager::getInstance().vexel_root(), {0, 200, 768, 400}, {.item_height = contents::shop::ROW_HEIGHT},
        atlas.get());
    const std::string pity = lang_text(lang_enum::TXT_CUBE_FIX, 6);
    std::map<int, double> title_y;
    for (const int kind : {kinds::CUBE_PICK_NORMAL, kinds::CUBE_PICK_NORMAL_51, kinds::CUBE_PICK_GRADE_A_51}) {
        list->make_list({kind}, false, atlas.get());
        run(0.1);
        std::vector<const engine::text_field*> texts;
        collect_texts(list, texts);
        const bool has_pity = std::ranges::any_of(texts, [&](const auto* in_text) { return in_text->text() == pity; });
        EXPECT_EQ(has_pity, kind == kinds::CUBE_PICK_NORMAL_51) << kind;
        for (const engine::text_field* text : texts)
            if (text->visible() && text->format().size == 20 && !title_y.contains(kind)) title_y[kind] = text->y();
        if (has_pity) {
            const auto line = std::ranges::find_if(texts, [&](const auto* in_text) { return in_text->text() == pity; });
            const auto desc = std::ranges::find_if(
                texts, [](const auto* in_text) { return in_text->text() == lang_text(lang_enum::CUBE_51_PICK_DESC); });
            ASSERT_NE(desc, texts.end());
            EXPECT_GT((*line)->y(), (*desc)->y());
            EXPECT_LE((*line)->y() + (*line)->height(), contents::shop::ROW_HEIGHT);
        }
        EXPECT_EQ(shows("equipment/lv_51"), kind != kinds::CUBE_PICK_NORMAL) << kind;
        EXPECT_EQ(shows("equipment/symbol_legend"), kind == kinds::CUBE_PICK_GRADE_A_51) << kind;
    }
    list->make_list({});
    run(0.1);
    EXPECT_FALSE(shows("equipment/lv_51") || shows("equipment/symbol_legend"));
    // Its title stands a few units higher than the others', to make room for the line.
    EXPECT_EQ(title_y[kinds::CUBE_PICK_NORMAL], title_y[kinds::CUBE_PICK_GRADE_A_51]);
    EXPECT_EQ(title_y[kinds::CUBE_PICK_NORMAL] - title_y[kinds::CUBE_PICK_NORMAL_51], 6);
}

// A cube row draws its own frame beneath the pick of its entry's item type, and a finished pick brings that pick up to
// date in place rather than building it anew.
TEST_F(shop_tabs, a_cube_row_stands_its_pick_on_its_frame_and_keeps_it_through_a_pick) {
    using row = contents::shop::equipment::cube_list::item;
    auto* const list =
        add_list<row>(game_manager::getInstance().vexel_root(), {0, 200, 768, 600},
                      {.item_height = contents::shop::ROW_HEIGHT, .gap_v = contents::shop::ROW_GAP}, atlas.get());
    list->make_list({16, 17, 15}, false, atlas.get());
    run(0.1);
    const std::vector<row_layer*> rows = list->shown_rows();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<const engine::display_object*> picks;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const auto* const cube = static_cast<const row*>(rows[at]);
        EXPECT_EQ(cube->item_type(), (std::array{16, 17, 15})[at]);
        ASSERT_EQ(cube->num_children(), 2) << at;
        const auto* const frame = dynamic_cast<const engine::image*>(cube->child_at(0));
        ASSERT_NE(frame, nullptr) << at;
        EXPECT_EQ(frame->get_texture()->name(), "list_type5");
        picks.push_back(cube->child_at(1));
    }
    for (row_layer* const shown : rows) EXPECT_TRUE(static_cast<row*>(shown)->refresh_pick());
    for (std::size_t at = 0; at < rows.size(); ++at) EXPECT_EQ(rows[at]->child_at(1), picks[at]) << at;
    list->make_list({});
    run(0.1);
}

// An equipment row builds its contents anew each time it is drawn, but a finished pick brings them up to date in place;
// a row that shows no pick answers false to a pick, and an emptied list leaves its rows unset.
TEST_F(shop_tabs, an_equipment_row_rebuilds_when_drawn_and_keeps_its_pick_through_a_pick) {
    namespace shop = contents::shop;
    using row = shop::equipment::list::item;
    auto* const list = add_list<row>(game_manager::getInstance().vexel_root(), {0, 200, 768, 600},
                                     {.item_height = shop::ROW_HEIGHT, .gap_v = shop::ROW_GAP}, atlas.get());
    list->make_list({{shop::offer_kind::PICK_PREMIUM, 1}, {shop::offer_kind::SLOT_ADD, 1}}, false, atlas.get());
    run(0.1);
    const std::vector<row_layer*> rows = list->shown_rows();
    ASSERT_EQ(rows.size(), 2u);
    auto* const pick = static_cast<row*>(rows[0]);
    EXPECT_EQ(pick->item_type(), shop::offer_kind::PICK_PREMIUM);
    ASSERT_EQ(pick->num_children(), 1);
    // Held, so that contents built anew cannot take its place in memory.
    const engine::ref<const engine::display_object> built = pick->child_at(0);
    EXPECT_TRUE(pick->refresh_pick());
    EXPECT_EQ(pick->child_at(0), built.get());
    EXPECT_FALSE(static_cast<row*>(rows[1])->refresh_pick());
    pick->refresh();
    ASSERT_EQ(pick->num_children(), 1);
    EXPECT_NE(pick->child_at(0), built.get());
    list->make_list({});
    run(0.1);
}

// A special row stands on its frame; drawn again on the same armour it keeps its contents as they are, and another
// armour is shown in the same contents.
TEST_F(shop_tabs, a_special_row_keeps_its_contents_from_one_armour_to_the_next) {
    namespace shop = contents::shop;
    using ee = logic::equipment::equipment_enum;
    using row = shop::special::list::item;
    auto* const list = add_list<row>(game_manager::getInstance().vexel_root(), {0, 200, 768, 600},
                                     {.item_height = shop::ARMOR_ROW_HEIGHT}, atlas.get());
    const auto show = [&](int in_armor) {
        list->make_list({{shop::special::list::list::GOODS_TYPE_ARMOR, in_armor}}, false, atlas.get());
        run(0.1);
    };
    show(ee::INDEX_ARMOR_BLOOD);
    ASSERT_EQ(list->shown_rows().size(), 1u);
    const row_layer* const shown = list->shown_rows().front();
    ASSERT_EQ(shown->num_children(), 2);
    const auto* const frame = dynamic_cast<const engine::image*>(shown->child_at(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->get_texture()->name(), "list_type3");
    // Held, so that contents made anew cannot take its place in memory.
    const engine::ref<const engine::display_object> contents = shown->child_at(1);
    const auto name_of = [](int in_armor) {
        const auto* armor = logic::equipment::data::local_data::getInstance().get_data_using_index(in_armor);
        return fill_text(
            "- {0}",
            logic::equipment::base_data::local_data::getInstance().get_data_using_index(armor->base_index())->name());
    };
    ASSERT_TRUE(shows(name_of(ee::INDEX_ARMOR_BLOOD)));
    list->refresh();
    run(0.1);
    EXPECT_EQ(shown->child_at(1), contents.get());
    show(ee::INDEX_ARMOR_WOOD);
    EXPECT_EQ(list->shown_rows().front()->child_at(1), contents.get());
    EXPECT_TRUE(shows(name_of(ee::INDEX_ARMOR_WOOD)));
    EXPECT_FALSE(shows(name_of(ee::INDEX_ARMOR_BLOOD)));
    list->make_list({});
    run(0.1);
}

// A gold pack row fills its contents again in place for other goods, and keeps what it showed for goods the price
// table lacks.
TEST_F(shop_tabs, a_gold_pack_row_keeps_its_pack_for_goods_without_a_price) {
    namespace shop = contents::shop;
    using row = shop::goods::list::item;
    auto* const list = add_list<row>(game_manager::getInstance().vexel_root(), {0, 200, 768, 600},
                                     {.item_height = shop::ROW_HEIGHT}, atlas.get());
    const auto show = [&](int in_goods) {
        list->make_list({{shop::goods::list::list::TYPE_GOODS, in_goods}}, false, atlas.get());
        run(0.1);
    };
    show(6);
    ASSERT_EQ(list->shown_rows().size(), 1u);
    const row_layer* const shown = list->shown_rows().front();
    ASSERT_GT(shown->num_children(), 0);
    // Held, so that contents made anew cannot take its place in memory.
    const engine::ref<const engine::display_object> contents = shown->child_at(shown->num_children() - 1);
    ASSERT_TRUE(shows("50,000"));
    show(7);
    EXPECT_EQ(shown->child_at(shown->num_children() - 1), contents.get());
    EXPECT_TRUE(shows("105,000"));
    show(999);
    EXPECT_EQ(shown->child_at(shown->num_children() - 1), contents.get());
    EXPECT_TRUE(shows("105,000"));
    list->make_list({});
    run(0.1);
}

// A pick or cube row shows exactly one of its price and card buttons; on an atlas without the button picture it builds
// neither and stands without a button.
TEST_F(shop_tabs, a_pick_row_without_the_button_picture_builds_no_button) {
    namespace kinds = contents::shop::offer_kind;
    namespace buttons = ui::common::buy_btn;
    engine::ref<engine::texture_atlas> other;
    packbound::load_atlas(atlas_paths::of("popups/notice/notice"),
                          {screen, [&other](engine::texture_atlas* in_atlas) { other = in_atlas; }});
    run(1);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->get_texture("btn_buy"), nullptr);
    // The buttons the row holds, and how many of them show.
    const auto buttons_of = [&](engine::texture_atlas* in_atlas, int in_kind, int in_type) {
        engine::container* list = nullptr;
        if (in_kind >= kinds::CUBE_PICK_NORMAL) {
            auto* const cubes = add_list<contents::shop::equipment::cube_list::item>(
                game_manager::getInstance().vexel_root(), {0, 200, 768, 400},
                {.item_height = contents::shop::ROW_HEIGHT}, in_atlas);
            cubes->make_list({in_kind}, false, in_atlas);
            list = cubes;
        } else {
            auto* const gear = add_list<contents::shop::equipment::list::item>(
                game_manager::getInstance().vexel_root(), {0, 200, 768, 400},
                {.item_height = contents::shop::ROW_HEIGHT}, in_atlas);
            gear->make_list({{in_kind, in_type}}, false, in_atlas);
            list = gear;
        }
        run(0.1);
        std::pair<int, int> found{0, 0};
        const auto walk = [&found](auto&& in_self, const engine::display_object* in_node) -> void {
            if (dynamic_cast<const buttons::buy_btn*>(in_node) || dynamic_cast<const buttons::free_btn*>(in_node)) {
                ++found.first;
                if (in_node->visible()) ++found.second;
            }
            if (const auto* group = dynamic_cast<const engine::container*>(in_node))
                for (const auto& child : group->children()) in_self(in_self, child.get());
        };
        walk(walk, list);
        list->dispose();
        return found;
    };
    const std::pair<int, int> cases[] = {{kinds::PICK_PREMIUM_LV61, 0}, {kinds::PICK_PREMIUM, 1},
                                         {kinds::PICK_NORMAL, 2},       {kinds::PICK_NORMAL_MULTI, 0},
                                         {kinds::CUBE_PICK_NORMAL, -1}, {kinds::CUBE_PICK_NORMAL_51, -1}};
    for (const auto& [kind, type] : cases) {
        EXPECT_EQ(buttons_of(atlas.get(), kind, type), std::pair(2, 1)) << kind;
        EXPECT_EQ(buttons_of(other.get(), kind, type), std::pair(0, 0)) << kind;
    }
    // Without a card, a pick taken with cards alone holds its card button only, hidden; the premium 61 pick for every
    // type holds its price as well, which shows.
    const std::tuple<int, int, std::pair<int, int>> card_cases[] = {{kinds::PICK_GRADE_A, 0, {1, 0}},
                                                                    {kinds::PICK_TOP10, 999, {1, 0}},
                                                                    {kinds::PICK_PREMIUM_LV61_ALL, 999, {2, 1}}};
    for (const auto& [kind, type, made] : card_cases) {
        EXPECT_EQ(buttons_of(atlas.get(), kind, type), made) << kind;
        EXPECT_EQ(buttons_of(other.get(), kind, type), std::pair(0, 0)) << kind;
    }
}

// Each tab's list is made in its part where the shop places it, below the middle, and scrolls under a finger there.
TEST_F(shop_tabs, every_tab_list_scrolls_where_the_shop_shows_it) {
    const auto shown_list_under = [](engine::display_object* in_node) {
        contents::shop::shop_list* found = nullptr;
        const std::function<void(engine::display_object*)> walk = [&](engine::display_object* in_at) {
            if (found || !in_at || !in_at->visible()) return;
            if (auto* const list = dynamic_cast<contents::shop::shop_list*>(in_at)) found = list;
            if (engine::container* const holder = in_at->as_container())
                for (const auto& child : holder->children()) walk(child.get());
        };
        walk(in_node);
        return found;
    };
    for (const int tab : {contents::shop::tab::tab_list::TAB_SKILL, contents::shop::tab::tab_list::TAB_ITEM,
                          contents::shop::tab::tab_list::TAB_GOODS}) {
        SCOPED_TRACE(tab);
        popup_manager::getInstance().show(popup_enums::POPUP_SHOP, shop_arg{.tab = tab});
        run(2);
        auto* const list = shown_list_under(drive::popup_lookup::get_popup(popup_enums::POPUP_SHOP));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->offset(), 0);
        const engine::rect box = list->global_bounds();
        const double ratio = enums::RESOLUTION_RATIO();
        const double x = (box.x + 40) / ratio;
        drag({x, (box.y + 400) / ratio}, {x, (box.y + 150) / ratio}, 0.5);
        run(1);
        EXPECT_LT(list->offset(), 0);
        popup_manager::getInstance().hide(popup_enums::POPUP_SHOP);
        run(1);
    }
}

} // namespace
} // namespace packbound
