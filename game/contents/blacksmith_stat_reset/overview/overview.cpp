#include "game/contents/blacksmith_stat_reset/overview/overview.h"
#include "game/logic/util/lists.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/tween/tween.h"
#include "game/common_lib/font/font_finder.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/data/equipment_stat_minmax_data.h"
#include "game/logic/equipment/equipment_connect_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/user/user_data.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/common/txt_multiline.h"

namespace packbound::contents::blacksmith_stat_reset {
namespace {

using equipment_enum = logic::equipment::equipment_enum;

} // namespace

void overview::write_name(engine::text_field* in_line, const equipment_info& in_piece) {
    if (!in_piece.base_data() || !in_piece.data()) return;
    in_line->set_text(lang_text(lang_enum::REINFORCE_LV2,
                                logic::equipment::equipment_manager::getInstance().str_name(in_piece.base_data()),
                                in_piece.lv()));
    in_line->set_color(equipment_enum::get_grade_color(in_piece.grade()));
}

namespace overview {

void overview::init() {
    txt_name_ = kit::add_text(this, {box_.x, box_.y, box_.width, NAME_HEIGHT}, "",
                              theme::BODY_LIGHT.sized(theme::SIZE_HEADING), text_align_enum::LEFT);
    stat_ = add_child(engine::make<stat::stat>(box_.width, has_options_));
    stat_->set_position(box_.x, box_.y + NAME_HEIGHT);
}

void overview::set_name(const equipment_info& in_piece) { write_name(txt_name_, in_piece); }

bool overview::set_info(const equipment_info* in_piece) {
    if (!in_piece) {
        reset();
        return true;
    }
    // A piece without its table row leaves the panel as it was.
    if (!in_piece->data()) return true;
    set_name(*in_piece);
    stat_->set_info(in_piece);
    return true;
}

bool overview::reset() {
    if (!txt_name_ || !stat_) return false;
    txt_name_->set_text("");
    stat_->reset();
    return true;
}

} // namespace overview
} // namespace packbound::contents::blacksmith_stat_reset
