#pragma once

#include <functional>
#include <vector>

#include "engine/runtime/json.h"
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/logic/util/item_store.h"
#include "game/obj/unit/stat/stat_data.h"

namespace packbound::logic::rebirth_piece {

/// What an owned piece and a used one hold alike: a token of permanent stats, which costs the unit that uses it some
/// of its rebirth points.
class rebirth_piece_record : public engine::object {
public:
    /// Refuses a negative stat index and a value of 0 or less.
    bool push_stat(int in_stat_index, double in_value);
    /// Takes copies of the lines; false when that leaves the record without any.
    bool clone_stat(const std::vector<obj::stat_data>& in_stats) {
        stat_vec_ = in_stats;
        return !stat_vec_.empty();
    }
    /// The line at a position, or null.
    const obj::stat_data* get_stat_using_index(int in_position) const;

    virtual engine::json save() const;
    /// False for null.
    virtual bool load(const engine::json& in_data) = 0;

    /// -1 until the record is stored; unique within its list.
    int index() const { return index_; }
    void index(int in_index) { index_ = in_index; }
    /// One of rebirth_piece_enum::TYPE_*.
    int type() const { return type_; }
    int point() const { return point_; }
    const std::vector<obj::stat_data>& stat_vec() const { return stat_vec_; }

protected:
    rebirth_piece_record(int in_index, int in_type, int in_point)
        : index_(in_index), type_(in_type), point_(in_point) {}

    /// Everything that an owned piece and a used one read alike, field by field as they are stored; a used piece
    /// reads its unit between the kind and the points. The lines stay in their stored order.
    void load_fields(const engine::json& in_data, const std::function<void()>& in_after_type = nullptr);
    std::vector<obj::stat_data>& stats() { return stat_vec_; }

private:
    int index_;
    int type_;
    int point_;
    std::vector<obj::stat_data> stat_vec_;
};

// How the piece lists number their records.
inline int store_index(const rebirth_piece_record& in_piece) { return in_piece.index(); }
inline void set_store_index(rebirth_piece_record& in_piece, int in_index) { in_piece.index(in_index); }

/// A rebirth piece that the player owns and has not used.
class rebirth_piece_info : public rebirth_piece_record {
public:
    rebirth_piece_info(int in_index, int in_type, int in_point) : rebirth_piece_record(in_index, in_type, in_point) {}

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
