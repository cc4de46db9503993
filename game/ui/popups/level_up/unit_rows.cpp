/*
 * Resolves the hero or a pet into the list order, names, pictures and stats that the level-up rows
 * show, and builds and fills the parts of those rows. `listed_units` gives units that hold only a
 * table row; the lookups after it branch on `is_hero` and fetch owned values from the outfit or
 * the pet manager at the time of the call. Stat lines are a fixed pool made once by
 * `add_stat_lines`: each fill hides them all, then takes them from the top. Colours and remembered
 * stats stay on the lines until set again.
 */
#include "game/ui/popups/level_up/unit_rows.h"

#include "game/ui/util/vexel/text_align_enum.h"
#include <algorithm>

#include "engine/tween/tween.h"
#include "game/logic/util/util_lang.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::level_up {
namespace {

using obj::pet_data;
using obj::pet_info_manager;
using obj::pet_table;

constexpr double STAT_SIZE = 20;
/// A stat line's height; the lines of a column stand `STAT_STEP` apart.
constexpr double STAT_HEIGHT = 26;
constexpr double STAT_STEP = 24;
// A stat line: the name at its left, the value right-aligned after it, then the gain.
constexpr engine::rect STAT_NAME_BOX{0, 0, 82, STAT_HEIGHT};
// Starts where the name box ends and closes at 82 + 72 = 154, which leaves 6 before the gain at
// 160.
constexpr engine::rect STAT_VALUE_BOX{82, 0, 72, STAT_HEIGHT};
constexpr engine::rect STAT_GAIN_BOX{160, 0, 80, STAT_HEIGHT};

const pet_data* pet_row(unit_ref in_unit) { return in_unit.pet_data_; }

// The stretching middles of the pictures of content/art/screens/level_up.art.
constexpr engine::rect CARD_GRID{24, 24, 551, 94};
constexpr engine::rect BUY_GRID{34, 44, 20, 4};
/// The fill lies this far inside the gauge's back.
constexpr double GAUGE_RIM = 3;

} // namespace

namespace art {

// Both pictures are stretched by the same grid, whose middle leaves a border of 24 on every side
// of a 599 x 142 row, so they must be drawn with equal borders.
kit::face card(const engine::texture_atlas* in_atlas, bool in_is_lit) {
    return {in_atlas->get_texture(in_is_lit ? "list_item_on" : "list_item"), CARD_GRID};
}

kit::face buy_button(const engine::texture_atlas* in_atlas) { return {in_atlas->get_texture("btn_buy"), BUY_GRID}; }

} // namespace art

namespace list {

exp_gauge::exp_gauge(const engine::texture_atlas* in_atlas) {
    img_bg_ = ui_util::init_img(this, in_atlas, "level_up/gauge_bg");
    // Without the fill picture `gauge_` stays null, which `set_info` tests before it touches the
    // gauge.
    if (engine::texture* const fill = in_atlas->get_texture("level_up/gauge")) {
        gauge_ = add_child(engine::make<engine::gauge>(fill));
        gauge_->set_position(GAUGE_RIM, GAUGE_RIM);
        gauge_->set_ratio(0);
    }
}

bool exp_gauge::set_info(double in_ratio) {
    if (!gauge_) return false;
    // A ratio of 1.3, as when experience exceeds the level's need, fills the gauge to 1.0 and no
    // further.
    gauge_->set_ratio(std::clamp(in_ratio, 0.0, 1.0));
    return true;
}

} // namespace list

engine::text_field* place::add_desc(engine::container* in_parent, std::string_view in_text) {
    return kit::add_text(in_parent, {0, 0, WIDTH, DESC_HEIGHT}, in_text, theme::BODY_LIGHT.sized(DESC_SIZE),
                         text_align_enum::LEFT);
}

engine::rect place::list_area(double in_width) { return {0, DESC_HEIGHT + theme::GRID, in_width, LIST_HEIGHT}; }

unit_ref unit_ref::hero() { return {.full_set_data_ = obj::outfit::current_row()}; }

unit_ref unit_ref::pet(int in_pet_index) {
    return {.pet_data_ = pet_table::getInstance().get_data_using_index(in_pet_index)};
}

int unit_ref::pet_index() const { return pet_data_ ? pet_data_->index() : -1; }

