#include "game/contents/character_manage/inventory/slot/slot_list.h"
#include "game/contents/character_manage/pet_inventory/slot/slot_list.h"

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_event_data.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/unit_level/unit_level_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "tests/support/game_test.h"
#include "tools/drive/slot_lookup.h"

namespace packbound::contents::character_manage::inventory::slot {
namespace {

class hero_slots : public game_test {
protected:
    void SetUp() override {
        game_test::SetUp();
        engine::ref<engine::texture_atlas> atlas;
        packbound::load_atlas(atlas_paths::of("popups/character_manage/character_manage"),
                              {screen, [&](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
        run(1);
        row = game_manager::getInstance().vexel_root()->add_child(engine::make<slot_list>(atlas));
        pet_row =
            game_manager::getInstance().vexel_root()->add_child(engine::make<pet_inventory::slot::slot_list>(atlas));
        run(1);
    }

    engine::ref<slot_list> row;
    engine::ref<pet_inventory::slot::slot_list> pet_row;
};

// A slot shows only what belongs in it: an equipment slot a piece whose row exists, the cube slot a cube. Anything
// else leaves it empty, so a second touch has nothing to take off.
TEST_F(hero_slots, a_slot_shows_only_what_belongs_in_it) {
    auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
    auto& cube_bag = logic::cube::info::cube_info_manager::getInstance();
    // The bags number apart: the piece shown takes index 1, the cube index 0.
    bag.add_item(bag.make_info(1).get(), -1, 0, false, false);
    equipment_info* const piece =
        bag.get_item_using_inventory_index(bag.add_item(bag.make_info(1).get(), -1, 0, false, false));
    cube_info* const cube =
        cube_bag.get_item_using_inventory_index(cube_bag.add_item(cube_bag.make_info(0).get(), -1, 0, false, false));
    const auto rowless = engine::make<equipment_info>(-1, 99999);
    ASSERT_TRUE(piece && cube);
    ASSERT_EQ(piece->inventory_index(), 1);
    ASSERT_EQ(rowless->data(), nullptr);

    slot_abstract* const weapon = drive::slot_lookup::slot_at<slot_abstract>(*row, 0);
    slot_abstract* const pet_cube = drive::slot_lookup::slot_at<slot_abstract>(*pet_row, 0);
    slot_abstract* const pet_ring = drive::slot_lookup::slot_at<slot_abstract>(*pet_row, 1);
    const struct {
        slot_abstract* slot;
        stat_obj_info* item;
        bool is_shown;
    } cases[] = {{weapon, piece, true},   {weapon, cube, false},  {weapon, rowless, false}, {pet_ring, piece, true},
                 {pet_ring, cube, false}, {pet_cube, cube, true}, {pet_cube, piece, false}};
    for (const auto& each : cases) {
        each.slot->set_info(each.slot == pet_cube ? static_cast<stat_obj_info*>(cube) : piece);
        EXPECT_EQ(each.slot->set_info(each.item), each.is_shown);
        EXPECT_EQ(each.slot->inventory_index(), each.is_shown ? each.item->inventory_index() : -1);
    }
}

// The cube slot draws a cube by its row's grade, with its level's plus badge: an A_51 cube that rolled no option has
// the legend symbol and the level-51 badge, an ordinary cube that rolled one has neither.
TEST_F(hero_slots, the_cube_slot_marks_a_cube_by_its_grade_and_level) {
    pet_row->set_position(384, 300);
    slot_abstract* const pet_cube = drive::slot_lookup::slot_at<slot_abstract>(*pet_row, 0);
    const struct {
        const char* saved;
        bool is_legend;
    } cases[] = {{R"({"in_i": 0, "e_i": 2, "l": 3, "i_l": false, "s": {}, "a": null})", true},
                 {R"({"in_i": 1, "e_i": 0, "l": 3, "i_l": false, "s": {},
                      "a": {"0": {"i": 62, "p": 1, "r": 0.61, "c": -1, "d": -1}}})",
                  false}};
    for (const auto& each : cases) {
        const auto cube = engine::make<cube_info>(-1, -1);
        ASSERT_TRUE(cube->load(*engine::json::parse(each.saved)));
        ASSERT_TRUE(pet_cube->set_info(cube.get()));
        run(0.5);
        EXPECT_EQ(shows("equipment/symbol_legend"), each.is_legend) << each.saved;
        EXPECT_EQ(shows("equipment/lv_51"), each.is_legend) << each.saved;
        EXPECT_TRUE(shows("equipment/plus3")) << each.saved;
    }
}

// A type without a slot changes nothing; a redraw that empties the selected slot hides its mark, but the row still
// holds it as selected.
TEST_F(hero_slots, an_emptied_slot_hides_its_mark_and_stays_the_selected_one) {
    EXPECT_FALSE(row->refresh(nullptr)) << "no costume, nothing to draw";
    logic::dress::full_set::full_set_info_manager::getInstance().add_item(0);
    auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
    const int weapon = bag.add_item(bag.make_info(1).get(), -1, 0, false, false);
    auto& pieces = logic::equipment::equipment_manager::getInstance();
    ASSERT_TRUE(pieces.set_equip(0, obj::unit_enum::UNIT_TYPE_HERO, 0, weapon, false, false));
    ASSERT_TRUE(row->refresh(obj::outfit::current_info()));
    ASSERT_TRUE(row->select_using_type(0));
    run(0.5);
    EXPECT_TRUE(shows("inventory_select"));

    EXPECT_FALSE(row->select_using_type(4)) << "a three-slot row has no armour";
    EXPECT_FALSE(row->select_using_type(-1)) << "no slot is of type -1";
    EXPECT_EQ(drive::slot_lookup::selected_type(*row), 0);
    EXPECT_TRUE(shows("inventory_select"));

    // Selecting the selected slot without a touch takes nothing off; a touch on it does.
    slot_abstract* const weapon_slot = drive::slot_lookup::slot_at<slot_abstract>(*row, 0);
    EXPECT_TRUE(row->select(weapon_slot, false));
    EXPECT_EQ(obj::outfit::current_info()->get_inventory_index(0), weapon);
    EXPECT_TRUE(row->select(weapon_slot, true));
    EXPECT_EQ(obj::outfit::current_info()->get_inventory_index(0), -1);
    ASSERT_TRUE(pieces.set_equip(0, obj::unit_enum::UNIT_TYPE_HERO, 0, weapon, false, false));
    ASSERT_TRUE(row->refresh(obj::outfit::current_info()));

    ASSERT_TRUE(pieces.set_equip(0, obj::unit_enum::UNIT_TYPE_HERO, 0, -1, false, false));
    row->refresh(obj::outfit::current_info());
    run(0.1);
    EXPECT_FALSE(shows("inventory_select"));
    EXPECT_EQ(drive::slot_lookup::selected_type(*row), 0);
}

// The pet's row as the hero's: only a touch on the selected slot takes its ring off.
TEST_F(hero_slots, a_pets_selected_slot_is_emptied_only_by_a_touch) {
    obj::pet_manager::getInstance().take(obj::pet_enum::INDEX_ELLY);
    const obj::pet_info* const pet = obj::pet_info_manager::getInstance().get_item(obj::pet_enum::INDEX_ELLY);
    auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
    const int ring = bag.add_item(bag.make_info(104).get(), -1, 0, false, false);
    auto& pieces = logic::equipment::equipment_manager::getInstance();
    ASSERT_TRUE(pet);
    ASSERT_TRUE(pieces.set_equip(logic::equipment::equipment_enum::TYPE_ACCESSORY, obj::unit_enum::UNIT_TYPE_PET,
                                 pet->index(), ring, false, false));
    ASSERT_TRUE(pet_row->refresh(pet));
    ASSERT_TRUE(pet_row->select_using_type(pet_inventory::slot::slot_list::TYPE_ACC));

    slot_abstract* const ring_slot = drive::slot_lookup::slot_at<slot_abstract>(*pet_row, 1);
    EXPECT_TRUE(pet_row->select(ring_slot, false));
    EXPECT_EQ(pet->get_inventory_index(logic::equipment::equipment_enum::TYPE_ACCESSORY), ring);
    EXPECT_EQ(drive::slot_lookup::selected_type(*pet_row), pet_inventory::slot::slot_list::TYPE_ACC);
    EXPECT_TRUE(pet_row->select(ring_slot, true));
    EXPECT_EQ(pet->get_inventory_index(logic::equipment::equipment_enum::TYPE_ACCESSORY), -1);
    EXPECT_EQ(drive::slot_lookup::selected_type(*pet_row), pet_inventory::slot::slot_list::TYPE_ACC);
}

// The second ring's slot answers only a touch that ends on its ground: below level 10 that touch only tells why, and at
// level 10 it selects the slot, empty as it is, and tells the game so.
TEST_F(hero_slots, the_second_ring_slot_opens_at_level_ten_on_a_touch_that_ends_on_it) {
    obj::pet_manager::getInstance().take(obj::pet_enum::INDEX_ELLY);
    obj::pet_info* const pet = obj::pet_info_manager::getInstance().get_item(obj::pet_enum::INDEX_ELLY);
    ASSERT_TRUE(pet);
    const obj::pet_data* const row = obj::pet_table::getInstance().get_data_using_index(pet->index());
    ASSERT_TRUE(row);
    const auto reach = [&](int in_level) {
        double exp = 0;
        while (logic::unit_level::calc_level_data(row->base_stat(), exp).lv() < in_level)
            exp = logic::unit_level::calc_level_data(row->base_stat(), exp).next_exp();
        pet->exp(exp);
        ASSERT_EQ(pet->level(), in_level);
        ASSERT_TRUE(pet_row->refresh(pet));
    };
    std::vector<std::pair<int, int>> heard;
    game_manager::getInstance().add_event_listener(
        game_enum::EVENT_SLOT_TOUCH, pet_row.get(),
        [&](const slot_touch& in_touch) { heard.emplace_back(in_touch.type, in_touch.inventory_index); });
    pet_row->set_position(384, 400);
    const std::string why = lang_text(lang_enum::UNABLE_LV, obj::pet_enum::ACCESSORY2_EQIUP_ENABLE_LV);
    engine::display_object* const ground = drive::slot_lookup::touch_target(
        *drive::slot_lookup::slot_at(*pet_row, pet_inventory::slot::slot_list::TYPE_ACC2));
    const double ratio = enums::RESOLUTION_RATIO();
    const engine::point middle = ground->global_bounds().center();

    reach(9);
    // A press alone says nothing; the touch's end tells why.
    screen->press({middle.x * ratio, middle.y * ratio});
    run(0.1);
    EXPECT_FALSE(shows(why));
    screen->release({middle.x * ratio, middle.y * ratio});
    run(0.1);
    EXPECT_TRUE(shows(why));
    EXPECT_EQ(drive::slot_lookup::selected_type(*pet_row), -1);
    EXPECT_TRUE(heard.empty());

    reach(obj::pet_enum::ACCESSORY2_EQIUP_ENABLE_LV);
    tap_middle(*ground);
    EXPECT_EQ(drive::slot_lookup::selected_type(*pet_row), pet_inventory::slot::slot_list::TYPE_ACC2);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{pet_inventory::slot::slot_list::TYPE_ACC2, -1}}));
}

} // namespace
} // namespace packbound::contents::character_manage::inventory::slot
