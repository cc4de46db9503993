/*
 * Owns the player's cubes in a store addressed by inventory index, creates new ones and moves them
 * to and from the save data. A new cube is rolled by make_info as a loose object, and add_item
 * then stores a copy of it under a free index. Adding, loading a save and reading a server's list
 * each test data() before storing, so a cube in the store had its table row when it went in. Pets
 * refer to their cube by the same index, which is why loading keeps indices and removal unequips
 * first.
 */
#include "game/logic/cube/info/cube_info_manager.h"

#include "engine/runtime/numbers.h"
#include "game/logic/cube/cube_connect_manager.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/cube/data/save_data.h"
#include "game/logic/network/reply.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/lists.h"

namespace packbound::logic::cube::info {

cube_info* cube_info_manager::get_item_using_cube_index(const std::vector<engine::ref<cube_info>>& in_vec,
                                                        int in_cube_index) {
    for (const engine::ref<cube_info>& cube : in_vec)
        if (cube->cube_index() == in_cube_index) return cube.get();
    return nullptr;
}

engine::ref<cube_info> cube_info_manager::make_info(int in_cube_index) const {
    if (in_cube_index < 0) return nullptr;
    // Index -1 marks a cube outside the inventory. The result of the roll is not checked: an index
    // without a row gives a cube with no stats, which add_item later turns away with -1.
    auto made = engine::make<cube_info>(-1, in_cube_index);
    made->make_all_stat();
    return made;
}

engine::ref<cube_info> cube_info_manager::make_info_using_data(const data::cube_data* in_data) const {
    return in_data ? make_info(in_data->index()) : nullptr;
}

int cube_info_manager::add_item(const cube_info* in_item, int in_pay_type, double in_cost, bool in_need_send,
                                bool in_need_save) {
    if (!in_item || stat_obj::stat_obj_manager::getInstance().is_inventory_max()) return -1;
    const int index = cubes_.lowest_free_index();
    const auto copy = engine::make<cube_info>(index, in_item->cube_index());
    copy->clone(in_item);
    // Tested before the copy enters the store, so a refused cube leaves the inventory unchanged
    // and its index free.
    if (!copy->data()) return -1;
    cubes_.restore(copy);
    if (in_need_save) {
        save();
        sync_saves();
    }
    // The hook gets the stored copy, which has the real inventory index, and not in_item, which
    // may still carry -1.
    if (in_need_send) cube_connect_manager::getInstance().add(copy.get(), in_pay_type, in_cost);
    return index;
}

int cube_info_manager::add_item_using_data_index(int in_cube_index, int in_pay_type, double in_cost, bool in_need_save,
                                                 bool in_need_send) {
    const data::cube_data* row = data::local_data::getInstance().get_data_using_index(in_cube_index);
    return row ? add_item_using_data(row, in_pay_type, in_cost, in_need_save, in_need_send) : -1;
}

int cube_info_manager::add_item_using_data(const data::cube_data* in_data, int in_pay_type, double in_cost,
                                           bool in_need_save, bool in_need_send) {
    if (!in_data) return -1;
    // add_item takes the sending flag before the saving flag, the reverse of this method. Both are
    // bool, so a mix-up would compile without complaint.
    return add_item(make_info_using_data(in_data).get(), in_pay_type, in_cost, in_need_send, in_need_save);
}

bool cube_info_manager::remove_item(int in_inventory_index, bool in_is_save) {
    if (!cubes_.find(in_inventory_index)) return false;
    cube_manager& cubes = cube_manager::getInstance();
    if (cubes.is_equipped(in_inventory_index)) cubes.unequip_all(in_inventory_index);
    cubes_.remove(in_inventory_index);
    // With false the caller has to call save() itself, which lets a removal of many cubes write
    // once at the end.
    if (in_is_save) save();
    return true;
}

bool cube_info_manager::reset(bool in_need_save) {
    cubes_.clear();
    if (in_need_save) save();
    return true;
}

bool cube_info_manager::save() {
    data::save_data::getInstance().save();
    return true;
}

engine::json cube_info_manager::save_info() const {
    // An empty inventory is stored as null, and load_info answers false for null. That false
    // therefore also stands for a player who simply owned no cubes.
    return item_vec().empty() ? engine::json() : lists::save(item_vec());
}

bool cube_info_manager::load_info(const engine::json& in_data) {
    cubes_.clear();
    // A cube of no known row is dropped; every other keeps the index it was saved with, since pets wear theirs by it.
    for (const engine::json* entry : lists::entries(in_data)) {
        const auto loaded = engine::make<cube_info>(-1, -1);
        // The result can be ignored: a null entry leaves the cube index at -1, and the row test
        // below decides whether the cube stays.
        loaded->load(*entry);
        if (loaded->data()) cubes_.restore(loaded);
    }
    return !in_data.is_null();
}

// A server's list: a status field, then for each cube its inventory index, cube index, level, four pairs of stat
// index and value, and lock.
bool cube_info_manager::load_info_from_server(const network::reply& in_reply) {
    constexpr std::size_t FIRST_FIELD = 1;
    constexpr std::size_t FIELD_COUNT = 12;
    // An empty reply returns before the clearing below and keeps the cubes. A reply holding only
    // the status field does clear them, and the empty inventory is saved.
    if (in_reply.size() == 0) return false;
    cubes_.clear();
    // Groups start at fields 1, 13, 25 and so on, and an incomplete last group is ignored. A reply
    // of 30 fields gives two cubes, from fields 1 to 12 and 13 to 24, since 25 + 12 is more than
    // 30.
    for (std::size_t first = FIRST_FIELD; first + FIELD_COUNT <= in_reply.size(); first += FIELD_COUNT) {
        const auto number = [&](std::size_t in_field) { return in_reply.number(first + in_field).value_or(0); };
        const auto integer = [&](std::size_t in_field) { return engine::to_int(number(in_field)); };
        const auto cube = engine::make<cube_info>(integer(0), integer(1));
        cube->load_from_server(
            integer(2),
            {{{integer(3), number(4)}, {integer(5), number(6)}, {integer(7), number(8)}, {integer(9), number(10)}}},
            number(11) != 0);
        if (cube->data()) cubes_.restore(cube);
    }
    save();
    return true;
}

} // namespace packbound::logic::cube::info
