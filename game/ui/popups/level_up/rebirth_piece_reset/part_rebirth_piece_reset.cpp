#include "game/ui/popups/level_up/rebirth_piece_reset/part_rebirth_piece_reset.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_manager.h"
#include "game/logic/shop/cost_data.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::level_up::rebirth_piece_reset {
namespace {

using logic::rebirth_piece::rebirth_piece_manager;

constexpr theme::color COST_COLOR = 0x00CCCC;
constexpr double COST_SIZE = 26;
constexpr double SIGN_TOP = 8;
constexpr double RUBY_LEFT = 6;
constexpr double RUBY_TOP = 54;

} // namespace

namespace list {

/// The reset button of a row: "btn_buy" with the reset sign, and the price in starstones under it.
class btn_reset : public engine::sprite {
public:
    btn_reset(const engine::texture_atlas* in_atlas, engine::callback<> in_callback) {
        btn_ = ui_util::init_btn(this, in_atlas, "btn_buy", "", std::move(in_callback), 0, 0, true);
        const double width = btn_ ? btn_->width() : 0;
        // The reset sign over the ruby and the price, both pictures at their own size.
        if (engine::texture* const sign = in_atlas->get_texture("rebirth_piece_reset/reset")) {
            img_reset_ = ui_util::init_img_using_texture(this, sign, std::round((width - sign->width()) / 2), SIGN_TOP);
            img_reset_->set_touchable(false);
        }
        double cost_left = RUBY_LEFT;
        if (engine::texture* const ruby = common_texture(embed_image_common_name::ruby2)) {
            img_ruby_ = ui_util::init_img_using_texture(this, ruby, RUBY_LEFT, RUBY_TOP);
            img_ruby_->set_touchable(false);
            cost_left += ruby->width();
        }
        txt_cost_ = kit::add_text(this, {cost_left, RUBY_TOP + 8, width - cost_left - 6, 40}, "",
                                  theme::BODY_LIGHT.sized(COST_SIZE).colored(COST_COLOR), text_align_enum::LEFT);
        txt_cost_->set_touchable(false);
    }

    /// "x120"; without a price the text stays empty.
    void cost(double in_cost) { txt_cost_->set_text(fill_text("x{0}", static_cast<int>(in_cost))); }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    engine::ref<engine::button> btn_;
    engine::ref<engine::image> img_reset_;
    engine::ref<engine::image> img_ruby_;
    engine::ref<engine::text_field> txt_cost_;
};

class item : public list_row<unit_ref, rebirth_unit_row>, public unit_record, public keeps_record<unit_ref> {
public:
    explicit item(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// Keeps the hero's full-set row or the pet's row; false for neither.
    bool set_info(const unit_ref& in_unit) override { return keep_unit(in_unit); }

    /// The unit of this row was reset: its new state, and a flash.
    void set_reset_complete_ok() {
        if (refresh_stat()) {
            refresh_point();
            refresh_btn();
        }
        play_bright_ani(lang_text(lang_enum::REBIRTH_PIECE_RESET_OK, unit_name()));
    }

    std::string unit_name() const { return level_up::unit_name(unit()); }

private:
    void init() override {
        pic_ = add_unit_pic(this);
        txt_point_title_ = kit::add_text(this, rebirth_row::POINT_TITLE_BOX, lang_text(lang_enum::REBIRTH_PIECE_POINT),
                                         theme::BODY_LIGHT.sized(rebirth_row::POINT_SIZE), text_align_enum::LEFT);
        txt_point_ = kit::add_text(this, rebirth_row::POINT_BOX, "",
                                   theme::BODY_LIGHT.sized(rebirth_row::POINT_SIZE).colored(REBIRTH_COLOR),
                                   text_align_enum::LEFT);
        stat_vec_ = add_stat_lines(this, rebirth_row::STAT_LINES, rebirth_row::STAT_Y);
        // The price is read as the row is made, then the button shows it when the product has one.
        if (const auto cost = logic::shop::shop_manager::getInstance().calc_product_cost_info(
                logic::shop::shop_enum::TYPE_REBIRTH_PIECE_RESET))
            cost_data_.emplace(*cost);
        btn_reset_ = add_child(engine::make<btn_reset>(atlas_, unless_dragged({this, &item::onClickReset})));
        btn_reset_->set_position(REBIRTH_BUTTON_PLACE.x, REBIRTH_BUTTON_PLACE.y);
        if (cost_data_) btn_reset_->cost(cost_data_->cost);
    }

    void refresh() override {
        if (is_strong_auto_move() || !(full_set_data_ || pet_data_)) return;
        // The stats, the point and the button, then the picture and the lines' colours, as the use row does.
        if (!refresh_stat()) return;
        refresh_point();
        refresh_btn();
        pic_->set_pic_using_url("", unit_picture(unit()));
        set_stat_lines_color(stat_vec_, theme::LIGHT, REBIRTH_COLOR);
    }

    void reset() override {
        // The flash stops where it is, and the brightness goes.
        engine::kill_tweens_of(this);
        bright(0);
    }

    void on_dispose() override {
        // Its texts, picture, lines, button and filter go first; then it forgets the unit and the price.
        txt_point_title_.dispose_and_reset();
        txt_point_.dispose_and_reset();
        pic_.dispose_and_reset();
        for (engine::ref<level_up_stat>& line : stat_vec_) line.dispose_and_reset();
        stat_vec_.clear();
        btn_reset_.dispose_and_reset();
        set_filter(std::nullopt);
        list_row::on_dispose();
        forget_unit();
        cost_data_.reset();
    }

    /// Each line shows the stat with the rebirth bonuses and what they add; false, the row undrawn, without the
    /// unit's records.
    bool refresh_stat() {
        const unit_ref unit = this->unit();
        const auto without = base_stat(unit, false);
        const auto with = base_stat(unit, true);
        if (!without || !with) return false;
        set_stat_lines(stat_vec_, *without, *with, unit.is_hero());
        return true;
    }

    /// No limit here: the point keeps the aqua it was made with.
    void refresh_point() {
        txt_point_->set_text(
            fill_text("{0}/{1}", rebirth_point(unit()), logic::rebirth_piece::rebirth_piece_enum::MAX_REBITH_POINT));
    }

    /// Only a unit holding a point can give its pieces back.
    void refresh_btn() {
        if (rebirth_point(unit()) < 1)
            btn_reset_->hide();
        else
            btn_reset_->show();
    }

    void onClickReset() {
        play_click();
        const unit_ref unit = this->unit();
        popup_manager::getInstance().show_common_confirm_popup(
            lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::REBIRTH_PIECE_RESET_CONFIRM, unit_name()),
            {this, [unit] {
                 if (const auto target = rebirth_target(unit))
                     rebirth_piece_manager::getInstance().reset_piece(target->first, target->second);
             }});
    }

