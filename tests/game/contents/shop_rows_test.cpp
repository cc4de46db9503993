#include <algorithm>
#include <functional>
#include <set>

#include "engine/vexel/text_field.h"
#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/contents/shop/equipment/cube_list/list.h"
#include "game/contents/shop/equipment/list/list.h"
#include "game/contents/shop/goods/list/list.h"
#include "game/contents/shop/item/list/list.h"
#include "game/contents/shop/shop_row.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/equipment_shop_info/equipment_shop_info_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/user/user_data.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/screen.h"
#include "game/ui/vexel/decoration.h"
#include "tests/support/game_test.h"
#include "tests/support/sound_probe.h"

namespace packbound {
namespace {

namespace shop = contents::shop;
using ee = logic::equipment::equipment_enum;
using logic::equipment::equipment_shop_info_manager;
using logic::equipment::info::equipment_info;

class random_offer_row : public game_test {
protected:
    void SetUp() override {
        game_test::SetUp();
        ASSERT_TRUE(shops().refresh(ee::TYPE_SHIELD));
        ASSERT_EQ(offers().size(), 2u);
        // The rows' buttons are the shop's own price picture.
        packbound::load_atlas(atlas_paths::of("contents/shop/shop"),
                              {screen, [this](engine::texture_atlas* in_atlas) { atlas_ = in_atlas; }});
        run(1);
        ASSERT_NE(atlas_, nullptr);
        list_ = add_list<shop::equipment::list::item>(game_manager::getInstance().vexel_root(), {0, 200, 768, 400},
                                                      {.item_height = shop::ROW_HEIGHT}, atlas_.get());
    }

    static equipment_shop_info_manager& shops() { return equipment_shop_info_manager::getInstance(); }
    static const std::vector<engine::ref<equipment_info>>& offers() {
        return shops().get_info_using_type(ee::TYPE_SHIELD)->info_vec();
    }
    /// A list of the other tabs' rows, which take their offer as it stands.
    /// A list of gold pack rows, each handed the pack of its goods.
    list_view<shop::goods::list::record>* add_goods_list() {
        return add_list<shop::goods::list::item>(game_manager::getInstance().vexel_root(), {0, 200, 768, 400},
                                                 {.item_height = shop::ROW_HEIGHT}, atlas_.get());
    }
    list_view<shop::offer>* add_offer_list() {
        return add_list<shop::shop_row_of<shop::offer>>(game_manager::getInstance().vexel_root(), {0, 200, 768, 400},
                                                        {.item_height = shop::ROW_HEIGHT}, atlas_.get());
    }
    static std::string name_of(const equipment_info* in_piece) { return in_piece->base_data()->name(); }
    void show(std::vector<equipment_info*> in_pieces) {
        std::vector<shop::equipment::list::row_info> rows;
        for (equipment_info* piece : in_pieces)
            rows.push_back({shop::offer_kind::RANDOM_EQUIPMENT, ee::TYPE_SHIELD, piece});
        // The rows take the shop's atlas as the shop's lists hand it to them.
        list_->make_list(std::move(rows), false, atlas_.get());
        run(0.1);
    }

