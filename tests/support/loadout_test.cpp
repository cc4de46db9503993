/*
 * Makes equipment, cubes and pets with exact values for a test to measure. A made item starts as
 * the first row of a real table with some columns replaced; it joins a document kept in the
 * fixture, the document goes to the table's reader, and only then is the item created by its
 * index. The documents grow with each call, so a load passes the earlier rows along with the new
 * one. The wear functions end by equipping the item and expect 0 as the answer.
 */
#include "tests/support/loadout_test.h"

#include "game/common_lib/data/embed_data.h"
#include "game/common_lib/data/table_reader.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/unit/stat/stat_enum.h"

using namespace packbound;
using engine::json;

namespace {

// Made rows are numbered from here by the length of their document: the first piece gets 1000, the
// second 1001. Cubes count separately and start at 1000 too.
constexpr int FIRST_MADE_INDEX = 1000;

// The first row of a real table under a new index, with some columns changed.
json derive_row(const char* in_table, int in_index, const json& in_changes) {
    // Columns that the changes leave out keep the values of the real row, so a column that matters
    // to a test has to be among them.
    json row = (*decode_document(in_table))[0];
    for (const auto& [key, value] : in_changes.members()) row.set(key, value);
    return row.set("i", in_index);
}

} // namespace

// The designs start as the whole real table, because a set piece points at one of its rows. The
// item added under 0 is the one that hero() dereferences.
loadout_test::loadout_test() : designs_(*decode_document("equipment_base")) {
    logic::dress::full_set::full_set_info_manager::getInstance().add_item(0);
}

logic::dress::full_set::full_set_info& loadout_test::hero() {
    return *logic::dress::full_set::full_set_info_manager::getInstance().get_item(0);
}

obj::pet_info& loadout_test::take_pet(int in_pet_index, double in_exp) {
    EXPECT_TRUE(obj::pet_manager::getInstance().take(in_pet_index));
    obj::pet_info& taken = *obj::pet_info_manager::getInstance().get_item(in_pet_index);
    taken.exp(in_exp);
    // Comes after the new experience, so that the refresh works from it.
    taken.refresh_stat();
    return taken;
}

int loadout_test::add_piece(const piece& in_piece) {
    // Taken before the pushes below, and shared by the design and the piece. Both documents must
    // go on growing for the next index to be new.
    const int index = FIRST_MADE_INDEX + pieces_.size();
    designs_.push(derive_row("equipment_base", index, json::object({{"t", in_piece.type}})));
    const ability& option = in_piece.option;
    // Both ends of a range get the same value, which leaves a roll one outcome: a stat of 50 gives
    // s_mi = s_ma = 50. With base_index -1 the piece refers to the design just made; otherwise it
    // refers to the row named, and the new design stays without a piece.
    pieces_.push(derive_row("equipment", index,
                            json::object({{"ba_i", in_piece.base_index < 0 ? index : in_piece.base_index},
                                          {"u_t", -1},
                                          {"s_i", in_piece.stat.index()},
                                          {"s_mi", in_piece.stat.value()},
                                          {"s_ma", in_piece.stat.value()},
                                          {"as_mx", 0},
                                          {"op_mn", 1},
                                          {"op_mx", 1},
                                          {"op1_i", option.index()},
                                          {"op1_r", option.ratio()},
                                          {"op1_p", option.probability()},
                                          {"op1_t", option.cooltime()},
                                          {"op1_d", option.duration()}})));
    // Both readers need the new rows before the manager is asked for an item by that index.
    logic::equipment::base_data::local_data::getInstance().load_document(designs_);
    logic::equipment::data::local_data::getInstance().load_document(pieces_);
    return logic::equipment::info::equipment_info_manager::getInstance().add_item_using_data_index(index, -1, 0, true,
                                                                                                   false);
}

void loadout_test::wear(const piece& in_piece) {
    EXPECT_EQ(hero().equip_equipment(in_piece.type, add_piece(in_piece)), 0);
}

// A pet's slot is given separately, whereas the hero's slot is the piece's type.
void loadout_test::wear(obj::pet_info& in_pet, int in_slot, const piece& in_piece) {
    EXPECT_EQ(in_pet.equip_equipment(in_slot, add_piece(in_piece)), 0);
}

void loadout_test::wear_set(int in_set_index, int in_count) {
    const auto* set = logic::equipment::set_data::local_data::getInstance().get_data_using_index(in_set_index);
    for (int i = 0; i < in_count; ++i) {
        const int type = obj::LOADOUT_SLOTS[i];
        // Takes the set's first design for the slot, so the set must have one for each slot
        // reached: a count of 2 uses LOADOUT_SLOTS[0] and [1].
        wear({.type = type,
              .stat = {obj::stat_enum::INDEX_MP, 1},
              .base_index = set->get_equipment_base_index_vec(type)->front()});
    }
}

void loadout_test::wear_cube(obj::pet_info& in_pet, obj::stat_data in_stat, const ability& in_option) {
    const int index = FIRST_MADE_INDEX + cubes_.size();
    json row = derive_row("cube", index,
                          json::object({{"u_i", in_pet.index()},
                                        {"s_mi", 1},
                                        {"s_ma", 1},
                                        {"s1_i", in_stat.index()},
                                        {"op_mi", 1},
                                        {"op_ma", 1},
                                        {"op1_i", in_option.index()}}));
    for (const char* unused : {"s2_i", "s3_i", "s4_i", "s5_i", "s6_i"}) row.set(unused, -1);
    // Writes each value to both of its bounds, so a ratio of 30 becomes op1_r_mi = op1_r_ma = 30.
    for (const std::string bound : {"_mi", "_ma"})
        row.set("s1" + bound, in_stat.value())
            .set("op1_r" + bound, in_option.ratio())
            .set("op1_p" + bound, in_option.probability());
    logic::cube::data::local_data::getInstance().load_document(cubes_.push(row));
    EXPECT_EQ(in_pet.cube_equip(logic::cube::info::cube_info_manager::getInstance().add_item_using_data_index(
                  index, -1, 0, true, false)),
              0);
}
