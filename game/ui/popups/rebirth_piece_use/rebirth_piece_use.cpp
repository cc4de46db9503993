#include "game/ui/popups/rebirth_piece_use/rebirth_piece_use.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_manager.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/popups/level_up/rebirth_piece/rebirth_piece.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::rebirth_piece_use {
namespace {

using namespace level_up;
using logic::rebirth_piece::rebirth_piece_info_manager;
using logic::rebirth_piece::rebirth_piece_manager;
using rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;

// On the level-up panel "bg": the description, the piece's stats and its point, and the list of units under them.
constexpr engine::rect DESC_BOX{place::LEFT, 36, place::WIDTH, 52};
constexpr engine::rect STAT_BOX{place::LEFT, 92, place::WIDTH, 30};
constexpr engine::rect POINT_BOX{place::LEFT, 122, place::WIDTH, 30};
constexpr double LIST_Y = 160;
constexpr double LINE_SIZE = 22;
constexpr theme::color PIECE_COLOR = 0x07D48E;
constexpr double FADED_ALPHA = 0.3;
constexpr double FADE_SECONDS = 1;

/// The use button: "btn_buy" as it is, even while pressed, with a picture over it.
class btn_use : public engine::sprite {
public:
    btn_use(const engine::texture_atlas* in_atlas, engine::callback<> in_on_click) {
        btn_ = ui_util::init_btn(this, in_atlas, "btn_buy", "", std::move(in_on_click), 0, 0, false);
        if (btn_) face_size_ = {btn_->width(), btn_->height()};
    }

    /// The picture at its own size in the button's middle; false, the button as it was, without one.
    bool set_texture(engine::texture* in_texture) {
        if (!in_texture) return false;
        if (!img_) img_ = kit::add_icon(this, {0, 0, face_size_.x, face_size_.y}, nullptr);
        img_->set_texture(in_texture);
        img_->set_scale(1);
        img_->set_position(std::round((face_size_.x - in_texture->width()) / 2),
                           std::round((face_size_.y - in_texture->height()) / 2));
        return true;
    }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    engine::ref<engine::button> btn_;
    engine::ref<engine::image> img_;
    engine::point face_size_;
};

} // namespace

namespace list {

/// A unit's row: what the piece would make of it, then what it made.
class item : public list_row<entry>, public unit_record, public keeps_record<entry> {
public:
    item(const engine::texture_atlas* in_atlas, const rebirth_piece_use::use_state* in_state)
        : atlas_(in_atlas), state_(in_state) {}

private:
    void init() override {
        pic_ = add_unit_pic(this);
        txt_point_title_ = kit::add_text(this, rebirth_row::POINT_TITLE_BOX, lang_text(lang_enum::REBIRTH_PIECE_POINT),
                                         theme::BODY_LIGHT.sized(rebirth_row::POINT_SIZE), text_align_enum::LEFT);
        txt_point_ = kit::add_text(this, rebirth_row::POINT_BOX, "",
                                   theme::BODY_LIGHT.sized(rebirth_row::POINT_SIZE).colored(rebirth_row::REBIRTH_COLOR),
                                   text_align_enum::LEFT);
        stat_vec_ = add_stat_lines(this, rebirth_row::STAT_LINES, rebirth_row::STAT_Y);
        btn_use_ = add_child(engine::make<btn_use>(atlas_, unless_dragged({this, &item::onClickUse})));
        btn_use_->set_position(REBIRTH_BUTTON_PLACE.x, REBIRTH_BUTTON_PLACE.y);
    }

public:
    /// Keeps the unit's row and the piece; false without either.
    bool set_info(const entry& in_entry) override {
        info_ = in_entry.info;
        return keep_unit(in_entry.character_data) && info_;
    }

private:
    void refresh() override {
        if (is_strong_auto_move() || !info_ || !(full_set_data_ || pet_data_)) return;
        const bool is_done = state_->used_on.has_value();
        const bool is_used = is_done && *state_->used_on == unit();
        // Bound again after the use, it shows the result view at its end.
        if (is_done) set_alpha(is_used ? 1 : FADED_ALPHA);
        // The stats and the point, then the picture, the lines' colours and the piece on the button.
        if (!refresh_stat()) return;
        refresh_point();
        pic_->set_pic_using_url("", unit_picture(unit()));
        set_stat_lines_color(stat_vec_, theme::LIGHT, rebirth_row::REBIRTH_COLOR);
        // A kind of piece without a picture leaves the button bare.
        btn_use_->set_texture(common_texture(rebirth_piece_enum::get_tex_name(info_->type())));
        if (is_used) {
            txt_point_title_->set_color(rebirth_row::REBIRTH_COLOR);
            txt_point_->set_color(rebirth_row::REBIRTH_COLOR);
            light_stat_lines(stat_vec_, state_->raised_stats, rebirth_row::REBIRTH_COLOR);
        }
    }

