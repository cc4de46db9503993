/*
 * Composes several owned rebirth pieces into one new piece, for a price. The pieces are first
 * boiled down to averages in a common attack unit and to a chance of a dual piece; a new piece is
 * rolled from these, with the caller's draw choosing its stat types. `compose` makes its checks
 * before it pays, then adds the new piece, removes the old ones and saves. The averages alone can
 * also be had through `make_compose_data`, which changes nothing.
 */
#include "game/logic/rebirth_piece/rebirth_piece_compose.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/runtime/random.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/rebirth_piece/data/save_data.h"
#include "game/logic/rebirth_piece/rebirth_piece_connect_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/stat/stat_enum.h"

namespace packbound::logic::rebirth_piece {
namespace {

namespace stat_enum = obj::stat_enum;

constexpr double DUAL_CHANCE_EACH = 0.15;

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
int round_half_up(double in_value) { return static_cast<int>(std::floor(in_value + 0.5)); }

/// A stat in attack units: HP counts half, MP five times.
int common_value(const obj::stat_data& in_stat) {
    // The fraction is dropped before the conversion: 25.9 HP counts as 25, and its half, 12.5,
    // becomes 13.
    const double value = std::trunc(in_stat.value());
    if (in_stat.index() == stat_enum::INDEX_HP) return round_half_up(value / 2);
    if (in_stat.index() == stat_enum::INDEX_MP) return static_cast<int>(value * 5);
    return static_cast<int>(value);
}

// A value that rounds to 0 adds no line: a common value of 2 is 0.4 MP, which gives 0, while 3 is
// 0.6 MP and gives 1.
void push_stat(rebirth_piece_info& in_piece, const rebirth_piece_compose_data& in_data, int in_type) {
    const int stat_index = in_type == rebirth_piece_enum::TYPE_MP ? stat_enum::INDEX_MP
                                                                  : rebirth_piece_enum::convert_to_stat_index(in_type);
    const int value = in_data.get_stat_value(in_type);
    if (stat_index >= 0 && value > 0) in_piece.push_stat(stat_index, value);
}

} // namespace

// Turns the common value back into the units of one type, the reverse of `common_value`. Rounding
// can shift the result: 25 HP becomes 13 in attack units, and 13 comes back as 26 HP.
int rebirth_piece_compose_data::get_stat_value(int in_type) const {
    if (in_type == rebirth_piece_enum::TYPE_HP) return stat_value * 2;
    if (in_type == rebirth_piece_enum::TYPE_MP) return round_half_up(stat_value / 5.0);
    return stat_value;
}

// Points are averaged over the pieces, stats over all their lines, so a piece with two lines
// weighs twice in the stat value. Lines of 20 HP and 3 MP count 10 and 15, and their average of
// 12.5 becomes 13.
std::optional<rebirth_piece_compose_data> make_compose_data(const std::vector<const rebirth_piece_info*>& in_pieces) {
    if (in_pieces.empty()) return std::nullopt;
    int point_sum = 0;
    int dual_count = 0;
    int stat_count = 0;
    int stat_sum = 0;
    for (const rebirth_piece_info* piece : in_pieces) {
        if (!piece || piece->stat_vec().empty()) continue;
        point_sum += piece->point();
        if (piece->type() == rebirth_piece_enum::TYPE_MULTI) ++dual_count;
        stat_count += static_cast<int>(piece->stat_vec().size());
        for (const obj::stat_data& stat : piece->stat_vec()) stat_sum += common_value(stat);
    }
    rebirth_piece_compose_data result;
    result.point = round_half_up(static_cast<double>(point_sum) / static_cast<double>(in_pieces.size()));
    result.stat_value = stat_count == 0 ? 0 : round_half_up(static_cast<double>(stat_sum) / stat_count);
    // Two dual pieces give 0.3; seven would give 1.05, which is cut to 1.
    result.dual_probability = std::min(1.0, DUAL_CHANCE_EACH * dual_count);
    return result;
}

engine::ref<rebirth_piece_info> make_new_piece(const rebirth_piece_compose_data& in_data, const type_draw& in_draw) {
    // At a chance of 1 the piece is dual without a roll.
    const bool is_dual = in_data.dual_probability >= 1 || engine::random() < in_data.dual_probability;
    const int type = is_dual ? rebirth_piece_enum::TYPE_MULTI : in_draw(false, -1);
    auto piece = engine::make<rebirth_piece_info>(-1, type, in_data.point);
    if (!is_dual) {
        push_stat(*piece, in_data, type);
    } else {
        // Both kinds are drawn, then each gets its line.
        const int first = in_draw(true, -1);
        // The first type is handed to the second draw, which can take it into account; a negative
        // answer leaves the piece with the first line only.
        const int second = in_draw(true, first);
        push_stat(*piece, in_data, first);
        if (second >= 0) push_stat(*piece, in_data, second);
    }
    piece->sort_stat();
    return piece;
}

// Gives an empty reference when a step refuses. Up to the payment no owned piece has been changed,
// so those refusals cost the player nothing.
engine::ref<rebirth_piece_info> compose(const std::vector<int>& in_piece_indexes, const type_draw& in_draw) {
    rebirth_piece_info_manager& owned = rebirth_piece_info_manager::getInstance();
    std::vector<const rebirth_piece_info*> pieces;
    for (const int index : in_piece_indexes) {
        const rebirth_piece_info* piece = owned.get_info_using_index(index);
        // An index given twice finds the same piece again and ends the composition, so one piece
        // cannot fill two places.
        if (!piece || std::find(pieces.begin(), pieces.end(), piece) != pieces.end()) return {};
        pieces.push_back(piece);
    }
    if (pieces.size() != static_cast<size_t>(rebirth_piece_enum::COMPOSE_COUNT)) return {};
    if (game_etc_manager::getInstance().check_show_online_connect_popup()) return {};

    // `pieces` holds plain pointers that keep nothing alive, so the averages are taken before the
    // old pieces are removed.
    const auto expected = make_compose_data(pieces);
    if (!expected) return {};
    engine::ref<rebirth_piece_info> made = make_new_piece(*expected, in_draw);
    const auto price =
        shop::shop_manager::getInstance().calc_product_cost_info(shop::shop_enum::TYPE_REBIRTH_PIECE_COMPOSE);
    if (!price) return {};
    // The price, the new piece and the seven gone are written in the same turn, so they are saved together.
    if (!user::user_data::getInstance().sub_cost(price->pay_type, price->cost, "")) return {};
    shop::shop_connect_manager::getInstance().buy_goods(shop::shop_enum::TYPE_REBIRTH_PIECE_COMPOSE, false, false);
    if (!owned.add(made)) return {};

    std::string removed;
    for (const int index : in_piece_indexes) {
        // Goes by the indexes the caller gave, while the same loop joins them into one text such
        // as "3,8,12", so that a single call reports them all.
        owned.remove(index, false, false, false);
        removed += (removed.empty() ? "" : ",") + std::to_string(index);
    }
    rebirth_piece_connect_manager::getInstance().remove_multi(removed);
    // Saving, syncing and refreshing come once, after the loop, when the new piece is in and the
    // old ones are out.
    data::save_data::getInstance().save();
    save_data::save_data_manager::getInstance().sync();
    owned.dispatch_refresh();
    obj::reward_manager::getInstance().show_detail_popup_rebirth_piece(made, false);
    return made;
}

} // namespace packbound::logic::rebirth_piece
