/*
 * Lists the hero and the pets as rows that sell each owned unit the experience missing to its next
 * level for gold. Data runs from the unit managers and tables through `progress_of` into a row's
 * `refresh`, which picks one of three forms: growing, at the maximum level, or not owned. A
 * purchase goes from the row's button through a confirm popup to the managers and does not touch
 * the row itself. Redraws come through the three listeners that `add_event` registers, and
 * `refresh_unit` narrows each piece use to one row. `init` has to run before the rest, since the
 * other steps work on the list it makes.
 */
#include "game/ui/popups/level_up/part_level_up.h"

#include <algorithm>

#include "game/logic/rebirth_piece/rebirth_piece_manager.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/unit_level/unit_level_manager.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/hero/logic/local_data.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/buy_btn.h"

namespace packbound::ui::popups::level_up_tabs {
namespace {

using logic::unit_level::unit_level_manager;
using obj::unit_enum::MAX_LEVEL;

constexpr double DESC_HEIGHT = 56;
constexpr double ROW_GAP = 10;
// The button's width also fixes the middle column: with its margin of 12 it takes the last 168 of
// a row.
constexpr double BUY_WIDTH = 156;
constexpr double STAT_WIDTH = 210;
constexpr theme::color GAIN_COLOR = 0x009999;
constexpr double EXP_SIZE = 22;
constexpr double BUY_EXP_SIZE = 20;
constexpr double BUY_COST_SIZE = 28;
constexpr theme::color BUY_EXP_COLOR = 0x009999;
constexpr theme::color EXP_COLOR_TEAM = 0x5F240F;
constexpr theme::color EXP_COLOR = 0x0A8788;
/// The second accessory slot opens at this level.
constexpr int ACC2_LEVEL = 10;

/// Where a unit stands on its level curve, and its stats now and at the next level.
struct unit_progress {
    int level = 0;
    // Counted from the start of the curve, not from the current level; `refresh` subtracts the
    // level's own start for display.
    double exp = 0;
    // Borrowed from the unit's table data; set in every progress that `progress_of` returns.
    const obj::unit_base_stat* base = nullptr;
    obj::unit_stat current;
    obj::unit_stat next;
};

// Empty when the unit has no base stats or the hero's table row is missing. A pet has to be owned,
// because its record is read without a test; `refresh` asks `is_owned` first.
std::optional<unit_progress> progress_of(unit_ref in_unit) {
    unit_progress result;
    const auto current = base_stat(in_unit);
    if (!current) return std::nullopt;
    result.current = *current;
    if (in_unit.is_hero()) {
        const auto* hero = obj::hero_table::getInstance().get_data();
        if (!hero) return std::nullopt;
        result.base = &hero->base_stat;
        result.level = obj::hero_manager::getInstance().level();
        result.exp = obj::outfit::current_info()->exp();
    } else {
        const auto* pet = obj::pet_info_manager::getInstance().get_item(in_unit.pet_index);
        result.base = &pet->data()->base_stat;
        result.level = pet->level();
        result.exp = pet->exp();
    }
    const int unit_type = in_unit.is_hero() ? obj::unit_enum::UNIT_TYPE_HERO : obj::unit_enum::UNIT_TYPE_PET;
    // The next level is capped, so a unit at `MAX_LEVEL` never asks for stats beyond the curve.
    obj::stat_manager::getInstance().refresh_stat(result.next, *result.base, std::min(result.level + 1, MAX_LEVEL),
                                                  unit_type);
    // A level brings no mp of its own: the value computed for the next level gives way to the
    // current one before the rebirth buff is applied.
    result.next.mp = result.current.mp;
    if (in_unit.is_hero()) {
        obj::hero_manager::getInstance().rebirth_buff(result.next);
    } else {
        obj::pet_info_manager::getInstance().get_item(in_unit.pet_index)->rebirth_buff(result.next);
    }
    // At the maximum there is nothing to gain, so both sides are made equal, after the buff so
    // that it cannot set them apart.
    if (result.level >= MAX_LEVEL) result.next = result.current;
    return result;
}

// A row builds its parts once in `init` and from then on only changes their content. Since one row
// can pass from one form to another, each form sets the visibility of both experience texts, the
// gauge and the button; a new form has to do the same.
class level_row : public list_row<unit_ref> {
public:
    level_row(double in_width, const engine::texture_atlas* in_atlas) : width_(in_width), atlas_(in_atlas) {}

private:
    void init() override {
        base_ = add_child(
            engine::make<unit_row_base>(width_, 3, art::card(atlas_, false), art::card(atlas_, true), STAT_WIDTH));
        const double text_x = unit_row_base::TEXT_X;
        txt_lv_ = kit::add_text(this, {text_x, 6, 250, 30}, "", theme::BODY.sized(theme::SIZE_SMALL), text_align::left);
        const double mid_x = text_x + STAT_WIDTH + theme::GRID;
        // The middle column ends one grid step before the button, whose left edge is at `width_` -
        // 168. A wider `STAT_WIDTH` or `BUY_WIDTH` therefore narrows the experience texts and the
        // gauge.
        const double mid_width = width_ - BUY_WIDTH - 12 - mid_x - theme::GRID;
        txt_exp_ = kit::add_text(this, {mid_x, 34, mid_width, 28}, "", theme::BODY.sized(EXP_SIZE));
        txt_exp_remain_ = kit::add_text(this, {mid_x, 60, mid_width, 28}, "", theme::BODY.sized(EXP_SIZE));
        gauge_ = art::add_exp_gauge(this, atlas_, {mid_x, 94, mid_width, 24});
        btn_buy_ =
            add_child(engine::make<buy_btn>(engine::rect{width_ - BUY_WIDTH - 12, 12, BUY_WIDTH, 118},
                                            unless_dragged({this, &level_row::on_buy}), art::buy_button(atlas_)));
        // The experience that a purchase brings, in teal over its price in gold; both read on the night-blue face.
        btn_buy_->set_text_sizes(BUY_EXP_SIZE, BUY_COST_SIZE);
        btn_buy_->set_desc_color(BUY_EXP_COLOR);
    }