    void reset() override {
        // The fading and the flash stop where they are, and the brightness goes.
        engine::kill_tweens_of(this);
        bright(0);
    }

    void on_dispose() override {
        // Its texts, picture, lines, button and filter go first; then it forgets the unit and the piece.
        txt_point_title_.dispose_and_reset();
        txt_point_.dispose_and_reset();
        pic_.dispose_and_reset();
        for (engine::ref<level_up_stat>& line : stat_vec_) line.dispose_and_reset();
        stat_vec_.clear();
        btn_use_.dispose_and_reset();
        set_filter(std::nullopt);
        list_row::on_dispose();
        forget_unit();
        info_ = nullptr;
        is_enable_rebirth_ = true;
    }

public:
    /// The piece went to this row's unit: the stats it raised light up with the point.
    void set_rebirth_complete_ok(const logic::rebirth_piece_use::rebirth_piece_use_info& in_use_info) {
        set_alpha(1);
        btn_use_->hide();
        // Drawn again without the preview: the unit's values now hold the piece.
        if (refresh_stat()) refresh_point();
        play_bright_ani(lang_text(lang_enum::REBIRTH_PIECE_USE_RESULT, unit_name()));
        txt_point_title_->set_color(rebirth_row::REBIRTH_COLOR);
        txt_point_->set_color(rebirth_row::REBIRTH_COLOR);
        std::vector<int> raised;
        for (const obj::stat_data& stat : in_use_info.stat_vec()) raised.push_back(stat.index());
        light_stat_lines(stat_vec_, raised, rebirth_row::REBIRTH_COLOR);
    }

    std::string unit_name() const { return level_up::unit_name(unit()); }
    /// The piece went to another unit.
    void set_rebirth_complete_no() {
        engine::kill_tweens_of(this);
        engine::tween_to(this, FADE_SECONDS).alpha(FADED_ALPHA);
        btn_use_->hide();
        if (refresh_stat()) refresh_point();
    }

private:
    /// The stats the piece would give until it is used, then the unit's as they stand; false, the row undrawn,
    /// without the unit's stats.
    bool refresh_stat() {
        const unit_ref unit = this->unit();
        const auto current = base_stat(unit);
        if (!current) return false;
        if (state_->used_on) {
            set_stat_lines(stat_vec_, *current, *current, unit.is_hero(), true);
            return true;
        }
        obj::unit_stat after;
        after.clone(*current);
        for (const obj::stat_data& stat : info_->stat_vec()) after.buff_origin(stat.index(), stat.value());
        set_stat_lines(stat_vec_, *current, after, unit.is_hero(), true);
        return true;
    }

    /// The unit's point with the piece's added, red when the sum is too high; after the use, the point alone.
    void refresh_point() {
        constexpr int MAX_POINT = rebirth_piece_enum::MAX_REBITH_POINT;
        const int point = rebirth_point(unit());
        if (state_->used_on) {
            set_point(fill_text("{0}/{2}", point, 0, MAX_POINT), false);
            return;
        }
        const int piece_point = info_->point();
        const int sum = point + piece_point;
        is_enable_rebirth_ = sum <= MAX_POINT;
        set_point(fill_text(piece_point == 0 ? "{0}/{2}" : "{0}(+{1})/{2}", sum, piece_point, MAX_POINT),
                  !is_enable_rebirth_);
    }

    void onClickUse() {
        play_click();
        show_confirm_popup(unit_name());
    }