bool holds_unit(const unit_record& in_row, int in_unit_type, int in_unit_index) {
    // The index is ignored for the hero, since a list holds one hero row at most. A pet event with
    // a real index passes that row by, as its pet index is -1.
    if (in_unit_type == obj::unit_enum::UNIT_TYPE_HERO) return in_row.is_hero();
    return in_unit_type == obj::unit_enum::UNIT_TYPE_PET && in_row.pet_index() == in_unit_index;
}

// With team slots 3 and 1, owned pets 1, 2 and 3, and a table of 1 to 5, the order is hero, 3, 1,
// 2, and then 4, 5 when pets not owned are wanted.
std::vector<unit_ref> listed_units(bool in_with_not_owned) {
    std::vector<unit_ref> units;
    if (const unit_ref hero = unit_ref::hero(); hero.is_hero()) units.push_back(hero);
    const pet_info_manager& pets = pet_info_manager::getInstance();
    // A slot whose index has no table row is skipped, so a unit from here has one of its two rows
    // set.
    for (const int index : pets.use_index_data())
        if (const unit_ref pet = unit_ref::pet(index); pet.pet_data_) units.push_back(pet);
    // Team pets are already listed, so they are passed over here. The units keep the addresses of
    // the table's rows, which must stay in place while a list uses them.
    for (const pet_data& row : pet_table::getInstance().data())
        if (pets.get_item(row.index()) && !pets.is_using_pet(row.index())) units.push_back({.pet_data_ = &row});
    if (in_with_not_owned)
        for (const pet_data& row : pet_table::getInstance().data())
            if (!pets.get_item(row.index())) units.push_back({.pet_data_ = &row});
    return units;
}

std::string unit_name(unit_ref in_unit) {
    if (in_unit.is_hero()) return in_unit.full_set_data_->name();
    const pet_data* row = pet_row(in_unit);
    return row ? row->name() : std::string();
}

std::string unit_name_sub(unit_ref in_unit) {
    // The name and picture come from the row that the unit holds, while the rebirth point and
    // stats below come from the set in use at the call. A unit kept across a change of set would
    // mix the two.
    if (in_unit.is_hero()) return util_lang::str_name_sub_type3(in_unit.full_set_data_->name_sub_type());
    const pet_data* row = pet_row(in_unit);
    return util_lang::str_name_sub_type3(row ? row->name_sub_type() : 0);
}

std::string unit_picture(unit_ref in_unit) {
    if (in_unit.is_hero()) return in_unit.full_set_data_->file_path();
    const pet_data* row = pet_row(in_unit);
    return row ? row->file_path() : std::string();
}

bool is_owned(unit_ref in_unit) {
    // A full-set row alone does not make the hero owned: the outfit must also have a current
    // record.
    return in_unit.is_hero() ? obj::outfit::current_info() != nullptr
                             : pet_info_manager::getInstance().get_item(in_unit.pet_index()) != nullptr;
}

int rebirth_point(unit_ref in_unit) {
    if (in_unit.is_hero()) {
        const auto* set = obj::outfit::current_info();
        return set ? set->rebirth_point() : 0;
    }
    const auto* pet = pet_info_manager::getInstance().get_item(in_unit.pet_index());
    return pet ? pet->rebirth_point() : 0;
}

// Empty is kept apart from zero stats, so a caller must test the result before it reads a stat.
std::optional<obj::unit_stat> base_stat(unit_ref in_unit, bool in_include_rebirth) {
    if (in_unit.is_hero()) {
        if (!obj::outfit::current_info()) return std::nullopt;
        return obj::hero_manager::getInstance().base_stat(in_include_rebirth);
    }
    const auto* pet = pet_info_manager::getInstance().get_item(in_unit.pet_index());
    return pet ? pet->base_stat(in_include_rebirth) : std::nullopt;
}

std::optional<std::pair<int, int>> rebirth_target(unit_ref in_unit) {
    // Pets need no record here, so a pet not owned still gets a target. A unit with neither row
    // comes out as a pet of index -1.
    if (!in_unit.is_hero()) return std::pair{obj::unit_enum::UNIT_TYPE_PET, in_unit.pet_index()};
    const auto* set = obj::outfit::current_info();
    if (!set) return std::nullopt;
    return std::pair{obj::unit_enum::UNIT_TYPE_HERO, set->index()};
}

