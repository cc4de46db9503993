#include "game/logic/rebirth_piece/rebirth_piece_info.h"

#include "game/logic/stat_obj/stat_list.h"

namespace packbound::logic::rebirth_piece {

const obj::stat_data* rebirth_piece_record::get_stat_using_index(int in_position) const {
    return lists::at(stat_vec_, in_position);
}

bool rebirth_piece_record::push_stat(int in_stat_index, double in_value) {
    if (in_stat_index < 0 || in_value <= 0) return false;
    stat_vec_.push_back({in_stat_index, in_value});
    return true;
}

bool rebirth_piece_info::sort_stat() {
    if (stat_vec().empty()) return false;
    stat_obj::sort_stats(stats());
    return true;
}

engine::json rebirth_piece_record::save() const {
    return engine::json::object({{"i", index()}, {"t", type_}, {"p", point_}, {"s", lists::save(stat_vec_)}});
}

void rebirth_piece_record::load_fields(const engine::json& in_data, const std::function<void()>& in_after_type) {
    index(in_data["i"].as_int());
    type_ = in_data["t"].as_int();
    if (in_after_type) in_after_type();
    point_ = in_data["p"].as_int();
    // Every entry but a null one makes a line, even one too damaged to hold its fields: the load repair then judges it.
    stat_vec_.clear();
    for (const engine::json* entry : in_data["s"].values()) {
        if (entry->is_null()) continue;
        obj::stat_data& stat = stat_vec_.emplace_back(0, 0);
        stat.load(*entry);
        stat.check_exception();
    }
}

bool rebirth_piece_info::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    load_fields(in_data);
    sort_stat();
    return true;
}

} // namespace packbound::logic::rebirth_piece
