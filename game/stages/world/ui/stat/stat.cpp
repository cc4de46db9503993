/*
 * Fills a column of text lines from a hero costume, an owned pet or a bare stat record. The three
 * refresh methods look up their data and meet in fill_panel, which writes the lines and closes the
 * gap when there is no mp. init must have run before a refresh, because fill_panel writes through
 * the lines without testing them.
 */
#include "game/stages/world/ui/stat/stat.h"

#include "engine/runtime/numbers.h"
#include "game/logic/ability/ability_enum.h"
#include "game/logic/dress/full_set/data/local_data.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/unit_level/unit_level_manager.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/hero/logic/local_data.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/data/pet_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/screen.h"

namespace packbound::stages::world::ui::stat {
namespace {

namespace equipment = logic::equipment;
namespace full_set = logic::dress::full_set;

// A line's box is 39 high but the rows stand 30 apart, so neighbouring boxes overlap by 9.
constexpr double LINE_WIDTH = 220;
constexpr double LINE_HEIGHT = 39;
constexpr double LAVA_SET_HEIGHT = 100;
constexpr int LAVA_SET_GRADE = 3;

// Takes the level's starting experience off both numbers, to show progress within the level: with
// a start of 100, a next level at 250 and 180 gathered, the text is made from 80 and 150.
std::string exp_text(const obj::unit_base_stat& in_base, double in_exp) {
    const auto level = logic::unit_level::calc_level_data(in_base, in_exp);
    return obj::stat_manager::getInstance().str_exp(in_exp - level.prev_exp(), level.next_exp() - level.prev_exp());
}

bool wears_lava_set(int in_full_set_index) {
    using equipment::equipment_enum;
    const full_set::full_set_info* const set =
        full_set::full_set_info_manager::getInstance().get_item(in_full_set_index);
    // Dereferences set only when called, and the && below calls it only once set is known not to
    // be null.
    const auto worn = [set](unsigned in_slot) {
        return equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(
            set->get_inventory_index(in_slot));
    };
    return set && equipment::equipment_manager::getInstance().is_lava_set(worn(equipment_enum::TYPE_WEAPON),
                                                                          worn(equipment_enum::TYPE_SHIELD),
                                                                          worn(equipment_enum::TYPE_ACCESSORY));
}

} // namespace

void stat::init() {
    int row = 0;
    const auto add_line = [this, &row](double in_height, std::uint32_t in_color = theme::WHITE) {
        // The order of the calls below is the order on the panel: the name at 0, mp at 120,
        // experience at 150 and the lava line at 180.
        return ui_util::init_text(this, 0, POS_Y_OFFSET * row++, LINE_WIDTH, in_height, theme::SIZE_SMALL, in_color,
                                  font_finder::title_font_vexel());
    };
    txt_name_ = add_line(LINE_HEIGHT);
    txt_attack_ = add_line(LINE_HEIGHT);
    txt_defence_ = add_line(LINE_HEIGHT);
    txt_hp_ = add_line(LINE_HEIGHT);
    txt_mp_ = add_line(LINE_HEIGHT);
    txt_exp_ = add_line(LINE_HEIGHT);
    txt_lava_set_desc_ = add_line(LAVA_SET_HEIGHT, equipment::equipment_enum::get_grade_color(LAVA_SET_GRADE));
    // Written once here; later refreshes only move, show or hide this line. The chance is a
    // fraction turned into a percentage, so 0.15 reads as 15.
    txt_lava_set_desc_->set_text(lang_text(lang_enum::TXT_BERSERKER_START,
                                           logic::ability::ability_enum::LAVA_SET_COOLTIME,
                                           engine::round(logic::ability::ability_enum::LAVA_SET_PROB * 100)));
    txt_lava_set_desc_->set_visible(false);
}

bool stat::refresh_hero(int in_full_set_index) {
    const auto* const row = full_set::data::local_data::getInstance().get_data_using_index(in_full_set_index);
    const obj::hero_data* const growth = obj::hero_table::getInstance().get_data();
    if (!row || !growth) return false;
    const double exp = full_set::full_set_info_manager::getInstance().get_exp(in_full_set_index);
    const std::string exp_line = exp_text(growth->base_stat, exp);
    const bool has_lava_set = wears_lava_set(in_full_set_index);
    obj::hero_manager& hero = obj::hero_manager::getInstance();
    // Refreshed before level() and stat() are read. These come from the hero manager, while
    // in_full_set_index decides only the name, the experience and the lava line.
    hero.refresh_stat(nullptr, game_manager::getInstance().is_game_type_pvp());
    return fill_panel(*this, hero.level(), hero.stat(), row->name(), exp_line, has_lava_set);
}

bool stat::refresh_pet(int in_pet_index) {
    obj::pet_info* const pet = obj::pet_info_manager::getInstance().get_item(in_pet_index);
    // Two different keys: in_pet_index finds the owned pet, and that pet's own index() finds its
    // table row.
    const obj::pet_data* const row = pet ? obj::pet_table::getInstance().get_data_using_index(pet->index()) : nullptr;
    if (!row) return false;
    const std::string exp_line = exp_text(row->base_stat(), pet->exp());
    pet->refresh_stat();
    if (!fill_panel(*this, pet->level(), pet->stat(), row->name(), exp_line, false)) return false;
    show();
    return true;
}

bool stat::refresh_using_stat(int in_level, const obj::unit_stat* in_stat) {
    return in_stat && fill_panel(*this, in_level, *in_stat, {}, {}, false);
}

void stat::on_dispose() {
    // Holds pointers to the members, so that the refs themselves are reset and not copies of them.
    for (engine::ref<engine::text_field>* line :
         {&txt_name_, &txt_attack_, &txt_defence_, &txt_hp_, &txt_mp_, &txt_exp_, &txt_lava_set_desc_})
        line->dispose_and_reset();
    sprite::on_dispose();
}

bool fill_panel(stat& out_panel, int in_level, const obj::unit_stat& in_stat, const std::string& in_name,
                const std::string& in_exp_text, bool in_has_lava_set) {
    // Disposal resets the lines, so this test has to come before the first write.
    if (out_panel.disposed()) return false;
    const obj::stat_manager& words = obj::stat_manager::getInstance();
    out_panel.txt_name_->set_text(words.str_level_name(in_level, in_name));
    out_panel.txt_attack_->set_text(words.str_attack(in_stat.attack()));
    out_panel.txt_defence_->set_text(words.str_defence(in_stat.defence()));
    out_panel.txt_hp_->set_text(words.str_hp(in_stat.hp));
    out_panel.txt_exp_->set_text(in_exp_text);
    // Without mp its line gives way to the experience.
    if (in_stat.mp == 0) {
        // The old mp text stays in the hidden line, and the next non-zero mp overwrites it.
        out_panel.txt_mp_->set_visible(false);
    } else {
        out_panel.txt_mp_->set_text(words.str_mp(in_stat.mp));
        out_panel.txt_mp_->set_visible(true);
    }
    out_panel.txt_exp_->set_y(out_panel.txt_mp_->y() + (in_stat.mp != 0 ? stat::POS_Y_OFFSET : 0));
    out_panel.txt_lava_set_desc_->set_y(out_panel.txt_exp_->y() + stat::POS_Y_OFFSET);
    out_panel.txt_lava_set_desc_->set_visible(in_has_lava_set);
    return true;
}

// Skips missing lines, so it can also be called before init or after disposal.
void stat::color(std::uint32_t in_color) {
    for (engine::text_field* line : {txt_name_.get(), txt_attack_.get(), txt_defence_.get(), txt_hp_.get(),
                                     txt_mp_.get(), txt_exp_.get(), txt_lava_set_desc_.get()})
        if (line) line->set_color(in_color);
}

} // namespace packbound::stages::world::ui::stat
