/*
 * Builds a row of four ingredient counters, each a picture button with a count. A new counter is
 * blank: the number appears when `refresh` reads it from the ingredient manager, and it stays as
 * it is until the next `refresh`.
 */
#include "game/contents/blacksmith/ingredient/list.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/ingredient/ingredient_enum.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/obj/reward/logic/reward_manager.h"

namespace packbound::contents::blacksmith {
namespace {

using logic::ingredient::ingredient_info_manager;
namespace ingredient_enum = logic::ingredient::ingredient_enum;

constexpr theme::text_style INGREDIENT_COUNT_STYLE = theme::BODY_LIGHT.sized(18);
/// How far apart the four counters stand.
constexpr double INGREDIENT_PITCH = 125;

} // namespace

namespace ingredient {

item::item(int in_type) : type_(in_type) {
    // The ingredient's own picture is the button, at its own size, and darkens while pressed.
    btn_ = ui_util::init_btn(this, common_atlas(), ingredient_enum::get_tex_name(in_type), "",
                             {this,
                              [in_type] {
                                  // The handler holds its own copy of the type, so it does not
                                  // depend on `type_`, which disposal sets to -1.
                                  play_click();
                                  obj::reward_manager::getInstance().show_detail_popup_ingredient(in_type, true);
                              }},
                             0, 0, true);
    txt_ = kit::add_text(this, COUNTER_COUNT_BOX, "", INGREDIENT_COUNT_STYLE, text_align_enum::RIGHT);
}

void item::refresh() { txt_->set_text(std::to_string(ingredient_info_manager::getInstance().get_count(type_))); }

void item::on_dispose() {
    btn_.dispose_and_reset();
    txt_.dispose_and_reset();
    type_ = -1;
    engine::sprite::on_dispose();
}

list::list() {
    for (const int type :
         {ingredient_enum::TYPE_D, ingredient_enum::TYPE_C, ingredient_enum::TYPE_B, ingredient_enum::TYPE_A}) {
        engine::ref<item> counter = engine::make<item>(type);
        // The size is read before this counter joins the vector, so D, C, B and A stand at x 0,
        // 125, 250 and 375.
        counter->set_position(static_cast<double>(item_vec_.size()) * INGREDIENT_PITCH, 0);
        // `counter` is spent by the move; the vector keeps what `add_child` returns.
        item_vec_.emplace_back(add_child(std::move(counter)));
    }
}

} // namespace ingredient

} // namespace packbound::contents::blacksmith
