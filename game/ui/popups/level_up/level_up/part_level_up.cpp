#include "game/ui/popups/level_up/level_up/part_level_up.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "game/logic/rebirth_piece/rebirth_piece_manager.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/unit_level/unit_level_manager.h"
#include "game/logic/util/user_currency.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/hero/logic/local_data.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::level_up {
namespace {

using logic::unit_level::unit_level_manager;
using obj::unit_enum::MAX_LEVEL;

// A row of 599 x 142: the picture at its left, the level over three stat lines, the experience under them with its
// gauge at the foot, and the price button at its right.
// The level stands clear of the card's rim, a little lower than the rebirth rows' first line.
constexpr engine::rect LV_BOX{unit_row::TEXT_X, 6, 300, 28};
constexpr double STAT_Y = 28;
constexpr engine::rect EXP_BOX{unit_row::TEXT_X, 97, 300, 26};
/// The remaining experience follows the experience text by this much for each of its letters.
constexpr double EXP_LETTER_WIDTH = 13;
constexpr engine::point GAUGE_PLACE{unit_row::TEXT_X, 123};
constexpr engine::point BUY_PLACE{453, 10};
constexpr double LV_SIZE = 22;
constexpr theme::color GAIN_COLOR = 0x009999;
constexpr double EXP_SIZE = 22;
constexpr double BUY_EXP_SIZE = 20;
constexpr double BUY_COST_SIZE = 28;
constexpr theme::color BUY_COST_COLOR = 0xFFCC00;
constexpr double GOLD_TOP = 32;
constexpr double COST_TOP = 73;
constexpr theme::color EXP_COLOR_TEAM = 0x5F240F;
constexpr theme::color EXP_COLOR = 0x0A8788;
/// The second accessory slot opens at this level.
constexpr int ACC2_LEVEL = 10;

/// Where a unit stands on its level curve, and its stats now and at the next level.
struct unit_progress {
    int level = 0;
    double exp = 0;
    const obj::unit_base_stat* base = nullptr;
    obj::unit_stat current;
    obj::unit_stat next;
};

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
        const auto* pet = obj::pet_info_manager::getInstance().get_item(in_unit.pet_index());
        result.base = &obj::pet_table::getInstance().get_data_using_index(pet->index())->base_stat();
        result.level = pet->level();
        result.exp = pet->exp();
    }
    const int unit_type = in_unit.is_hero() ? obj::unit_enum::UNIT_TYPE_HERO : obj::unit_enum::UNIT_TYPE_PET;
    obj::stat_manager::getInstance().refresh_stat(result.next, *result.base, std::min(result.level + 1, MAX_LEVEL),
                                                  unit_type);
    result.next.mp = result.current.mp;
    if (in_unit.is_hero()) {
        obj::hero_manager::getInstance().rebirth_buff(result.next);
    } else {
        obj::pet_info_manager::getInstance().get_item(in_unit.pet_index())->rebirth_buff(result.next);
    }
    if (result.level >= MAX_LEVEL) result.next = result.current;
    return result;
}

/// Buys the unit's missing experience; a pet that reaches the second accessory's level is told so, then the notice.
void buy_level(unit_ref in_unit) {
    int level = 0;
    if (in_unit.is_hero()) {
        if (!obj::hero_manager::getInstance().level_up()) return;
        level = obj::hero_manager::getInstance().level();
    } else {
        if (!obj::pet_manager::getInstance().level_up(in_unit.pet_index())) return;
        level = obj::pet_info_manager::getInstance().get_level(in_unit.pet_index());
        if (level == ACC2_LEVEL)
            popup_manager::getInstance().show_common_popup(lang_text(lang_enum::ACC2_SLOT_UNLOCK),
                                                           common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
    }
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_LEVEL_UP, unit_name(in_unit), level));
}

} // namespace

