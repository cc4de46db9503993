#include "game/ui/popups/croong_hammer/type/type.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/ui/common/txt_multiline.h"

#include "game/logic/equipment/base_data/equipment_base_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

namespace ingredient_enum = logic::ingredient::ingredient_enum;
using namespace forge_card_look;

/// Every hammer gives one to three of one kind.
constexpr int COUNT_MIN = 1;
constexpr int COUNT_MAX = 3;
/// An entry's texts are centred on this width, its picture over them.
constexpr double WIDTH = 95;

} // namespace

namespace croong_hammer::type {

void item_ingredient::init() {
    // The picture is a button at its own size, centred over the texts, darkened while pressed, that clicks and
    // opens the ingredient's detail.
    double text_y = 0;
    if (engine::button* const picture = btn_ = ui_util::init_btn_using_texture(
            this, common_texture(ingredient_enum::get_tex_name(type_)), nullptr,
            {this,
             [this] {
                 play_click();
                 obj::reward_manager::getInstance().show_detail_popup_ingredient(type_, true);
             }},
            0, 0, true)) {
        picture->set_x(std::round((WIDTH - picture->width()) / 2));
        text_y = picture->height();
    }
    // Its name and count range in the title font.
    const theme::text_style caption = theme::BODY_LIGHT.sized(TEXT_SIZE).colored(DESC_COLOR).titled();
    txt_name_ = kit::add_text(this, {0, text_y + 4, WIDTH, 26}, ingredient_enum::get_name(type_), caption);
    txt_count_ = kit::add_text(this, {0, text_y + 30, WIDTH, 26},
                               std::to_string(count_min_) + "~" + std::to_string(count_max_), caption);
}

void type_abstract::init_item_vec_internal(int in_type, int in_count_min, int in_count_max, double in_x, double in_y) {
    // Made, placed, then added.
    const engine::ref<item_ingredient> item = engine::make<item_ingredient>(in_type, in_count_min, in_count_max);
    item->set_position(in_x, in_y);
    item_vec_.emplace_back(add_child(item));
}

void type_a::init_item_vec() { init_item_vec_internal(ingredient_enum::TYPE_B, COUNT_MIN, COUNT_MAX, 115, 0); }

void type_b::init_item_vec() {
    init_item_vec_internal(ingredient_enum::TYPE_C, COUNT_MIN, COUNT_MAX, 45, 0);
    init_item_vec_internal(ingredient_enum::TYPE_B, COUNT_MIN, COUNT_MAX, 179, 0);
}

void type_c::init_item_vec() {
    init_item_vec_internal(ingredient_enum::TYPE_D, COUNT_MIN, COUNT_MAX, 0, 0);
    init_item_vec_internal(ingredient_enum::TYPE_C, COUNT_MIN, COUNT_MAX, 116, 0);
    init_item_vec_internal(ingredient_enum::TYPE_B, COUNT_MIN, COUNT_MAX, 232, 0);
}

} // namespace croong_hammer::type

} // namespace packbound::ui::popups