    list_view<shop::equipment::list::row_info>* list_ = nullptr;
    engine::ref<engine::texture_atlas> atlas_;
};

// Only the equipment tab's rows stand on that tab's base; the cube picks and the other tabs' rows stand on the shop's.
TEST_F(random_offer_row, only_the_equipment_tabs_rows_stand_on_its_base) {
    using pick_base = shop::equipment::list::contents::contents_abstract;
    using maker =
        engine::ref<shop::row_contents> (*)(shop::shop_row*, const engine::texture_atlas*, const shop::offer&);
    const struct {
        maker make;
        int kind;
        int index;
        bool is_equipment_row;
    } cases[] = {
        {shop::equipment::list::make_contents, shop::offer_kind::PICK_NORMAL, ee::TYPE_WEAPON, true},
        {shop::make_dormant_contents, shop::offer_kind::SLOT_ADD, ee::TYPE_WEAPON, true},
        {shop::equipment::cube_list::make_contents, shop::offer_kind::CUBE_PICK_NORMAL, -1, false},
        {shop::make_contents, shop::offer_kind::GOODS, logic::shop::shop_enum::TYPE_GOLD1, false},
        {shop::make_contents, shop::offer_kind::ARMOR, ee::INDEX_ARMOR_BLOOD, false},
    };
    for (const auto& each : cases) {
        const engine::ref<shop::row_contents> made = each.make(nullptr, atlas_.get(), {each.kind, each.index});
        ASSERT_TRUE(made) << each.kind;
        EXPECT_EQ(dynamic_cast<pick_base*>(made.get()) != nullptr, each.is_equipment_row) << each.kind;
    }
}

TEST_F(random_offer_row, shows_and_sells_the_piece_it_was_made_with) {
    equipment_info* first = offers()[0].get();
    equipment_info* second = offers()[1].get();
    const std::string first_name = name_of(first);
    const std::string second_name = name_of(second);
    ASSERT_NE(first_name, second_name);
    second->set_pay_info(logic::shop::shop_enum::PAY_TYPE_GOLD, 12345);
    logic::user::user_data::getInstance().gold_add(20000, "");
    show({second});
    EXPECT_TRUE(shows(second_name));
    EXPECT_FALSE(shows(first_name));
    // Its first stat reads as one line, with its name.
    const auto stat = second->stat_include_reinforcement_vec()->front();
    EXPECT_TRUE(shows(obj::stat_manager::getInstance().str_stat(stat.index(), stat.value(), true)));

    const int bought_row = second->equipment_index();
    auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
    const auto count_of_row = [&] {
        const auto pieces = bag.get_item_vec(ee::TYPE_ALL);
        return std::count_if(pieces.begin(), pieces.end(),
                             [&](const equipment_info* in_piece) { return in_piece->equipment_index() == bought_row; });
    };
    const auto held = count_of_row();
    const double gold = logic::user::user_data::getInstance().gold();
    ASSERT_TRUE(press("12,345"));
    run(0.5);
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    run(0.5);
    EXPECT_EQ(gold - logic::user::user_data::getInstance().gold(), 12345);
    EXPECT_FALSE(offers()[1]);
    EXPECT_TRUE(offers()[0]);
    EXPECT_EQ(count_of_row(), held + 1);

    // Made anew, the row of the piece that went shows nothing to buy, and buys nothing.
    list_->refresh();
    run(0.1);
    EXPECT_FALSE(shows(second_name));
    EXPECT_FALSE(press("12,345"));
    EXPECT_EQ(gold - logic::user::user_data::getInstance().gold(), 12345);
}

// A touch on the offer's texts opens the piece's detail without a sound; only the price button clicks.
TEST_F(random_offer_row, a_touch_on_its_texts_opens_the_piece_in_silence) {
    equipment_info* offered = offers()[0].get();
    show({offered});
    const int clicks = effects_started();
    ASSERT_TRUE(press(name_of(offered)));
    run(0.5);
    EXPECT_EQ(effects_started(), clicks);
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT));
}

// Once the shop renews under a standing row, the row's price button no longer acts, not even with its click.
TEST_F(random_offer_row, a_piece_the_shop_let_go_leaves_its_button_silent) {
    equipment_info* offered = offers()[0].get();
    offered->set_pay_info(logic::shop::shop_enum::PAY_TYPE_GOLD, 12345);
    show({offered});
    const int clicks = effects_started();
    ASSERT_TRUE(shops().refresh(ee::TYPE_SHIELD));
    press("12,345");
    run(0.5);
    EXPECT_EQ(effects_started(), clicks);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM));
}

// The first stat is weighed against the piece the hero wears in that slot on the current costume set.
TEST_F(random_offer_row, weighs_its_first_stat_against_the_worn_piece_of_its_slot) {
    equipment_info* offered = offers()[0].get();
    const auto stat = offered->stat_include_reinforcement_vec()->front();
    const obj::stat_manager& rules = obj::stat_manager::getInstance();
    const std::string whole = rules.str_diff_stat_using_value(stat.index(), rules.diff_stat(stat, nullptr, -1));
    ASSERT_NE(whole.find('+'), std::string::npos);
    show({offered});
    EXPECT_TRUE(shows(whole));

    // The same piece worn on the current costume set: nothing to gain or lose.
    const unsigned set = logic::dress::full_set::full_set_manager::getInstance().current_full_set_index();
    logic::dress::full_set::full_set_info_manager::getInstance().add_item(static_cast<int>(set));
    const int copy = logic::equipment::info::equipment_info_manager::getInstance().add_item(
        offered, logic::shop::shop_enum::PAY_TYPE_GOLD, 0, false, false);
    ASSERT_GE(copy, 0);
    ASSERT_TRUE(logic::equipment::equipment_manager::getInstance().set_equip(
        ee::TYPE_SHIELD, obj::unit_enum::UNIT_TYPE_HERO, static_cast<int>(set), copy, false, false));
    list_->refresh();
    run(0.1);
    EXPECT_TRUE(shows(name_of(offered)));
    EXPECT_FALSE(shows(whole));
}

