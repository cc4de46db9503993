#include "game/logic/dungeon/dungeon_free_count_info_manager.h"

#include <algorithm>

#include "game/logic/dungeon/dungeon_connect_manager.h"

namespace packbound::logic::dungeon {

void dungeon_free_count_info_manager::load_info_from_server(int in_type, int in_count) {
    info_ = dungeon_free_count_info{in_type, 0};
    set_count(in_count);
}

bool dungeon_free_count_info_manager::set_count(int in_count) {
    if (!info_) return false;
    info_->count = std::max(in_count, 0);
    return true;
}

bool dungeon_free_count_info_manager::use_free_count() {
    if (get_count() < 1) return false;
    dungeon_connect_manager::getInstance().free_count_sub();
    set_count(get_count() - 1);
    return true;
}

} // namespace packbound::logic::dungeon