    void refresh() override {
        // During a fast automatic scroll the row keeps its old content and skips the whole redraw.
        if (is_strong_auto_move()) return;
        const unit_ref unit = info();
        const bool owned = is_owned(unit);
        // The hero always counts as in the team; a pet only while it is in use.
        const bool in_team = unit.is_hero() || obj::pet_info_manager::getInstance().is_using_pet(unit.pet_index);
        base_->set_ground(owned && in_team);
        base_->set_picture(unit, !owned);
        txt_lv_->set_color(theme::TEXT);
        // An unowned unit never reaches `progress_of`. An owned one that gets no progress from it
        // takes the not-owned form as well.
        const auto progress = owned ? progress_of(unit) : std::nullopt;
        if (!progress) return show_not_owned(unit);

        txt_lv_->set_text(progress->level < MAX_LEVEL ? fill_text("LV{0} -> {1}", progress->level, progress->level + 1)
                                                      : fill_text("LV{0}", progress->level));
        base_->stats()->set_info(progress->current, progress->next, false);
        base_->stats()->set_text_color(theme::TEXT, in_team ? GAIN_COLOR : theme::TEXT);
        // Set in both directions, so a row that was hidden at the maximum shows its parts again
        // for a unit still growing.
        const bool is_max = progress->level >= MAX_LEVEL;
        txt_exp_->set_visible(!is_max);
        txt_exp_remain_->set_visible(!is_max);
        gauge_->set_visible(!is_max);
        btn_buy_->set_visible(!is_max);
        if (is_max) return;

        const unit_level_manager& levels = unit_level_manager::getInstance();
        const auto data = levels.calc_data(*progress->base, progress->exp);
        // With a level running from 100 to 250 and 180 experience in total, 70 is missing: the
        // texts read "80/150" and "(+70)", and the button offers "+70EXP" at the cost of 70.
        const double missing = data.next_exp - progress->exp;
        txt_exp_->set_color(in_team ? EXP_COLOR_TEAM : EXP_COLOR);
        txt_exp_->set_text(fill_text("{0}/{1}", progress->exp - data.prev_exp, data.next_exp - data.prev_exp));
        txt_exp_remain_->set_color(GAIN_COLOR);
        txt_exp_remain_->set_text(fill_text("(+{0})", missing));
        gauge_->set_ratio(levels.calc_exp_ratio_using_data(data, progress->exp));
        btn_buy_->set_info2(logic::shop::shop_enum::PAY_TYPE_GOLD, levels.calc_cost(missing),
                            fill_text("+{0}EXP", missing));
    }

    void reset() override { base_->clear_picture(); }

    // Shows the table's base stats at level 0, without a next level and without anything to buy.
    void show_not_owned(unit_ref in_unit) {
        txt_lv_->set_text("LV 0");
        const auto* row = obj::pet_table::getInstance().get_data_using_index(in_unit.pet_index);
        if (row)
            base_->stats()->set_plain(row->base_stat.base_attack, row->base_stat.base_defence, row->base_stat.base_hp);
        base_->stats()->set_text_color(theme::TEXT, theme::TEXT);
        txt_exp_->set_visible(false);
        txt_exp_remain_->set_visible(false);
        gauge_->set_visible(false);
        btn_buy_->set_visible(false);
    }

    void on_buy() {
        play_click();
        // The unit is copied into the answer's callback, so the purchase goes to the unit named in
        // the question even if the row has taken another one meanwhile.
        const unit_ref unit = info();
        popup_manager::getInstance().show_common_confirm_popup(
            lang_text(lang_enum::TXT_CONFIRM),
            lang_text(lang_enum::LEVELUP_CONFIRM, unit_name(unit), unit_name_sub(unit)), {this, [unit] { buy(unit); }});
    }