    const engine::texture_atlas* atlas_;
    /// The price of the reset, read when the row is made.
    std::optional<logic::shop::cost_data> cost_data_;
    engine::ref<btn_reset> btn_reset_;
};

bool list::make(const engine::texture_atlas* in_atlas) {
    make_list(listed_units(false), false, in_atlas);
    return true;
}

bool list::set_reset_complete(int in_unit_type, int in_unit_index) {
    if (records().empty()) return false;
    // Every row that has been drawn, in view or not; one never drawn yet shows the new state when it comes.
    for (size_t at = 0; at < records().size(); ++at) {
        auto* const row = static_cast<item*>(row_at(static_cast<int>(at)));
        if (row && holds_unit(*row, in_unit_type, in_unit_index)) row->set_reset_complete_ok();
    }
    return true;
}

} // namespace list

void rebirth_piece_reset::init() { txt_desc_ = place::add_desc(this, lang_text(lang_enum::REBIRTH_PIECE_RESET_DESC)); }

bool rebirth_piece_reset::init_list() {
    if (list_obj_) return false;
    const auto make_row = [atlas = static_cast<const engine::texture_atlas*>(atlas_)]() -> engine::ref<row_layer> {
        return engine::make<list::item>(atlas);
    };
    // Scrolling is heard from the tab's first show on.
    list_layout rows = REBIRTH_ROWS;
    rows.starts_scrolling = false;
    list::list* const units = engine::make<list::list>(place::list_area(), rows, make_row, this).get();
    list_obj_ = units;
    return true;
}

bool rebirth_piece_reset::add_event() {
    if (!part_abstract::add_event()) return false;
    rebirth_piece_manager::getInstance().add_event_listener(rebirth_piece_manager::EVENT_REBIRTH_PIECE_RESET, this,
                                                            &rebirth_piece_reset::onReset);
    return true;
}

bool rebirth_piece_reset::remove_event() {
    if (!part_abstract::remove_event()) return false;
    rebirth_piece_manager::getInstance().remove_event_listeners(this);
    return true;
}

bool rebirth_piece_reset::reset() {
    make_list();
    return true;
}

bool rebirth_piece_reset::make_list() { return list_obj_ && static_cast<list::list*>(list_obj_.get())->make(atlas_); }

void rebirth_piece_reset::onReset(int in_unit_type, int in_unit_index) {
    static_cast<list::list*>(list_obj_.get())->set_reset_complete(in_unit_type, in_unit_index);
}

} // namespace packbound::ui::popups::level_up::rebirth_piece_reset
