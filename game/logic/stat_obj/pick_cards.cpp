/*
 * Counts cards by type; taking and spending both report the change first, then set the new count
 * and save.
 */
#include "game/logic/stat_obj/pick_cards.h"

#include "engine/runtime/numbers.h"

namespace packbound::logic::stat_obj {

bool pick_cards::take_card(int in_index, int in_count) {
    if (!get_info(in_index)) append(in_index, 0);
    // Reported before the count changes. The sum below is formed in double because two large ints
    // could overflow.
    report_count(in_index, in_count, false);
    set(in_index, engine::to_int(static_cast<double>(get_count(in_index)) + in_count));
    save_record();
    return true;
}

bool pick_cards::use_card(int in_index, int in_count) {
    // A negative count would give cards instead of spending them.
    if (in_count < 0 || get_count(in_index) < in_count) return false;
    report_count(in_index, in_count, true);
    // Spending 0 of a type never taken passes the count test and stops here.
    if (!get_info(in_index)) return false;
    set(in_index, get_count(in_index) - in_count);
    save_record();
    return true;
}

void pick_cards::load_info_from_server(const network::reply& in_reply) {
    counted_holdings::load_from_server(in_reply);
    save_record();
}

bool pick_cards::reset() {
    clear();
    save_record();
    return true;
}

} // namespace packbound::logic::stat_obj