namespace list {

/// The price button of a row: "btn_buy", the experience it brings over the gold icon, the price under it.
class exp_buy_btn : public engine::sprite {
public:
    exp_buy_btn(engine::texture* in_texture, engine::callback<> in_callback) {
        btn_ = ui_util::init_btn_using_texture(this, in_texture, nullptr, std::move(in_callback), 0, 0, true);
        const double width = btn_ ? btn_->width() : 0;
        // The gold icon at its own size between the two texts.
        if (engine::texture* const gold = common_texture(embed_image_common_name::gold)) {
            img_gold_ = ui_util::init_img_using_texture(this, gold, std::round((width - gold->width()) / 2), GOLD_TOP);
            img_gold_->set_touchable(false);
        }
        txt_exp_ =
            kit::add_text(this, {14, 10, width - 28, 24}, "", theme::BODY.sized(BUY_EXP_SIZE).colored(GAIN_COLOR));
        txt_cost_ = kit::add_text(this, {4, COST_TOP, width - 8, 32}, "",
                                  theme::BODY.sized(BUY_COST_SIZE).colored(BUY_COST_COLOR));
        txt_exp_->set_touchable(false);
        txt_cost_->set_touchable(false);
    }

    void set_info(double in_cost, double in_exp) {
        txt_cost_->set_text(UserCurrency::thousandsSeperate(in_cost));
        txt_exp_->set_text(fill_text("+{0}EXP", in_exp));
    }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    engine::ref<engine::button> btn_;
    engine::ref<engine::image> img_gold_;
    engine::ref<engine::text_field> txt_exp_;
    engine::ref<engine::text_field> txt_cost_;
};

class item : public list_row<unit_ref>, public unit_record, public keeps_record<unit_ref> {
public:
    /// It draws from the atlas that the list hands its row.
    explicit item(const engine::texture_atlas* /*in_atlas*/) {}

    /// Keeps the hero's full-set row or the pet's row; false for neither.
    bool set_info(const unit_ref& in_unit) override { return keep_unit(in_unit); }

private:
    void init() override {
        const kit::face plain = art::card(atlas(), false);
        // A row without a ground stands bare on its screen.
        if (const kit::face ground = plain.texture ? plain : art::card(atlas(), true); ground.texture)
            img_bg_ = kit::add_face(this, ground, engine::rect{0, 0, place::ROW_WIDTH, unit_row::HEIGHT});
        pic_ = add_unit_pic(this);
        txt_lv_ =
            kit::add_text(this, LV_BOX, "", theme::BODY.sized(LV_SIZE).colored(theme::BLACK), text_align_enum::LEFT);
        stat_vec_ = add_stat_lines(this, 3, STAT_Y);
        txt_exp_ = kit::add_text(this, EXP_BOX, "", theme::BODY.sized(EXP_SIZE), text_align_enum::LEFT);
        txt_exp_remain_ =
            kit::add_text(this, EXP_BOX, "", theme::BODY.sized(EXP_SIZE).colored(GAIN_COLOR), text_align_enum::LEFT);
        exp_gauge_ = add_child(engine::make<exp_gauge>(atlas()));
        exp_gauge_->set_position(GAUGE_PLACE.x, GAUGE_PLACE.y);
        btn_buy_ = add_child(engine::make<exp_buy_btn>(
            atlas()->get_texture("btn_buy"), unless_dragged({this, [this] {
                                                                 play_click();
                                                                 const unit_ref unit = this->unit();
                                                                 popup_manager::getInstance().show_common_confirm_popup(
                                                                     lang_text(lang_enum::TXT_CONFIRM),
                                                                     lang_text(lang_enum::LEVELUP_CONFIRM,
                                                                               unit_name(unit), unit_name_sub(unit)),
                                                                     {this, [unit] { buy_level(unit); }});
                                                             }})));
        btn_buy_->set_position(BUY_PLACE.x, BUY_PLACE.y);
        // Shown once the row draws a unit that can buy.
        btn_buy_->hide();
    }

