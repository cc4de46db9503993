/*
 * Fills a card from its table row and derives its two image paths. The name is kept as an id, and
 * its text is looked up at each call.
 */
#include "game/logic/card/data/card_data.h"

#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/text_format.h"

namespace packbound::logic::card::data {

void card_data::load(const engine::json& in_row) {
    index = static_cast<std::uint32_t>(in_row[KEY_INDEX].as_number());
    name_id = in_row[KEY_NAME].as_string();
    name_sub_type = in_row[KEY_NAME_SUB_TYPE].as_int();
    type = in_row[KEY_TYPE].as_int();
    // Uses the index read above, so it must come after it. The number is not padded: card 7 ends
    // in "big/7.png", while str_code gives "vr007".
    filename_big = fill_text("{0}overview_img/card/big/{1}.png", enums::IMG_BASE_PATH, index);
    filename_small = fill_text("{0}overview_img/card/small/{1}.png", enums::IMG_BASE_PATH, index);
}

std::string card_data::name() const { return lang_text(name_id); }

} // namespace packbound::logic::card::data