// The grade and the name both take the grade's colour; the light behind the picture takes no touch.
TEST_F(random_offer_row, writes_grade_and_name_in_the_grade_colour) {
    for (const auto& offered : offers()) {
        show({offered.get()});
        const std::uint32_t colour = ee::get_grade_color(offered->data()->grade(), true);
        const std::string grade = fill_text("<{0}>", ee::str_grade(offered->data()->grade(), true));
        std::vector<const engine::text_field*> texts;
        std::vector<const decoration*> lights;
        std::function<void(const engine::display_object&)> walk = [&](const engine::display_object& in_object) {
            if (const auto* text = dynamic_cast<const engine::text_field*>(&in_object))
                if (text->text() == grade || text->text() == name_of(offered.get())) texts.push_back(text);
            if (const auto* light = dynamic_cast<const decoration*>(&in_object)) lights.push_back(light);
            if (const auto* inner = dynamic_cast<const engine::container*>(&in_object))
                for (int at = 0; at < inner->num_children(); ++at) walk(*inner->child_at(at));
        };
        walk(*list_);
        ASSERT_EQ(texts.size(), 2u) << name_of(offered.get());
        for (const engine::text_field* text : texts) EXPECT_EQ(text->format().color, colour) << text->text();
        ASSERT_EQ(lights.size(), 1u);
        EXPECT_FALSE(lights.front()->touchable());
    }
}

// A piece of more than two lines writes its name after its grade on one line at 18, any other under it at 20; the row
// makes no text beyond its grade, name, stat, difference and time.
TEST_F(random_offer_row, sets_grade_and_name_at_their_layout_s_size_and_makes_no_other_text) {
    // The shop renews until it has offered both layouts.
    std::set<bool> layouts;
    for (int renewal = 0; renewal < 200 && layouts.size() < 2; ++renewal) {
        ASSERT_TRUE(shops().refresh(ee::TYPE_SHIELD));
        const auto& offered = offers().front();
        const bool is_long = offered->stat_size() + offered->ability_size() > 2;
        if (!layouts.insert(is_long).second) continue;
        show({offered.get()});
        const std::string grade = fill_text("<{0}>", ee::str_grade(offered->data()->grade(), true));
        const engine::text_field* grade_text = nullptr;
        const engine::text_field* name_text = nullptr;
        std::vector<const engine::text_field*> texts;
        std::function<void(const engine::display_object&)> walk = [&](const engine::display_object& in_object) {
            if (const auto* text = dynamic_cast<const engine::text_field*>(&in_object)) {
                texts.push_back(text);
                if (text->text() == grade) grade_text = text;
                if (text->text() == name_of(offered.get())) name_text = text;
            }
            if (const auto* inner = dynamic_cast<const engine::container*>(&in_object))
                for (int at = 0; at < inner->num_children(); ++at) walk(*inner->child_at(at));
        };
        walk(*list_);
        SCOPED_TRACE(name_of(offered.get()));
        ASSERT_NE(grade_text, nullptr);
        ASSERT_NE(name_text, nullptr);
        // The price button's own texts stand inside it.
        const auto own_texts = std::ranges::count_if(
            texts, [&](const engine::text_field* in_text) { return in_text->parent() == grade_text->parent(); });
        EXPECT_EQ(own_texts,
                  offered->stat_include_reinforcement_vec().value_or(std::vector<obj::stat_data>()).empty() ? 3 : 5);
        const double size = is_long ? 18 : 20;
        EXPECT_EQ(grade_text->format().size, size);
        EXPECT_EQ(name_text->format().size, size);
        if (is_long) {
            EXPECT_EQ(name_text->y(), grade_text->y());
            EXPECT_GT(name_text->x(), grade_text->x() + grade_text->text_bounds().right());
        } else {
            EXPECT_GT(name_text->y(), grade_text->y());
        }
    }
    EXPECT_EQ(layouts.size(), 2u);
}

using shop_item_row = game_test;

TEST_F(shop_item_row, takes_another_item_of_its_kind_in_place_and_shows_only_that_one) {
    auto* const list = add_list<shop::item::list::item>(game_manager::getInstance().vexel_root(), {0, 200, 768, 400},
                                                        {.item_height = shop::ROW_HEIGHT}, common_atlas());
    const auto show = [&](int in_item) {
        list->make_list({{shop::item::list::list::GOODS_TYPE_NORMAL, in_item}}, false, common_atlas());
        run(0.1);
    };
    const auto name_of = [](int in_item) {
        return obj::item_table::getInstance().get_data_using_index(in_item)->name();
    };
    show(obj::item_enum::TYPE_HP_POTION);
    ASSERT_TRUE(shows(name_of(obj::item_enum::TYPE_HP_POTION)));
    show(obj::item_enum::TYPE_MP_POTION);
    EXPECT_TRUE(shows(name_of(obj::item_enum::TYPE_MP_POTION)));
    EXPECT_FALSE(shows(name_of(obj::item_enum::TYPE_HP_POTION)));
}