level_up_stat::level_up_stat() {
    const theme::text_style style = theme::BODY.sized(STAT_SIZE);
    txt_name_ = kit::add_text(this, STAT_NAME_BOX, "", style, text_align_enum::LEFT);
    txt_stat_ = kit::add_text(this, STAT_VALUE_BOX, "", style, text_align_enum::RIGHT);
    txt_add_ = kit::add_text(this, STAT_GAIN_BOX, "", style.colored(0x009999), text_align_enum::LEFT);
}

void level_up_stat::set_info(std::string_view in_name, double in_current, double in_next) {
    txt_name_->set_text(in_name);
    // Both values lose their fractions before they are compared, so the gain agrees with the whole
    // numbers on screen: 10.2 to 10.9 shows 10 and no gain, 10.9 to 11.2 shows 11 and "(+1)".
    const int current = static_cast<int>(in_current);
    const int next = static_cast<int>(in_next);
    if (in_next == -1) {
        txt_stat_->set_text(std::to_string(current));
        txt_add_->set_visible(false);
        return;
    }
    // The large number is the value after the gain: 100 to 112 reads "112 (+12)".
    txt_stat_->set_text(std::to_string(next));
    txt_add_->set_text(fill_text("(+{0})", next - current));
    // Also brings the gain back on a line that last showed a plain value and hid it.
    txt_add_->set_visible(next != current);
}

void level_up_stat::set_text_color(theme::color in_color, theme::color in_gain_color) {
    txt_name_->set_color(in_color);
    txt_stat_->set_color(in_color);
    txt_add_->set_color(in_gain_color);
}

namespace {

/// The next hidden line, shown; null when all are taken.
level_up_stat* next_line(stat_lines& in_lines, size_t& in_used) {
    // The caller's count moves on only when a line is given out, so the lines fill from the top
    // without gaps.
    if (in_used >= in_lines.size()) return nullptr;
    level_up_stat* line = in_lines[in_used++];
    line->show();
    return line;
}

} // namespace

void set_stat_lines(stat_lines& in_lines, const obj::unit_stat& in_current, const obj::unit_stat& in_next,
                    bool in_with_mp, bool in_remembers_stats) {
    namespace stat_enum = obj::stat_enum;
    struct shown {
        int stat_index;
        const char* label;
        double current;
        double next;
    };
    const shown stats[] = {
        {stat_enum::INDEX_ATTACK, "ATK", double(in_current.attack()), double(in_next.attack())},
        {stat_enum::INDEX_DEFENCE, "DEF", double(in_current.defence()), double(in_next.defence())},
        {stat_enum::INDEX_HP, "HP", double(in_current.hp), double(in_next.hp)},
        {stat_enum::INDEX_MP, "MP", double(in_current.mp), double(in_next.mp)},
    };
    // Skipped stats leave lines over at the bottom, which would otherwise keep showing the
    // previous unit.
    for (auto& line : in_lines) line->hide();
    size_t used = 0;
    for (const shown& each : stats) {
        if (each.stat_index == stat_enum::INDEX_MP && !in_with_mp) continue;
        // Skips before a line is taken, so the next stat moves up: ATK 50 to 60, DEF 20 to 15 and
        // HP 300 to 330 put ATK on the first line and HP on the second.
        if (each.next < each.current) continue;
        level_up_stat* line = next_line(in_lines, used);
        if (!line) break;
        // Only a row that lights its lines by stat stores the stat; the others never set it.
        if (in_remembers_stats) line->stat_index(each.stat_index);
        line->set_info(each.label, each.current, each.next);
    }
}

void set_plain_stat_lines(stat_lines& in_lines, int in_attack, int in_defence, int in_hp) {
    for (auto& line : in_lines) line->hide();
    size_t used = 0;
    const std::pair<const char*, int> stats[] = {{"ATK", in_attack}, {"DEF", in_defence}, {"HP", in_hp}};
    for (const auto& [label, value] : stats) {
        level_up_stat* line = next_line(in_lines, used);
        if (!line) break;
        // The -1 tells `set_info` that there is no next value. The stat remembered by the line is
        // left as it was.
        line->set_info(label, value, -1);
    }
}

