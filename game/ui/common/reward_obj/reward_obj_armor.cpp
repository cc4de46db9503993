/*
 * Dresses a hero figure in the offered armour and opens the equipment's details on a tap. Work is
 * split by loading: init makes the figure and the question mark, and the hero's loaded event then
 * arranges the figure, adds the touch area and schedules dress. Disposal can come at any of these
 * stages, so it accepts parts that were not made yet.
 */
#include "game/ui/common/reward_obj/reward_obj_armor.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/dress/local_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/util/util.h"
#include "game/obj/equipment_sub/equipment_sub_list.h"
#include "game/obj/hero/hero.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/widgets/touch_area.h"

namespace packbound {
namespace {

constexpr position QUESTION_POS{120, -30};
// Left, top, width and height: the box runs from y = -30 down to -30 + 160 = 130.
constexpr engine::rect TOUCH_BOX{0, -30, 180, 160};

} // namespace

void reward_obj_armor::init() {
    hero_ = add_child(engine::make<obj::hero::hero>(false));
    hero_->add_event_listener(obj::hero::hero::EVENT_UNIT_MODEL_LOADED, this, &reward_obj_armor::on_figure_loaded);
    img_question_ =
        ui_util::init_img(this, common_atlas(), embed_image_common_name::question, QUESTION_POS.x(), QUESTION_POS.y());
}

void reward_obj_armor::on_figure_loaded() {
    hero_->show_front();
    hero_->remove_touch_event();
    hero_->hide_hp_gauge();
    hero_->hide_mp_gauge();
    hero_->is_refresh_full_set_auto(false);
    hero_->set_position(hero_->width(), hero_->height());
    // Until the model has loaded there is no touch area, so btn_ stays null and a tap does
    // nothing.
    btn_ = add_touch_area(this, TOUCH_BOX, {this, [this] {
                                                play_click();
                                                if (equipment_index_ < 0) return;
                                                obj::reward_manager::getInstance().show_detail_popup(
                                                    obj::reward_enum::TYPE_EQUIPMENT, equipment_index_, 1);
                                            }});
    // The clothes are changed from a timer, after this event handler has returned.
    dressing_.set_timeout({this, &reward_obj_armor::dress}, 1);
}

bool reward_obj_armor::set_question_pos(double in_x, double in_y) {
    if (!img_question_) return false;
    img_question_->set_position(in_x, in_y);
    return true;
}

void reward_obj_armor::on_dispose() {
    // Takes the member by reference so that it ends up null, and skips a part that is already
    // null.
    const auto free = [](auto& in_part) {
        if (in_part) in_part->remove_from_parent(true);
        in_part.reset();
    };
    free(hero_);
    free(img_question_);
    free(btn_);
    // dress uses hero_ unchecked, so a pending call must not outlive the figure freed above.
    game_util::clear_timeout_obj(&dressing_);
    equipment_index_ = -1;
    reward_obj_abstract::on_dispose();
}

// Follows three tables: the piece's index gives its row, the row its base, and the base its dress.
void reward_obj_armor::dress() {
    const auto* const row = logic::equipment::data::local_data::getInstance().get_data_using_index(equipment_index_);
    const auto* const base =
        row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index()) : nullptr;
    const auto* const look =
        base ? logic::dress::local_data::getInstance().get_data_using_index(base->dress_index()) : nullptr;
    // Tested before the hero is altered, so a gap in any of the three tables leaves the figure as
    // it was.
    if (!look) return;
    hero_->equipment_sub_list()->set_visible(false);
    hero_->reset_texture_front();
    hero_->set_equip_model_front(look);
}

} // namespace packbound
