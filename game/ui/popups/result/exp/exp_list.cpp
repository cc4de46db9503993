/*
 * Puts a level and an experience bar beside the hero and the pets in use, as they stand after the
 * battle. The exp_list constructor does the whole job: it turns each unit's experience before and
 * after into levels and ratios, makes a row for it and announces a gained level. The numbers go
 * down from exp_list to exp, which writes the level, and on to exp_gauge, which sets the bar.
 */
#include "game/ui/popups/result/exp/exp_list.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "engine/vexel/gauge.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/unit_level/unit_level_manager.h"
#include "game/obj/hero/logic/local_data.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/data/pet_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {

namespace {

constexpr double HERO_Y = 440;
constexpr double PET_STEP = 110;
constexpr engine::point GAUGE_PLACE{2, 0};
/// Where the bar lies on its background.
constexpr engine::point BAR_PLACE{74, 10};
constexpr engine::rect LEVEL_BOX{0, 5, 77, 27};
constexpr double LEVEL_TEXT_SIZE = 20;

} // namespace

exp_list::exp_list(const engine::texture_atlas* in_atlas, double in_pet_start_y) {
    const auto& levels = logic::unit_level::unit_level_manager::getInstance();
    // One gauge shows the unit's level and ratio after the battle; a level gained asks for the effect on the field.
    const auto add_gauge = [this, in_atlas, &levels](unit_id in_unit, const obj::unit_base_stat& in_curve,
                                                     double in_prev_exp, double in_exp, double in_y) {
        // Both levels come from the same curve, so several levels gained at once count as one
        // rise: going from 3 to 5 sends one event, not two.
        const logic::unit_level::unit_level_data before = logic::unit_level::calc_level_data(in_curve, in_prev_exp);
        const logic::unit_level::unit_level_data after = logic::unit_level::calc_level_data(in_curve, in_exp);
        const engine::ref<exp> row = engine::make<exp>(in_atlas);
        row->set_position(POS_X, in_y);
        add_child(row);
        exp_vec_.push_back(row);
        // Each ratio is taken with the level data of its own moment, since the same experience
        // means a different share of another level.
        row->set_info(before.lv(), levels.calc_exp_ratio_using_data(before, in_prev_exp), after.lv(),
                      levels.calc_exp_ratio_using_data(after, in_exp));
        if (after.lv() > before.lv())
            game_manager::getInstance().dispatch_event(game_enum::EVENT_LEVEL_UP_EFFECT_SHOW, in_unit);
    };

    const obj::hero_data* const hero_row = obj::hero_table::getInstance().get_data();
    const auto& sets = logic::dress::full_set::full_set_manager::getInstance();
    // The hero's experience is kept by the full set being worn, so without a current set or a hero
    // record there is no hero gauge; the pets still get theirs.
    if (const auto* const set = sets.current_full_set_info(); hero_row && set)
        add_gauge({obj::unit_enum::UNIT_TYPE_HERO, static_cast<int>(sets.current_full_set_index())},
                  hero_row->base_stat, set->prev_exp(), set->exp(), HERO_Y);

    const obj::pet_list* const pets = game_manager::getInstance().pet_list;
    // The list gives each pet its place in the column, so without it no pet gauge can be placed.
    if (!pets) return;
    for (const int pet_index : obj::pet_info_manager::getInstance().use_index_data()) {
        const int place = pets->get_list_index(pet_index);
        const obj::pet_info* const pet = obj::pet_info_manager::getInstance().get_item(pet_index);
        const obj::pet_data* const row = obj::pet_table::getInstance().get_data_using_index(pet_index);
        // A pet that is skipped leaves a gap and does not shift the others, because the height
        // comes from its place and not from a running count. With a start of 730, place 2 stands
        // at 730 + 110 * 2 = 950.
        if (place < 0 || !pet || !row) continue;
        add_gauge({obj::unit_enum::UNIT_TYPE_PET, pet_index}, row->base_stat(), pet->prev_exp(), pet->exp(),
                  in_pet_start_y + PET_STEP * place);
    }
}

void exp_list::on_dispose() {
    for (engine::ref<exp>& row : exp_vec_) row.dispose_and_reset();
    exp_vec_.clear();
    sprite::on_dispose();
}

// The atlas must not be null, as both textures are looked up in it here.
exp::exp(const engine::texture_atlas* in_atlas) {
    gauge_ =
        add_child(engine::make<exp_gauge>(in_atlas->get_texture("exp_gauge_bg"), in_atlas->get_texture("exp_gauge")));
    gauge_->set_position(GAUGE_PLACE.x, GAUGE_PLACE.y);
    txt_level_ = ui_util::init_text(this, LEVEL_BOX.x, LEVEL_BOX.y, LEVEL_BOX.width, LEVEL_BOX.height, LEVEL_TEXT_SIZE,
                                    theme::WHITE, font_finder::title_font_vexel(), text_align_enum::LEFT,
                                    text_align_enum::CENTER);
}

bool exp::set_info(int /*in_prev_lv*/, double /*in_prev_ratio*/, int in_lv, double in_ratio) {
    txt_level_->set_text(fill_text("LV{0}", in_lv));
    gauge_->set_info(in_ratio);
    return true;
}

exp_gauge::exp_gauge(engine::texture* in_background, engine::texture* in_bar) {
    if (in_background) img_bg_ = ui_util::init_img_using_texture(this, in_background, 0, 0);
    // Without a bar texture gauge_ stays null, and set_info then answers false.
    if (!in_bar) return;
    gauge_ = add_child(engine::make<engine::gauge>(in_bar));
    gauge_->set_position(BAR_PLACE.x, BAR_PLACE.y);
    gauge_->set_ratio(0);
}

bool exp_gauge::set_info(double in_ratio) {
    if (!gauge_) return false;
    // A ratio of 1.2 fills the bar and one of -0.1 empties it.
    gauge_->set_ratio(std::clamp(in_ratio, 0.0, 1.0));
    return true;
}

} // namespace packbound::ui::popups