    void show_confirm_popup(const std::string& in_name) {
        if (!is_enable_rebirth_) {
            popup_manager::getInstance().show_common_popup(lang_text(lang_enum::REBIRTH_PIECE_POINT_MAX),
                                                           common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
            return;
        }
        const int piece_index = info_->index();
        popup_manager::getInstance().show_common_confirm_popup(
            lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::REBIRTH_PIECE_USE_CONFIRM, in_name),
            {this, [unit = unit(), piece_index] {
                 // The point may have changed while the question was open.
                 const auto* piece = rebirth_piece_info_manager::getInstance().get_info_using_index(piece_index);
                 const auto target = rebirth_target(unit);
                 if (!piece || !target || rebirth_point(unit) + piece->point() > rebirth_piece_enum::MAX_REBITH_POINT)
                     return;
                 rebirth_piece_manager::getInstance().use_piece(piece_index, target->first, target->second);
             }});
    }

public:
    /// Lights the row up and down again, one second each way, with a notice at the turn.
    void play_bright_ani(std::string in_notice) {
        flash_bright(
            this, [this](double in_value) { bright(in_value); }, std::move(in_notice));
    }
    /// The row's brightness, 0 to 1: setting it redraws the row's filter with that brightness.
    double bright() const { return bright_; }
    void bright(double in_bright) {
        bright_ = in_bright;
        apply_bright(this, filter_, bright_);
    }

private:
    /// The point's text, red when the sum is too high.
    void set_point(std::string_view in_text, bool in_is_over) { show_rebirth_point(*txt_point_, in_text, in_is_over); }

    /// The piece.
    const logic::rebirth_piece::rebirth_piece_info* info_ = nullptr;
    bool is_enable_rebirth_ = true;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_point_title_;
    engine::ref<engine::text_field> txt_point_;
    stat_lines stat_vec_;
    engine::ref<btn_use> btn_use_;
    engine::color_filter filter_;
    double bright_ = 0;
    const engine::texture_atlas* atlas_;
    const rebirth_piece_use::use_state* state_;
};

} // namespace list

namespace {

std::string piece_stat_line(const logic::rebirth_piece::rebirth_piece_info& in_piece) {
    std::string joined;
    for (const obj::stat_data& stat : in_piece.stat_vec()) {
        if (!joined.empty()) joined += ", ";
        joined += fill_text("{0}+{1}", obj::stat_manager::getInstance().str_name(stat.index()), stat.value());
    }
    return joined.empty() ? std::string() : "- " + lang_text(lang_enum::REBIRTH_PIECE) + " " + joined;
}

} // namespace

bool list::list::make(const engine::texture_atlas* in_atlas, const logic::rebirth_piece::rebirth_piece_info* in_piece) {
    // Without a piece the rows stay as they are.
    if (!in_piece) return false;
    // The units are gathered once the rows have been let go.
    make_list_gathered(
        [in_piece] {
            std::vector<entry> entries;
            for (const unit_ref& unit : listed_units(false)) entries.push_back({unit, in_piece});
            return entries;
        },
        false, in_atlas);
    return true;
}

bool list::list::set_rebirth_complete(int in_unit_type, int in_unit_index,
                                      const logic::rebirth_piece_use::rebirth_piece_use_info* in_use_info) {
    if (!in_use_info || records().empty()) return false;
    // Every row that has been drawn, in view or not; one never drawn yet draws the result view when it comes.
    for (size_t at = 0; at < records().size(); ++at) {
        auto* const row = static_cast<item*>(row_at(static_cast<int>(at)));
        if (!row) continue;
        if (holds_unit(*row, in_unit_type, in_unit_index)) {
            row->set_rebirth_complete_ok(*in_use_info);
        } else {
            row->set_rebirth_complete_no();
        }
    }
    return true;
}

void rebirth_piece_use::init_contents() {
    builds_close_later_ = true;
    init_panel("");
    txt_desc_ = kit::add_text(group_, DESC_BOX, lang_text(lang_enum::REBIRTH_PIECE_USE_DESC),
                              theme::BODY_LIGHT.sized(LINE_SIZE), text_align_enum::LEFT);
    txt_stat_ = kit::add_text(group_, STAT_BOX, "", theme::BODY_LIGHT.sized(LINE_SIZE).colored(PIECE_COLOR),
                              text_align_enum::LEFT);
    txt_point_ = kit::add_text(group_, POINT_BOX, "", theme::BODY_LIGHT.sized(LINE_SIZE).colored(PIECE_COLOR),
                               text_align_enum::LEFT);
    // The close button follows the texts; the list comes once the panel is complete, and lies above them all.
    add_panel_close();
    complete_init();
}

