#include "game/logic/stat_obj/pick_cards.h"

#include "engine/runtime/numbers.h"

namespace packbound::logic::stat_obj {

bool pick_cards::take_card(int in_type, int in_count) {
    cards_.set(in_type, engine::to_int(static_cast<double>(get_count(in_type)) + in_count));
    save_record();
    report_count(in_type, in_count, false);
    return true;
}

bool pick_cards::use_card(int in_type, int in_count) {
    // A negative count would give cards instead of spending them. Spending none succeeds for a card on record.
    const bool is_spent = in_count == 0 ? cards_.get_info(in_type) != nullptr : cards_.use(in_type, in_count);
    if (!is_spent) return false;
    save_record();
    report_count(in_type, in_count, true);
    return true;
}

void pick_cards::reset() {
    cards_.clear();
    save_record();
}

} // namespace packbound::logic::stat_obj
