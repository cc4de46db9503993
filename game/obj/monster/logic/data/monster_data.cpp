/*
 * Reads one monster from its JSON row, with its base stats filled by the shared column loaders,
 * and looks up its name and description when asked. The picture path is built from the index, so
 * the index must be read first.
 */
#include "game/obj/monster/logic/data/monster_data.h"

#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/text_format.h"

namespace packbound::obj {

bool monster_data::load(const engine::json& in_row) {
    // A null row is reported as false before any field is touched.
    if (in_row.is_null()) return false;
    index_ = in_row["i"].as_int();
    name_id_ = in_row["n"].as_string();
    name_sub_type_ = in_row["n_s_t"].as_int();
    desc_id_ = in_row["d"].as_string();
    filename_ = in_row["f"].as_string();
    texture_name_ = in_row["tex"].as_string();
    base_stat_columns::load_growth(base_stat_, in_row, false);
    base_stat_columns::load_combat(base_stat_, in_row);
    file_path_ = img_path(fill_text("overview_img/pic/monster/{0}.png", index_));
    // Integers read 0 where the row leaves them out: a row without its boss order stands among the bosses.
    card_index_ = in_row["c_i"].as_int();
    sort_order_ = in_row["s_o"].as_int();
    is_album_enable_ = in_row["al_e"].as_bool();
    return true;
}

// Only the text's id is stored, so each call looks the name up afresh.
std::string monster_data::name() const { return lang_text(name_id_); }

std::string monster_data::desc() const { return lang_text(desc_id_); }

} // namespace packbound::obj
