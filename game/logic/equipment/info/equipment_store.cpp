/*
 * Holds a collection of pieces in four lists, one for each type, and moves it between memory, the
 * saved records and a server's list. Pieces from a record and from a server take the same path:
 * `can_hold` judges the table row, then `push` files the piece under its own type. Neither looks
 * at the inventory index, which has to be unique across all four lists; `repair_indexes` restores
 * that once every record is loaded. The free functions change the lists through `live_vec`, while
 * callers outside get them lent by `get_item_vec`.
 */
#include "game/logic/equipment/info/equipment_store.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "engine/runtime/numbers.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/data/save_data.h"
#include "game/logic/equipment/info/server_piece.h"
#include "game/logic/network/reply.h"
#include "game/logic/util/lists.h"
#include "game/logic/warehouse/data/save_data.h"

namespace packbound::logic::equipment::info {

namespace {

/// The order in which the four records are saved and read when all of them are.
constexpr std::array RECORD_ORDER{equipment_enum::TYPE_ACCESSORY, equipment_enum::TYPE_ARMOR,
                                  equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_WEAPON};

// A server's list: its result, then for each piece its index, its row, its values and its lock.
constexpr std::size_t FIRST_PIECE_FIELD = 1;
// These are offsets from the first field of a piece, not from the start of the reply.
enum piece_field : std::size_t { PIECE_INDEX, PIECE_ROW, PIECE_VALUES };
// The lock follows the values, so both counts move with the number of values: with 10 values it
// would be field 12 and a piece would span 13 fields.
constexpr std::size_t PIECE_LOCK = PIECE_VALUES + SERVER_PIECE_VALUE_COUNT;
constexpr std::size_t PIECE_FIELD_COUNT = PIECE_LOCK + 1;

/// The save object of one type among a store's four.
template <class Weapons, class Shields, class Accessories, class Armors>
common_lib::save_data::save_data_abstract& records_of(unsigned in_type) {
    switch (in_type) {
    case equipment_enum::TYPE_WEAPON: return Weapons::getInstance();
    case equipment_enum::TYPE_SHIELD: return Shields::getInstance();
    case equipment_enum::TYPE_ACCESSORY: return Accessories::getInstance();
    // Any value but the first three lands on the armour record, so a caller has to pass a real
    // piece type.
    default: return Armors::getInstance();
    }
}

bool is_piece_type(unsigned in_type) {
    return std::find(equipment_kind::PIECE_TYPES.begin(), equipment_kind::PIECE_TYPES.end(), in_type) !=
           equipment_kind::PIECE_TYPES.end();
}

/// The store's own list of a piece type, which it lends through `get_item_vec`.
piece_vec& live_vec(equipment_store& in_store, unsigned in_type) {
    // The cast only takes off the const that `get_item_vec` added to a list of a non-const store.
    // The type must be one of the four: TYPE_ALL would give a reference into a temporary list that
    // is gone on return, and an unknown type a null pointer.
    return *const_cast<piece_vec*>(in_store.get_item_vec(in_type).get());
}

} // namespace

equipment_info* equipment_store::get_item_using_inventory_index(int in_inventory_index) const {
    // Negative means unnumbered, so asking for -1 must not find a piece that still waits for its
    // number.
    if (in_inventory_index < 0) return nullptr;
    for (const piece_vec* vec : {&weapon_vec_, &shield_vec_, &armor_vec_, &acc_vec_})
        for (equipment_info* piece : *vec)
            if (piece->inventory_index() == in_inventory_index) return piece;
    return nullptr;
}

equipment_info* equipment_store::get_item_using_equipment_index(const piece_vec& in_vec, int in_equipment_index) {
    for (equipment_info* piece : in_vec)
        if (piece->equipment_index() == in_equipment_index) return piece;
    return nullptr;
}

bool equipment_store::is_exist_equipment(int in_equipment_index) const {
    const auto* row = data::local_data::getInstance().get_data_using_index(in_equipment_index);
    const auto* base = row ? base_data::local_data::getInstance().get_data_using_index(row->base_index()) : nullptr;
    const piece_list vec = base ? get_item_vec(base->type()) : piece_list();
    return vec && get_item_using_equipment_index(*vec.get(), in_equipment_index);
}

const piece_vec& piece_list::list() const { return lists::or_empty(vec_.get()); }

piece_list equipment_store::get_item_vec(unsigned in_type) const {
    if (in_type == equipment_enum::TYPE_ALL) {
        // This list is a snapshot with its own references, so adding or removing pieces in the
        // store does not disturb a walk over it.
        auto all = std::make_shared<piece_vec>();
        for (const piece_vec* vec : {&weapon_vec_, &shield_vec_, &acc_vec_, &armor_vec_})
            all->insert(all->end(), vec->begin(), vec->end());
        return piece_list(std::move(all));
    }
    // The store keeps its own lists: the answer lends one without owning it.
    const piece_vec* vec = nullptr;
    switch (in_type) {
    case equipment_enum::TYPE_WEAPON: vec = &weapon_vec_; break;
    case equipment_enum::TYPE_SHIELD: vec = &shield_vec_; break;
    case equipment_enum::TYPE_ACCESSORY: vec = &acc_vec_; break;
    case equipment_enum::TYPE_ARMOR: vec = &armor_vec_; break;
    default: break;
    }
    // The aliasing constructor with an empty owner makes a pointer that frees nothing, so the
    // answer is valid only as long as the store. It is not null even when the lent list is empty,
    // which is how an empty type differs from an unknown one.
    return vec ? piece_list(std::shared_ptr<const piece_vec>(std::shared_ptr<const piece_vec>(), vec)) : piece_list();
}

unsigned equipment_store::total_size() const {
    return static_cast<unsigned>(weapon_vec_.size() + shield_vec_.size() + acc_vec_.size() + armor_vec_.size());
}

int equipment_store::last_item_inventory_index() const {
    const equipment_info* piece = last_push_info_;
    // The lookup is needed besides the null check: `reset` empties the lists without clearing this
    // reference, and a piece may still be held elsewhere. Comparing the pieces themselves keeps
    // another one with the same number from passing for it.
    return piece && get_item_using_inventory_index(piece->inventory_index()) == piece ? piece->inventory_index() : -1;
}

// Walks the sorted numbers and moves up on each match. With 0, 1, 1 and 3 held, the index goes to
// 1, then 2, passes over the second 1 and stops at 3, giving 2. Negative numbers are passed over
// as well, and an empty store gives 0.
int lowest_free_index(const equipment_store& in_store) {
    std::vector<int> taken;
    for (const equipment_info* piece : in_store.get_item_vec(equipment_enum::TYPE_ALL))
        taken.push_back(piece->inventory_index());
    std::sort(taken.begin(), taken.end());
    int index = 0;
    for (const int held : taken)
        if (held == index)
            ++index;
        else if (held > index)
            break;
    return index;
}

// Has to be asked before the piece is listed; afterwards a unique piece would find itself and be
// refused.
bool can_hold(const equipment_store& in_store, int in_equipment_index) {
    const auto* row = data::local_data::getInstance().get_data_using_index(in_equipment_index);
    if (!row || (row->is_unique() && in_store.is_exist_equipment(in_equipment_index))) return false;
    const auto* base = base_data::local_data::getInstance().get_data_using_index(row->base_index());
    return base && is_piece_type(base->type());
}

bool push(equipment_store& in_store, equipment_info* in_piece) {
    if (!is_piece_type(in_piece->type())) return false;
    live_vec(in_store, in_piece->type()).emplace_back(in_piece);
    return true;
}

// The first piece in list order keeps a shared number and the later ones get new ones: 0, 0, 2
// becomes 0, 1, 2. The free number is sought among all pieces, so it cannot clash with one further
// on in the walk. With a record not yet loaded, its numbers would look free and be given out
// twice.
bool repair_indexes(equipment_store& in_store) {
    std::set<int> seen;
    bool did_repair = false;
    for (equipment_info* piece : in_store.get_item_vec(equipment_enum::TYPE_ALL)) {
        if (piece->inventory_index() < 0 || seen.contains(piece->inventory_index())) {
            piece->inventory_index(-1);
            piece->inventory_index(lowest_free_index(in_store));
            did_repair = true;
        }
        seen.insert(piece->inventory_index());
    }
    if (did_repair) in_store.save_to_client(equipment_enum::TYPE_ALL);
    return did_repair;
}

bool equipment_store::remove_item(int in_inventory_index, bool in_is_save) {
    if (in_inventory_index < 0) return false;
    for (piece_vec* vec : {&weapon_vec_, &shield_vec_, &acc_vec_, &armor_vec_}) {
        const auto found = std::find_if(vec->begin(), vec->end(), [=](const engine::ref<equipment_info>& in_piece) {
            return in_piece->inventory_index() == in_inventory_index;
        });
        if (found == vec->end()) continue;
        // Keeps the piece alive past the erase, as the list may hold the last reference and its
        // type is still needed for the save.
        const engine::ref<equipment_info> piece = *found;
        vec->erase(found);
        if (piece.get() == static_cast<const equipment_info*>(last_push_info_)) last_push_info_ = nullptr;
        if (in_is_save) save_to_client(piece->type());
        return true;
    }
    return false;
}

// Without the save the records keep their old pieces until something saves them.
bool equipment_store::reset(bool in_need_save) {
    for (piece_vec* vec : {&weapon_vec_, &shield_vec_, &acc_vec_, &armor_vec_}) vec->clear();
    if (in_need_save) save_to_client(equipment_enum::TYPE_ALL);
    return true;
}

bool equipment_store::save_to_client(unsigned in_type, bool in_is_force) {
    for (const unsigned type : RECORD_ORDER)
        if (type == in_type || !is_piece_type(in_type)) store_record(*this, type).save(in_is_force);
    return true;
}

bool equipment_store::load_from_client() {
    for (const unsigned type : RECORD_ORDER) store_record(*this, type).load();
    return true;
}

engine::json save_pieces(const equipment_store& in_store, unsigned in_type) {
    return lists::save(in_store.get_item_vec(in_type));
}

bool load_pieces(equipment_store& in_store, unsigned in_type, const engine::json& in_data) {
    for (const unsigned type : equipment_kind::PIECE_TYPES)
        if (type == in_type || in_type == equipment_enum::TYPE_ALL) live_vec(in_store, type).clear();
    for (const engine::json* entry : lists::entries(in_data)) {
        const auto piece = engine::make<equipment_info>(-1, -1);
        piece->load(*entry);
        // The piece goes to the list of its own type, whatever type was asked for. Pieces are
        // listed one at a time, so a second copy of a unique row meets the first and is dropped.
        if (can_hold(in_store, piece->equipment_index())) push(in_store, piece);
    }
    return !in_data.is_null();
}

common_lib::save_data::save_data_abstract& store_record(const equipment_store& in_store, unsigned in_type) {
    if (dynamic_cast<const warehouse::warehouse_info_manager*>(&in_store))
        return records_of<warehouse::data::save_data_weapon, warehouse::data::save_data_shield,
                          warehouse::data::save_data_acc, warehouse::data::save_data_armor>(in_type);
    return records_of<data::save_data_weapon, data::save_data_shield, data::save_data_acc, data::save_data_armor>(
        in_type);
}

bool equipment_store::load_info_from_server(const network::reply& in_reply) {
    // This check comes before the lists are cleared, so an empty reply leaves the pieces as they
    // were.
    if (in_reply.size() == 0) return false;
    for (piece_vec* vec : {&weapon_vec_, &shield_vec_, &acc_vec_, &armor_vec_}) vec->clear();
    // Only whole pieces are read. If a piece took 13 fields, a reply of 30 would give pieces at 1
    // and 14 and leave the last three fields unread.
    for (std::size_t first = FIRST_PIECE_FIELD; first + PIECE_FIELD_COUNT <= in_reply.size();
         first += PIECE_FIELD_COUNT) {
        // A field that yields no number counts as 0, so a lock that cannot be read means unlocked.
        const auto number = [&](std::size_t in_field) { return in_reply.number(first + in_field).value_or(0); };
        const auto piece =
            engine::make<equipment_info>(engine::to_int(number(PIECE_INDEX)), engine::to_int(number(PIECE_ROW)));
        load_piece_from_server(*piece, in_reply, first + PIECE_VALUES, number(PIECE_LOCK) != 0);
        if (can_hold(*this, piece->equipment_index())) push(*this, piece);
    }
    save_to_client(equipment_enum::TYPE_ALL);
    return true;
}

} // namespace packbound::logic::equipment::info
