/*
 * Holds, saves and loads the record shared by owned and used pieces. The shared code is templated
 * on the field struct, and one loader fills both layouts from the same short keys that saving
 * writes. An owned piece sorts its lines after loading, whereas the loader itself leaves them in
 * stored order.
 */
#include "game/logic/rebirth_piece/rebirth_piece_info.h"

#include "game/logic/stat_obj/stat_list.h"

namespace packbound::logic::rebirth_piece {

template <class Fields>
const obj::stat_data* rebirth_piece_record<Fields>::get_stat_using_index(int in_position) const {
    return lists::at(this->stat_vec_, in_position);
}

template <class Fields> bool rebirth_piece_record<Fields>::push_stat(int in_stat_index, double in_value) {
    // A refused line leaves the record as it was: stat 0 with value 5 is kept, stat 0 with value 0
    // is not.
    if (in_stat_index < 0 || in_value <= 0) return false;
    this->stat_vec_.push_back({in_stat_index, in_value});
    return true;
}

bool rebirth_piece_info::sort_stat() {
    if (stat_vec().empty()) return false;
    stat_obj::sort_stats(stat_vec_);
    return true;
}

template <class Fields> engine::json rebirth_piece_record<Fields>::save() const {
    return engine::json::object(
        {{"i", index()}, {"t", this->type_}, {"p", this->point_}, {"s", lists::save(this->stat_vec_)}});
}

template <class Fields> void load_fields(Fields& out_fields, const engine::json& in_data) {
    out_fields.index_ = in_data["i"].as_int();
    out_fields.type_ = in_data["t"].as_int();
    // Only use_fields has this member, so for piece_fields the block is left out at compile time.
    if constexpr (requires { out_fields.unit_type_; }) {
        out_fields.unit_type_ = in_data["u_t"].as_int();
        out_fields.unit_index_ = in_data["u_i"].as_int();
    }
    out_fields.point_ = in_data["p"].as_int();
    // Every entry but a null one makes a line, even one too damaged to hold its fields: the load repair then judges it.
    out_fields.stat_vec_.clear();
    for (const engine::json* entry : in_data["s"].values()) {
        if (entry->is_null()) continue;
        obj::stat_data& stat = out_fields.stat_vec_.emplace_back(0, 0);
        stat.load(*entry);
        stat.check_exception();
    }
}

// The template bodies are visible only here, so other sources link against these instantiations; a
// further field struct would need its own pair of lines.
template class rebirth_piece_record<piece_fields>;
template class rebirth_piece_record<use_fields>;
template void load_fields(piece_fields&, const engine::json&);
template void load_fields(use_fields&, const engine::json&);

bool rebirth_piece_info::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    // The argument is spelled out because deduction from *this would choose rebirth_piece_info,
    // which has no instantiation and keeps these fields protected.
    load_fields<piece_fields>(*this, in_data);
    sort_stat();
    return true;
}

} // namespace packbound::logic::rebirth_piece
