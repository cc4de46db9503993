#pragma once

#include <utility>
#include <vector>

#include "engine/runtime/json.h"
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/logic/util/item_store.h"
#include "game/obj/unit/stat/stat_data.h"

namespace packbound::logic::rebirth_piece {

/// An owned piece's fields, in the order in which it is stored.
struct piece_fields {
    int index_;
    int type_;
    int point_;
    std::vector<obj::stat_data> stat_vec_;
};

/// A used piece's fields: the unit it is bound to comes between the piece's kind and its points.
struct use_fields {
    int index_;
    int type_;
    int unit_type_;
    int unit_index_;
    int point_;
    std::vector<obj::stat_data> stat_vec_;
};

/// What an owned piece and a used one hold alike: a token of permanent stats, which costs the unit that uses it some
/// of its rebirth points.
template <class Fields> class rebirth_piece_record : public engine::object, protected Fields {
public:
    /// Refuses a negative stat index and a value of 0 or less.
    bool push_stat(int in_stat_index, double in_value);
    /// Takes copies of the lines; false when that leaves the record without any.
    bool clone_stat(const std::vector<obj::stat_data>& in_stats) {
        this->stat_vec_ = in_stats;
        return !this->stat_vec_.empty();
    }
    /// The line at a position, or null.
    const obj::stat_data* get_stat_using_index(int in_position) const;

    virtual engine::json save() const;
    /// False for null.
    virtual bool load(const engine::json& in_data) = 0;

    /// -1 until the record is stored; unique within its list.
    int index() const { return this->index_; }
    void index(int in_index) { this->index_ = in_index; }
    /// One of rebirth_piece_enum::TYPE_*.
    int type() const { return this->type_; }
    int point() const { return this->point_; }
    const std::vector<obj::stat_data>& stat_vec() const { return this->stat_vec_; }

protected:
    explicit rebirth_piece_record(Fields in_fields) : Fields(std::move(in_fields)) {}
};

/// Reads a stored piece, owned or used, field by field; a missing field reads as 0 and the lines keep their stored
/// order.
template <class Fields> void load_fields(Fields& out_fields, const engine::json& in_data);

// How the piece lists number their records.
template <class Fields> int store_index(const rebirth_piece_record<Fields>& in_piece) { return in_piece.index(); }
template <class Fields> void set_store_index(rebirth_piece_record<Fields>& in_piece, int in_index) {
    in_piece.index(in_index);
}

/// A rebirth piece that the player owns and has not used.
class rebirth_piece_info : public rebirth_piece_record<piece_fields> {
public:
    rebirth_piece_info(int in_index, int in_type, int in_point)
        : rebirth_piece_record({in_index, in_type, in_point, {}}) {}

    using rebirth_piece_record::push_stat;
    using rebirth_piece_record::clone_stat;
    using rebirth_piece_record::get_stat_using_index;
    /// Orders the lines by stat index; false when there are none.
    bool sort_stat();
    using rebirth_piece_record::save;
    /// An owned piece lists its lines by stat index. False for null.
    bool load(const engine::json& in_data) override;

    using rebirth_piece_record::index;
    using rebirth_piece_record::type;
    using rebirth_piece_record::point;
    using rebirth_piece_record::stat_vec;
};

} // namespace packbound::logic::rebirth_piece