void set_stat_lines_color(stat_lines& in_lines, theme::color in_color, theme::color in_gain_color) {
    // Hidden lines are coloured too, so a later fill that shows them needs no colour of its own.
    for (auto& line : in_lines) line->set_text_color(in_color, in_gain_color);
}

void light_stat_lines(stat_lines& in_lines, const std::vector<int>& in_stat_indexes, theme::color in_color) {
    // A hidden line may still remember a stat from an earlier fill, so visibility is tested as
    // well. Lines filled without remembering keep -1 and match no real stat.
    for (auto& line : in_lines)
        if (line->visible() &&
            std::find(in_stat_indexes.begin(), in_stat_indexes.end(), line->stat_index()) != in_stat_indexes.end())
            line->set_text_color(in_color, in_color);
}

engine::ref<user_pic> add_unit_pic(engine::sprite* in_row) {
    // The inset of 11 centres the square of 120 in the row's height: 11 + 120 + 11 = 142.
    const engine::rect pic{11, 11, unit_row::PIC_SIZE, unit_row::PIC_SIZE};
    return kit::add_pic(in_row, pic.grown(-4));
}

void show_unit_pic(user_pic& in_pic, unit_ref in_unit, bool in_is_gray) {
    // Nothing here takes the grey off again, so the picture is reset before each unit is shown.
    in_pic.reset();
    in_pic.set_pic_using_url("", unit_picture(in_unit));
    if (in_is_gray) in_pic.set_gray_filter();
}

stat_lines add_stat_lines(engine::sprite* in_row, int in_lines, double in_y) {
    stat_lines lines;
    for (int line = 0; line < in_lines; ++line) {
        level_up_stat* const added = in_row->add_child(engine::make<level_up_stat>());
        // From 32 down, four lines stand at 32, 56, 80 and 104, and the last ends at 130, inside
        // the row's 142.
        added->set_position(unit_row::TEXT_X, in_y + line * STAT_STEP);
        lines.emplace_back(added);
    }
    return lines;
}

void flash_bright(engine::display_object* in_row, const std::function<void(double)>& in_bright, std::string in_notice) {
    // A second flash replaces one still running; otherwise two tweens would set the brightness of
    // the same row against each other.
    engine::kill_tweens_of(in_row);
    in_bright(0);
    // The turn comes after this function has returned, so its callback holds its own copies of
    // `in_bright` and the notice.
    engine::tween_to(in_row, 1)
        .value(0, 1, {in_row, in_bright})
        .on_complete({in_row, [in_row, in_bright, notice = std::move(in_notice)] {
                          // At the turn the row dims again and the notice shows.
                          engine::tween_to(in_row, 1).value(1, 0, {in_row, in_bright});
                          notice_manager::getInstance().show_notice(notice);
                      }});
}

void apply_bright(engine::display_object* in_row, engine::color_filter& in_filter, double in_bright) {
    // The filter is built anew from the brightness alone, so any other setting it held is dropped.
    in_filter = engine::color_filter{.brightness = in_bright};
    // No brightness, no filter to draw through.
    in_row->set_filter(in_bright > 0 ? std::optional(in_filter) : std::nullopt);
}

void show_rebirth_point(engine::text_field& in_point, std::string_view in_text, bool in_is_over) {
    in_point.set_text(in_text);
    in_point.set_color(in_is_over ? rebirth_row::OVER_COLOR : rebirth_row::REBIRTH_COLOR);
}

void rebirth_unit_row::play_bright_ani(std::string in_notice) {
    // The callback goes through the `bright` setter, so at each step of the tween the stored value
    // and the drawn filter agree.
    flash_bright(
        this, [this](double in_value) { bright(in_value); }, std::move(in_notice));
}

void rebirth_unit_row::bright(double in_bright) {
    bright_ = in_bright;
    apply_bright(this, filter_, bright_);
}

void rebirth_unit_row::set_point(std::string_view in_text, bool in_is_over) {
    // The derived row must have made `txt_point_` by now, as it is used without a test.
    show_rebirth_point(*txt_point_, in_text, in_is_over);
}

} // namespace packbound::ui::popups::level_up
