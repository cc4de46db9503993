#include "game/ui/popups/level_select/level_select.h"

#include "game/logic/stage_data/stage_data_manager.h"

namespace packbound::ui::popups {

namespace {

namespace stage_data_enum = logic::stage_data::stage_data_enum;
using namespace lang_enum;

struct level_look {
    const char* folder;
    int line_count;
    int lines[4];
};

constexpr level_look LOOKS[stage_data_enum::LEVEL_COUNT] = {
    {"lv_normal", 2, {LV_SELECT_DESC1, LV_SELECT_DESC2}},
    {"lv_difficult", 4, {LV_SELECT_DESC3, LV_SELECT_DESC4, LV_SELECT_DESC5, LV_SELECT_DESC6}},
    {"lv_grimveil", 4, {LV_SELECT_DESC7, LV_SELECT_DESC8, LV_SELECT_DESC9, LV_SELECT_DESC10}},
    {"lv_blood", 4, {LV_SELECT_DESC11, LV_SELECT_DESC12, LV_SELECT_DESC14, LV_SELECT_DESC15}},
};

constexpr engine::rect HELP_BOX{40, 62, 640, 44};
constexpr engine::point FIRST_ROW{36, 108};
constexpr double ROW_STEP = 194;
constexpr engine::rect NAME_BOX{212, 12, 420, 44};
constexpr engine::rect FIRST_LINE_BOX{212, 54, 416, 30};
constexpr double LOCKED_ALPHA = 0.5;

logic::stage_data::stage_data_manager& progress() { return logic::stage_data::stage_data_manager::getInstance(); }

} // namespace

void level_select::init_contents() {
    init_panel({});
    txt_help_ = kit::add_text(group_, HELP_BOX, {}, theme::BODY_LIGHT);
    for (int level = 0; level < stage_data_enum::LEVEL_COUNT; ++level) add_row(level);
    complete_init();
}

void level_select::add_row(int in_level) {
    const level_look& look = LOOKS[in_level];
    const std::string folder = look.folder;
    engine::button* const row =
        ui_util::init_btn(group_, atlas_, folder + "/normal", {this, [this, in_level] { on_touch_row(in_level); }},
                          FIRST_ROW.x, FIRST_ROW.y + ROW_STEP * in_level);
    row->set_texture(atlas_->get_texture(folder + "/select"), engine::button_state::disabled);
    row->alpha_when_disabled = 1;
    kit::add_text(row->contents(), NAME_BOX, stage_data_enum::str_lv(in_level), theme::HEADING_LIGHT, text_align::left);
    engine::rect box = FIRST_LINE_BOX;
    for (int line = 0; line < look.line_count; ++line, box.y += box.height)
        kit::add_text(row->contents(), box, lang_text(look.lines[line]), theme::BODY_LIGHT.sized(theme::SIZE_SMALL),
                      text_align::left);
    rows_.emplace_back(row);
}

void level_select::refresh() {
    origin_level_ = progress().current_level();
    refresh_rows();
}

// The selected row is the disabled one; a locked row stays touchable, to tell what opens it.
void level_select::refresh_rows() {
    for (int level = 0; level < std::ssize(rows_); ++level) {
        const bool is_open = progress().is_enable_level(level);
        rows_[level]->set_enabled(!is_open || level != progress().current_level());
        rows_[level]->set_alpha(is_open ? 1 : LOCKED_ALPHA);
    }
}

void level_select::on_touch_row(int in_level) {
    // The change has been announced by now, so a later one would go unheard.
    if (is_hiding()) return;
    if (!progress().current_level_set(in_level, true)) {
        txt_help_->set_text(lang_text(LV_SELECT_LIMIT, stage_data_enum::str_lv(in_level - 1),
                                      stage_data_enum::STAGE_LV_FOR_NEXT_LEVEL));
    } else {
        refresh_rows();
        txt_help_->set_text(lang_text(LV_SELECT_OK, stage_data_enum::str_lv(in_level)));
        notice_manager::getInstance().show_notice(txt_help_->text());
    }
    play_click();
}

bool level_select::hide(bool in_use_tween) {
    if (!popup_base::hide(in_use_tween)) return false;
    if (progress().current_level() != origin_level_)
        game_manager::getInstance().dispatch_event(game_enum::EVENT_CURRENT_LEVEL_REFRESH);
    return true;
}

} // namespace packbound::ui::popups