    void refresh() override {
        if (is_strong_auto_move() || !(full_set_data_ || pet_data_)) return;
        const unit_ref unit = this->unit();
        const bool owned = is_owned(unit);
        const auto progress = owned ? progress_of(unit) : std::nullopt;
        // An owned unit whose table row is missing leaves its row undrawn.
        if (owned && !progress) return;
        const bool in_team = unit.is_hero() || obj::pet_info_manager::getInstance().is_using_pet(unit.pet_index());
        if (img_bg_) {
            // One background that takes the lit or the plain frame.
            engine::texture* const frame = art::card(atlas(), owned && in_team).texture;
            img_bg_->set_visible(frame != nullptr);
            img_bg_->set_texture(frame);
        }
        show_unit_pic(*pic_, unit, !owned);
        if (!progress) {
            txt_lv_->set_text("LV 0");
            if (const auto* row = obj::pet_table::getInstance().get_data_using_index(unit.pet_index()))
                set_plain_stat_lines(stat_vec_, row->base_stat().base_attack, row->base_stat().base_defence,
                                     row->base_stat().base_hp);
            set_stat_lines_color(stat_vec_, theme::BLACK, theme::BLACK);
            txt_exp_->set_visible(false);
            txt_exp_remain_->set_visible(false);
            exp_gauge_->set_visible(false);
            btn_buy_->hide();
            return;
        }

        txt_lv_->set_text(progress->level < MAX_LEVEL ? fill_text("LV{0} -> {1}", progress->level, progress->level + 1)
                                                      : fill_text("LV{0}", progress->level));
        set_stat_lines(stat_vec_, progress->current, progress->next, false);
        set_stat_lines_color(stat_vec_, theme::BLACK, in_team ? GAIN_COLOR : theme::BLACK);
        const unit_level_manager& levels = unit_level_manager::getInstance();
        const auto data = levels.calc_data(progress->base->base_exp, progress->base->lv_inc_exp, progress->exp);
        if (progress->level >= MAX_LEVEL) {
            // The maximum form: the button, the two experience texts and the gauge go, in that order.
            btn_buy_->hide();
            txt_exp_->set_visible(false);
            txt_exp_remain_->set_visible(false);
            exp_gauge_->set_visible(false);
            return;
        }

        const double missing = data.next_exp() - progress->exp;
        txt_exp_->set_color(in_team ? EXP_COLOR_TEAM : EXP_COLOR);
        const std::string exp_text =
            fill_text("{0}/{1}", progress->exp - data.prev_exp(), data.next_exp() - data.prev_exp());
        txt_exp_->set_text(exp_text);
        txt_exp_->set_visible(true);
        txt_exp_remain_->set_text(fill_text("(+{0})", missing));
        txt_exp_remain_->set_x(EXP_BOX.x + EXP_LETTER_WIDTH * static_cast<double>(exp_text.size()));
        txt_exp_remain_->set_visible(true);
        exp_gauge_->set_info(
            levels.calc_exp_ratio(progress->base->base_exp, progress->base->lv_inc_exp, progress->exp));
        exp_gauge_->set_visible(true);
        btn_buy_->set_info(levels.calc_cost(missing), missing);
        btn_buy_->show();
    }

    /// A row held back by a fast fling answers that it drew nothing.
    bool refresh_answer() const override { return !is_strong_auto_move(); }

    void on_dispose() override {
        // Its pictures, texts, gauge, lines and button go first, in that order; then it forgets the unit.
        img_bg_.dispose_and_reset();
        pic_.dispose_and_reset();
        txt_lv_.dispose_and_reset();
        txt_exp_.dispose_and_reset();
        txt_exp_remain_.dispose_and_reset();
        exp_gauge_.dispose_and_reset();
        for (engine::ref<level_up_stat>& line : stat_vec_) line.dispose_and_reset();
        stat_vec_.clear();
        btn_buy_.dispose_and_reset();
        list_row::on_dispose();
        forget_unit();
    }

