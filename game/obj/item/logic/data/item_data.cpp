/*
 * Fills one item from its JSON row and looks up its texts on demand. The loaded index also names
 * the icon, so index 3 gives overview_img/item/3.png.
 */
#include "game/obj/item/logic/data/item_data.h"

#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/text_format.h"

namespace packbound::obj {

void item_data::load(const engine::json& in_row) {
    index = static_cast<unsigned>(in_row["i"].as_int());
    type = static_cast<unsigned>(in_row["t"].as_int());
    name_id_ = in_row["n"].as_string();
    desc_id_ = in_row["d"].as_string();
    // A row without this column gets -1, the mark of an item that is not sold.
    cost_type = in_row["c_t"].as_int(-1);
    cost_min = in_row["c_m"].as_number();
    cost_add = in_row["c_a"].as_number();
    cooltime = in_row["c_time"].as_int();
    ratio = in_row["r"].as_number();
    icon_file_path = img_path(fill_text("overview_img/item/{0}.png", index));
}

std::string item_data::name() const { return lang_text(name_id_); }

std::string item_data::desc() const { return lang_text(desc_id_); }

} // namespace packbound::obj