    // A purchase that the manager refuses ends without popup or notice. The level is read after
    // the purchase, so the notice names the new one.
    static void buy(unit_ref in_unit) {
        int level = 0;
        if (in_unit.is_hero()) {
            if (!obj::hero_manager::getInstance().level_up()) return;
            level = obj::hero_manager::getInstance().level();
        } else {
            if (!obj::pet_manager::getInstance().level_up(in_unit.pet_index)) return;
            level = obj::pet_info_manager::getInstance().get_level(in_unit.pet_index);
            // Tested for equality, so a pet arriving at 10 gets the message and one going from 10
            // to 11 does not. The hero never does.
            if (level == ACC2_LEVEL)
                popup_manager::getInstance().show_common_popup(lang_text(lang_enum::ACC2_SLOT_UNLOCK),
                                                               common_popup_btn_data{});
        }
        notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_LEVEL_UP, unit_name(in_unit), level));
    }

    double width_;
    // Borrowed, and read only while `init` builds the row.
    const engine::texture_atlas* atlas_;
    engine::ref<unit_row_base> base_;
    engine::ref<engine::text_field> txt_lv_;
    engine::ref<engine::text_field> txt_exp_;
    engine::ref<engine::text_field> txt_exp_remain_;
    engine::ref<kit::gauge> gauge_;
    engine::ref<buy_btn> btn_buy_;
};

} // namespace

void part_level_up::init() {
    // Worked on as a copy, so `room_` keeps the full area while the description takes its strip
    // off the top and the list gets the rest.
    engine::rect room = room_;
    kit::add_text(this, kit::take_top(room, DESC_HEIGHT, theme::GRID), lang_text(lang_enum::LEVELUP_DESC),
                  theme::BODY.sized(20), text_align::left);
    const engine::rect area = room.grown(-theme::GRID);
    // The area's width is handed to each row, which lays out its columns from it.
    list_ = add_list<level_row>(this, area, {.item_height = unit_row_base::HEIGHT, .gap_v = ROW_GAP}, area.width,
                                static_cast<const engine::texture_atlas*>(atlas_));
    // Both members refer to the same list; the code below works through `list_`.
    list_obj_ = list_;
}

bool part_level_up::add_event() {
    // When the base declines, no listener is added. Every manager listened to here needs its
    // counterpart in `remove_event`.
    if (!part_abstract::add_event()) return false;
    obj::hero_manager::getInstance().add_event_listener(obj::hero_manager::EVENT_REFRESH, this,
                                                        &part_level_up::on_hero_refresh);
    obj::pet_manager::getInstance().add_event_listener(obj::pet_manager::EVENT_REFRESH, this,
                                                       &part_level_up::on_pet_refresh);
    logic::rebirth_piece::rebirth_piece_manager::getInstance().add_event_listener(
        logic::rebirth_piece::rebirth_piece_manager::EVENT_REBIRTH_PIECE_USE, this, &part_level_up::on_piece_use);
    return true;
}

bool part_level_up::remove_event() {
    // The managers are left only when the base did remove its own events, mirroring `add_event`.
    if (!part_abstract::remove_event()) return false;
    obj::hero_manager::getInstance().remove_event_listeners(this);
    obj::pet_manager::getInstance().remove_event_listeners(this);
    logic::rebirth_piece::rebirth_piece_manager::getInstance().remove_event_listeners(this);
    return true;
}

bool part_level_up::reset() {
    make_list();
    return true;
}

// The units are gathered anew on each call, so a `reset` picks up changes in what is listed.
void part_level_up::make_list() { list_->make_list(listed_units(true)); }

void part_level_up::refresh_unit(unit_ref in_unit) {
    // An index of -1 passes, as a `unit_ref` without a pet may carry it; anything lower matches no
    // row.
    if (in_unit.pet_index < -1) return;
    // Only the unit's own row is redrawn; one out of sight is drawn when it comes back.
    const auto& units = list_->records();
    const auto found = std::find(units.begin(), units.end(), in_unit);
    if (found == units.end()) return;
    // The position among the records is also the row's index: a unit found third asks for item 2.
    // No row there means nothing to redraw.
    if (auto* row = list_->list()->get_item(static_cast<int>(found - units.begin()))) row->refresh();
}

void part_level_up::on_piece_use(logic::rebirth_piece_use::rebirth_piece_use_info* in_record) {
    if (!in_record) return;
    // An empty `unit_ref` stands for the hero, while a pet is named by its index. Any other unit
    // type redraws nothing.
    if (in_record->unit_type() == obj::unit_enum::UNIT_TYPE_HERO) refresh_unit({});
    if (in_record->unit_type() == obj::unit_enum::UNIT_TYPE_PET) refresh_unit({in_record->unit_index()});
}

} // namespace packbound::ui::popups::level_up_tabs