// A touch on a row's texts opens the item's detail, with the button sound like every touchable entry.
TEST_F(shop_item_row, a_touch_on_the_texts_clicks_and_opens_the_detail) {
    auto* const list = add_list<shop::item::list::item>(game_manager::getInstance().vexel_root(), {0, 200, 768, 400},
                                                        {.item_height = shop::ROW_HEIGHT}, common_atlas());
    list->make_list({{shop::item::list::list::GOODS_TYPE_NORMAL, obj::item_enum::TYPE_HP_POTION}}, false,
                    common_atlas());
    run(0.1);
    const int clicks = effects_started();
    ASSERT_TRUE(press(obj::item_table::getInstance().get_data_using_index(obj::item_enum::TYPE_HP_POTION)->name()));
    run(0.5);
    EXPECT_EQ(effects_started(), clicks + 1);
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_REWARD_DETAIL));
}

// A row redrawn on the same item changes nothing, even when the count was changed elsewhere; a purchase from the row
// brings its own count up to date.
TEST_F(shop_item_row, a_redraw_keeps_the_row_and_a_purchase_updates_its_count) {
    engine::ref<engine::texture_atlas> atlas;
    packbound::load_atlas(atlas_paths::of("contents/shop/shop"),
                          {screen, [&atlas](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
    run(1);
    ASSERT_NE(atlas, nullptr);
    auto* const list = add_list<shop::item::list::item>(game_manager::getInstance().vexel_root(), {0, 200, 768, 400},
                                                        {.item_height = shop::ROW_HEIGHT}, atlas.get());
    constexpr int potion = obj::item_enum::TYPE_HP_POTION;
    auto& items = obj::item_manager::getInstance();
    const int held = items.get_count(potion);
    list->make_list({{shop::item::list::list::GOODS_TYPE_NORMAL, potion}}, false, atlas.get());
    run(0.1);
    ASSERT_TRUE(shows(lang_text(lang_enum::ITEM_HAVE, held)));
    ASSERT_TRUE(items.take_item(potion, 1, false));
    list->refresh();
    run(0.1);
    EXPECT_TRUE(shows(lang_text(lang_enum::ITEM_HAVE, held)));
    logic::user::user_data::getInstance().gold_add(5000, "");
    ASSERT_TRUE(press("1,000"));
    run(0.5);
    EXPECT_EQ(items.get_count(potion), held + 2);
    EXPECT_TRUE(shows(lang_text(lang_enum::ITEM_HAVE, held + 2)));
}

// A gold pack's row shown with another pack keeps its contents and fills them again.
TEST_F(random_offer_row, a_gold_pack_row_takes_another_pack_in_place) {
    namespace goods = logic::shop::shop_enum;
    auto* const list = add_goods_list();
    list->make_list({{shop::goods::list::list::TYPE_GOODS, goods::TYPE_GOLD1}}, false, atlas_.get());
    run(0.1);
    const auto value_line = [](std::string_view in_text) -> const engine::text_field* {
        const engine::text_field* found = nullptr;
        const std::function<void(const engine::display_object*)> look = [&](const engine::display_object* in_node) {
            if (const auto* text = dynamic_cast<const engine::text_field*>(in_node))
                if (text->text() == in_text) found = text;
            if (const auto* parent = dynamic_cast<const engine::container*>(in_node))
                for (const auto& child : parent->children()) look(child.get());
        };
        look(game_manager::getInstance().vexel_root());
        return found;
    };
    const engine::text_field* const before = value_line("50,000");
    ASSERT_TRUE(before);
    list->make_list({{shop::goods::list::list::TYPE_GOODS, goods::TYPE_GOLD2}}, false, atlas_.get());
    run(0.1);
    EXPECT_EQ(value_line("105,000"), before);
    EXPECT_TRUE(shows("(+5%)"));
    EXPECT_FALSE(shows("50,000"));
}

// A gold pack's price button clicks and asks to confirm; a row whose goods the price table lacks stays silent.
TEST_F(random_offer_row, a_gold_pack_without_goods_takes_no_touch_on_its_price) {
    const struct {
        int goods;
        bool acts;
    } cases[] = {{logic::shop::shop_enum::TYPE_GOLD4, true}, {-5, false}};
    for (const auto& each : cases) {
        // A row of its own for each: a row already filled keeps its pack for goods it cannot show.
        auto* const list = add_goods_list();
        list->make_list({{shop::goods::list::list::TYPE_GOODS, each.goods}}, false, atlas_.get());
        run(0.1);
        const int clicks = effects_started();
        ASSERT_TRUE(press("btn_buy")) << each.goods;
        run(0.5);
        EXPECT_EQ(effects_started(), clicks + (each.acts ? 1 : 0)) << each.goods;
        EXPECT_EQ(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON_CONFIRM), each.acts) << each.goods;
        popup_manager::getInstance().hide(popup_enums::POPUP_COMMON_CONFIRM);
        run(0.5);
        list->dispose();
    }
}

} // namespace
} // namespace packbound
