#pragma once

#include <memory>
#include <vector>

#include "game/common_lib/save_data/save_data_abstract.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"

namespace packbound::logic::network {
class reply;
}

namespace packbound::logic::equipment::info {

using piece_vec = std::vector<engine::ref<equipment_info>>;

/// A list as a store answers it: one of its own lists lent, a new list of its own, or none at all (false).
/// Held by value, it keeps a new list alive for as long as it is walked.
class piece_list {
public:
    piece_list() = default;
    explicit piece_list(std::shared_ptr<const piece_vec> in_vec) : vec_(std::move(in_vec)) {}

    explicit operator bool() const { return vec_ != nullptr; }
    const piece_vec* get() const { return vec_.get(); }
    piece_vec::const_iterator begin() const { return list().begin(); }
    piece_vec::const_iterator end() const { return list().end(); }
    std::size_t size() const { return list().size(); }
    bool empty() const { return list().empty(); }
    equipment_info* front() const { return list().front(); }
    equipment_info* at(std::size_t in_at) const { return list().at(in_at); }

private:
    const piece_vec& list() const;

    std::shared_ptr<const piece_vec> vec_;
};

/// A collection of equipment that is saved in one record for each type: the inventory or the warehouse.
class equipment_store {
public:
    virtual ~equipment_store() = default;

    equipment_info* get_item_using_inventory_index(int in_inventory_index) const;
    /// The first piece of that table row within one list, or null.
    static equipment_info* get_item_using_equipment_index(const piece_vec& in_vec, int in_equipment_index);
    /// The store's own list of one type, in the order of arrival; for TYPE_ALL a new list of the four types one after
    /// the other; null for any other type. A caller that removes pieces while it walks a type's list copies it first.
    piece_list get_item_vec(unsigned in_type) const;
    bool is_exist_equipment(int in_equipment_index) const;
    /// The piece added last, or -1 when that has left again.
    int last_item_inventory_index() const;

    virtual unsigned total_size() const;

    virtual bool remove_item(int in_inventory_index, bool in_is_save);
    bool reset(bool in_need_save);

    /// Saves the record of one type, or for any other value all four; true.
    bool save_to_client(unsigned in_type, bool in_is_force = false);
    /// Reads all four records from the local store again.
    virtual bool load_from_client();
    /// Replaces every piece by those of a server's list and saves; false for an empty list. Nothing sends one.
    virtual bool load_info_from_server(const network::reply& in_reply);

protected:
    // Each piece lives in the list of its own type; the numbering runs across all four.
    piece_vec weapon_vec_;
    piece_vec shield_vec_;
    piece_vec acc_vec_;
    piece_vec armor_vec_;
    /// The piece added last; a removal of that piece forgets it.
    engine::weak<equipment_info> last_push_info_;
};

/// The save object of one of the store's four types.
common_lib::save_data::save_data_abstract& store_record(const equipment_store& in_store, unsigned in_type);
/// The pieces of one type, or with TYPE_ALL the whole collection as one list.
engine::json save_pieces(const equipment_store& in_store, unsigned in_type);
/// Replaces the pieces of one type (or all), dropping those that cannot be held; null leaves none and answers false.
bool load_pieces(equipment_store& in_store, unsigned in_type, const engine::json& in_data);
/// The lowest index that no piece of the store carries.
int lowest_free_index(const equipment_store& in_store);
/// The push rule: the row is known, its type has a list and, if unique, the store holds none of it yet.
bool can_hold(const equipment_store& in_store, int in_equipment_index);
/// Renumbers pieces that a damaged save left without an index of their own, and saves; true when there were any.
/// All four records must be loaded.
bool repair_indexes(equipment_store& in_store);
/// Appends a piece that the push rule accepted to the list of its type; false when its type has none.
bool push(equipment_store& in_store, equipment_info* in_piece);

} // namespace packbound::logic::equipment::info