    engine::ref<kit::part> img_bg_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_lv_;
    stat_lines stat_vec_;
    engine::ref<engine::text_field> txt_exp_;
    engine::ref<engine::text_field> txt_exp_remain_;
    engine::ref<exp_gauge> exp_gauge_;
    engine::ref<exp_buy_btn> btn_buy_;
};

} // namespace list

void part_level_up::init() { txt_desc_ = place::add_desc(this, lang_text(lang_enum::LEVELUP_DESC)); }

bool part_level_up::init_list() {
    if (list_obj_) return false;
    // Rows of 599 x 142, 10 apart, from (8, 9) of an area of 607 x 610.
    list_obj_ = add_list_in_place<list::item, list::list>(this, place::list_area(),
                                                          {.item_width = place::ROW_WIDTH,
                                                           .item_height = place::ROW_HEIGHT,
                                                           .gap_v = 10,
                                                           .start_x = 8,
                                                           .start_y = 9,
                                                           .pool_lines = 6,
                                                           // Scrolling is heard from the tab's first show on.
                                                           .starts_scrolling = false},
                                                          static_cast<const engine::texture_atlas*>(atlas_));
    return true;
}

bool part_level_up::add_event() {
    if (!part_abstract::add_event()) return false;
    auto* const units = static_cast<list::list*>(list_obj_.get());
    obj::pet_manager::getInstance().add_event_listener(obj::pet_manager::EVENT_REFRESH, this,
                                                       [units](int in_pet_index) { units->refresh_pet(in_pet_index); });
    obj::hero_manager::getInstance().add_event_listener(obj::hero_manager::EVENT_REFRESH, this,
                                                        [units] { units->refresh_hero(); });
    logic::rebirth_piece::rebirth_piece_manager::getInstance().add_event_listener(
        logic::rebirth_piece::rebirth_piece_manager::EVENT_REBIRTH_PIECE_USE, this,
        [units](int in_unit_type, int in_unit_index, logic::rebirth_piece_use::rebirth_piece_use_info*) {
            if (in_unit_type == obj::unit_enum::UNIT_TYPE_HERO) units->refresh_hero();
            if (in_unit_type == obj::unit_enum::UNIT_TYPE_PET) units->refresh_pet(in_unit_index);
        });
    return true;
}

bool part_level_up::remove_event() {
    if (!part_abstract::remove_event()) return false;
    obj::pet_manager::getInstance().remove_event_listeners(this);
    obj::hero_manager::getInstance().remove_event_listeners(this);
    logic::rebirth_piece::rebirth_piece_manager::getInstance().remove_event_listeners(this);
    return true;
}

bool part_level_up::make_list() { return list_obj_ && static_cast<list::list*>(list_obj_.get())->make(atlas_); }

bool part_level_up::reset() {
    make_list();
    return true;
}

namespace list {

bool list::make(const engine::texture_atlas* in_atlas) {
    // The list goes back to its top and empties first; the units are gathered then.
    make_list_gathered([] { return listed_units(true); }, false, in_atlas);
    return true;
}

namespace {
/// Redraws the first row whose unit passes the test; false when there is none. Only the unit's own row is redrawn; one
/// out of sight is drawn when it comes back.
template <class Is_row> bool refresh_first(const list& in_list, Is_row in_is_row) {
    const auto& records = in_list.records();
    const auto found = std::find_if(records.begin(), records.end(), in_is_row);
    if (found == records.end()) return false;
    if (auto* row = in_list.shown_row(static_cast<int>(found - records.begin()))) row->refresh();
    return true;
}
} // namespace

bool list::refresh_hero() {
    return refresh_first(*this, [](const unit_ref& in_unit) { return in_unit.is_hero(); });
}

bool list::refresh_pet(int in_pet_index) {
    return in_pet_index >= 0 && refresh_first(*this, [in_pet_index](const unit_ref& in_unit) {
               return in_unit.pet_index() == in_pet_index;
           });
}

} // namespace list

} // namespace packbound::ui::popups::level_up
