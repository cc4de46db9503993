#include "game/logic/cube/info/cube_info_manager.h"

#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/save_data.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/lists.h"

namespace packbound::logic::cube::info {

cube_info* cube_info_manager::get_item_using_cube_index(int in_cube_index) const {
    return cubes_.find_if([in_cube_index](const cube_info& in_cube) { return in_cube.cube_index() == in_cube_index; });
}

engine::ref<cube_info> cube_info_manager::make_info(int in_cube_index) const {
    if (in_cube_index < 0) return nullptr;
    auto made = engine::make<cube_info>(-1, in_cube_index);
    made->make_all_stat();
    return made;
}

int cube_info_manager::add_item(const cube_info* in_item, bool in_need_save) {
    if (!in_item || !in_item->data() || stat_obj::stat_obj_manager::getInstance().is_inventory_max()) return -1;
    const auto copy = engine::make<cube_info>(-1, in_item->cube_index());
    copy->clone(*in_item);
    const int index = cubes_.add(copy);
    if (in_need_save) {
        save();
        sync_saves();
    }
    return index;
}

int cube_info_manager::add_item_using_data_index(int in_cube_index, bool in_need_save) {
    return add_item(make_info(in_cube_index), in_need_save);
}

bool cube_info_manager::remove_item(int in_inventory_index, bool in_is_save) {
    if (!cubes_.find(in_inventory_index)) return false;
    cube_manager::getInstance().unequip_all(in_inventory_index);
    cubes_.remove(in_inventory_index);
    if (in_is_save) save();
    return true;
}

void cube_info_manager::reset(bool in_need_save) {
    cubes_.clear();
    if (in_need_save) save();
}

void cube_info_manager::save() { data::save_data::getInstance().save(); }

engine::json cube_info_manager::save_info() const {
    return item_vec().empty() ? engine::json() : lists::save(item_vec());
}

bool cube_info_manager::load_info(const engine::json& in_data) {
    cubes_.clear();
    // A damaged save may hold a cube of no known row, or two under one index: the first is dropped, and the second
    // gets an index of its own, so that no cube in the bag stands for another.
    for (const engine::json* entry : lists::entries(in_data)) {
        const auto loaded = engine::make<cube_info>(-1, -1);
        loaded->load(*entry);
        if (loaded->data()) cubes_.restore(loaded);
    }
    cubes_.repair_indexes();
    return !in_data.is_null();
}

} // namespace packbound::logic::cube::info