void rebirth_piece_use::complete_init() {
    popup_with::complete_init();
    const engine::rect area{place::LEFT, LIST_Y, place::WIDTH, place::LIST_HEIGHT};
    const auto make_row = [atlas = static_cast<const engine::texture_atlas*>(atlas_),
                           state = static_cast<const use_state*>(&state_)]() -> engine::ref<row_layer> {
        return engine::make<list::item>(atlas, state);
    };
    // The base's list owner; its scrolling is heard only while the popup shows.
    list_layout rows = REBIRTH_ROWS;
    rows.starts_scrolling = false;
    list_obj_ = engine::make<list::list>(area, rows, make_row, group_.get());
}

void rebirth_piece_use::set_arg(const rebirth_piece_use_arg& in_arg) {
    rebirth_piece_info_index_ = in_arg.piece_index;
    popup_with::set_arg(in_arg);
}

void rebirth_piece_use::on_dispose() {
    rebirth_piece_manager::getInstance().remove_event_listeners(this);
    if (list_obj_) list_obj_->remove_event();
    btn_close_.dispose_and_reset();
    txt_desc_.dispose_and_reset();
    txt_stat_.dispose_and_reset();
    txt_point_.dispose_and_reset();
    rebirth_piece_info_index_ = -1;
    rebirth_piece_info_ = nullptr;
    popup_with::on_dispose();
}

bool rebirth_piece_use::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    if (!set_info()) {
        hide(false);
        return false;
    }
    // Filled: a touch outside the panel no longer closes it, and the popup starts listening.
    remove_click_event();
    rebirth_piece_manager::getInstance().add_event_listener(rebirth_piece_manager::EVENT_REBIRTH_PIECE_USE, this,
                                                            &rebirth_piece_use::onRebirthPieceUse);
    list_obj_->add_event();
    return true;
}

bool rebirth_piece_use::set_info() {
    rebirth_piece_info_ = rebirth_piece_info_manager::getInstance().get_info_using_index(rebirth_piece_info_index_);
    if (!rebirth_piece_info_) return false;
    set_stat();
    set_point();
    static_cast<list::list*>(list_obj_.get())->make(atlas_.get(), rebirth_piece_info_.get());
    return true;
}

void rebirth_piece_use::set_stat() { txt_stat_->set_text(piece_stat_line(*rebirth_piece_info_)); }

void rebirth_piece_use::set_point() {
    txt_point_->set_text(
        fill_text("- {0} {1}", lang_text(lang_enum::REBIRTH_PIECE_POINT), rebirth_piece_info_->point()));
}

void rebirth_piece_use::onHide() {
    rebirth_piece_manager::getInstance().remove_event_listeners(this);
    list_obj_->remove_event();
    popup_base::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void rebirth_piece_use::onRebirthPieceUse(int in_unit_type, int in_unit_index,
                                          logic::rebirth_piece_use::rebirth_piece_use_info* in_record) {
    if (!in_record || state_.used_on) return;
    const bool is_hero = in_unit_type == obj::unit_enum::UNIT_TYPE_HERO;
    std::string who;
    if (is_hero) who = lang_text(lang_enum::TXT_HERO);
    if (in_unit_type == obj::unit_enum::UNIT_TYPE_PET) {
        const auto* pet = obj::pet_table::getInstance().get_data_using_index(in_unit_index);
        if (pet) who = pet->name();
    }
    txt_desc_->set_text(lang_text(lang_enum::REBIRTH_PIECE_USE_RESULT2, who));
    state_.used_on = is_hero ? unit_ref::hero() : unit_ref::pet(in_unit_index);
    for (const obj::stat_data& stat : in_record->stat_vec()) state_.raised_stats.push_back(stat.index());
    static_cast<list::list*>(list_obj_.get())->set_rebirth_complete(in_unit_type, in_unit_index, in_record);
}

} // namespace packbound::ui::popups::rebirth_piece_use
