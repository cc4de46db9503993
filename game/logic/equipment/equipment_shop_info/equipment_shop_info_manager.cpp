/*
 * Fills and empties the random shops, one for each equipment type. An offer is either drawn here,
 * by grade and then by row, and passed to equipment_connect_manager, or read from a server's list.
 * The manager's methods find the shop by type, let it do the work and, after a refill or an added
 * slot, send the refresh event. A slot is known by its position in the list, so a bought piece
 * leaves a null behind instead of closing the gap.
 */
#include "game/logic/equipment/equipment_shop_info/equipment_shop_info_manager.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_connect_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/equipment_prob_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/equipment/info/server_piece.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/util/chance.h"

namespace packbound::logic::equipment {

using info::equipment_info;

namespace {

// Bounds the work for one slot: draws run from 0 to 100, and the 101st miss gives up, so a type
// with too few rows cannot loop forever.
constexpr int MAX_FAILED_DRAWS = 101;

// A server's list: two leading fields, then for each slot its number, pay type, cost, row and the piece's values.
constexpr std::size_t TYPE_FIELD = 1;
constexpr std::size_t FIRST_SLOT_FIELD = 2;
enum slot_field { SLOT_NUMBER, SLOT_PAY_TYPE, SLOT_COST, SLOT_ROW, SLOT_VALUES };
constexpr std::size_t SLOT_FIELD_COUNT = SLOT_VALUES + info::SERVER_PIECE_VALUE_COUNT;

engine::ref<equipment_info> read_offer(const network::reply& in_reply, std::size_t in_first_field) {
    const auto number = [&](std::size_t in_field) { return in_reply.number(in_first_field + in_field).value_or(0); };
    const int row = engine::to_int(number(SLOT_ROW));
    // Row -1 marks an empty slot. A field without a number reads as 0, not -1, and so counts as
    // row 0.
    if (row == -1) return nullptr;

    auto offer = engine::make<equipment_info>(-1, row);
    offer->set_pay_info(engine::to_int(number(SLOT_PAY_TYPE)), number(SLOT_COST));
    info::load_piece_from_server(*offer, in_reply, in_first_field + SLOT_VALUES, false);
    return offer;
}

/// A piece of a row of the type, its stats rolled; null when the grade drawn has no row or its row is not offered.
engine::ref<equipment_info> draw_piece(int in_type) {
    const equipment_prob_manager& odds = equipment_prob_manager::getInstance();
    const int grade = chance::roll({{odds.shop_random_prob_a(), equipment_enum::GRADE_A},
                                    {odds.shop_random_prob_b(), equipment_enum::GRADE_B},
                                    {odds.shop_random_prob_c(), equipment_enum::GRADE_C}},
                                   equipment_enum::GRADE_D);
    const auto rows = data::local_data::getInstance().get_data_vec_using_type_and_grade(in_type, grade);
    const auto* row = rows ? chance::choose(*rows) : nullptr;
    if (!row || !row->pick_enable()) return nullptr;
    return info::equipment_info_manager::getInstance().make_info_using_data(row);
}

/// Appends one piece of a row that no slot offers yet; false after the last failed draw. Every draw rolls its piece,
/// whether or not its row is on offer already.
bool make_offer(int in_type, std::vector<engine::ref<equipment_info>>& in_slots) {
    for (int draw = 0; draw < MAX_FAILED_DRAWS; ++draw) {
        engine::ref<equipment_info> piece = draw_piece(in_type);
        const auto offers_row = [&piece](const equipment_info* in_offer) {
            return in_offer && in_offer->equipment_index() == piece->equipment_index();
        };
        // The null test has to come first, because offers_row reads through piece. Null slots
        // match nothing, so the row of a bought piece may be offered again.
        if (!piece || std::any_of(in_slots.begin(), in_slots.end(), offers_row)) continue;
        in_slots.push_back(std::move(piece));
        equipment_connect_manager::getInstance().equipment_shop_set(in_type, static_cast<int>(in_slots.size()) - 1,
                                                                    in_slots.back());
        return true;
    }
    return false;
}

} // namespace

// Bought slots still count, as their nulls stay in the list; a shop not yet filled answers
// SHOP_MIN_COUNT although it holds nothing.
int equipment_shop_info::slot_count() const {
    return std::clamp(static_cast<int>(info_vec_.size()), equipment_enum::SHOP_MIN_COUNT,
                      equipment_enum::SHOP_MAX_COUNT);
}

bool equipment_shop_info::refresh() {
    // Read before the clear, since an empty list counts as SHOP_MIN_COUNT and added slots would be
    // lost. A slot that finds no piece leaves no null: the next one takes its position, and the
    // list ends up shorter.
    const int count = slot_count();
    info_vec_.clear();
    for (int slot = 0; slot < count; ++slot) make_offer(type_, info_vec_);
    return true;
}

bool equipment_shop_info::slot_add() { return is_enable_slot_add() && make_offer(type_, info_vec_); }

bool equipment_shop_info::buy_item(const equipment_info* in_info) {
    const auto slot = std::find(info_vec_.begin(), info_vec_.end(), in_info);
    // Without the null test, a null in_info would match the first slot already bought.
    if (!in_info || slot == info_vec_.end()) return false;
    // The shop lets go of the piece here, so in_info is not read after this; the vector keeps its
    // length and the later slots their numbers.
    slot->reset();
    equipment_connect_manager::getInstance().equipment_shop_reset(type_, static_cast<int>(slot - info_vec_.begin()));
    return true;
}

void equipment_shop_info::load_info_from_server(const network::reply& in_reply) {
    info_vec_.clear();
    // A last group that is cut short is left unread: 2 + 2 * SLOT_FIELD_COUNT fields give two
    // slots, one field fewer gives one. Nulls from read_offer are stored too, to keep later
    // positions right.
    for (std::size_t field = FIRST_SLOT_FIELD; field + SLOT_FIELD_COUNT <= in_reply.size(); field += SLOT_FIELD_COUNT)
        info_vec_.push_back(read_offer(in_reply, field));
}

equipment_shop_info* equipment_shop_info_manager::get_info_using_type(int in_equipment_type) {
    // The type doubles as the index, so shops_ has to keep the order of the type constants.
    return in_equipment_type >= 0 && in_equipment_type < std::ssize(shops_) ? &shops_[in_equipment_type] : nullptr;
}

bool equipment_shop_info_manager::refresh(int in_equipment_type) {
    equipment_shop_info* shop = get_info_using_type(in_equipment_type);
    if (!shop || !shop->refresh()) return false;
    equipment_manager::getInstance().dispatch_refresh_shop(in_equipment_type);
    return true;
}

bool equipment_shop_info_manager::slot_add(int in_equipment_type) {
    equipment_shop_info* shop = get_info_using_type(in_equipment_type);
    if (!shop || !shop->slot_add()) return false;
    equipment_manager::getInstance().dispatch_refresh_shop(-1); // every type
    return true;
}

bool equipment_shop_info_manager::buy_item(const equipment_info* in_info) {
    equipment_shop_info* shop = in_info ? get_info_using_type(in_info->type()) : nullptr;
    return shop && shop->buy_item(in_info);
}

bool equipment_shop_info_manager::set_cooltime(int in_type, double in_time) {
    equipment_shop_info* shop = get_info_using_type(in_type);
    if (shop) shop->set_cooltime(in_time);
    return shop;
}

// An existing shop also answers -1 until its time has been set.
double equipment_shop_info_manager::get_cooltime_end_sec(int in_equipment_type) {
    const equipment_shop_info* shop = get_info_using_type(in_equipment_type);
    return shop ? shop->refresh_cooltime_end_sec() : -1;
}

// Stays true when every slot has been bought, because the nulls keep the list from being empty.
bool equipment_shop_info_manager::did_init_slot(int in_equipment_type) {
    const equipment_shop_info* shop = get_info_using_type(in_equipment_type);
    return shop && shop->did_init_slot();
}

int equipment_shop_info_manager::get_slot_count(int in_equipment_type) {
    const equipment_shop_info* shop = get_info_using_type(in_equipment_type);
    return shop ? shop->slot_count() : -1;
}

bool equipment_shop_info_manager::load_info_from_server(const network::reply& in_reply) {
    equipment_shop_info* shop = get_info_using_type(in_reply.integer(TYPE_FIELD));
    if (shop) shop->load_info_from_server(in_reply);
    return shop;
}

} // namespace packbound::logic::equipment
