/*
 * Builds one button row for each campaign level and keeps at most one selected. A press goes from
 * the row to its owning list, which asks the stage data whether the level is open, then either
 * reports a refusal or moves the selection and reports the choice. The list stores no level
 * itself; applying the choice is left to its listeners.
 */
#include "game/ui/popups/level_select/tab/tab_list.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/stage_data/stage_data_manager.h"

namespace packbound::ui::popups::level_select {

namespace {

namespace stage_data_enum = logic::stage_data::stage_data_enum;
using namespace lang_enum;

// Only the first line_count entries of lines are read; the normal level fills two and leaves the
// rest zero.
struct level_look {
    const char* folder;
    int line_count;
    int lines[4];
};

// Indexed by level number, so the order must follow the levels. Raising LEVEL_COUNT without adding
// an entry would leave a null folder, from which a std::string cannot be built.
constexpr level_look LOOKS[logic::stage_data::LEVEL_COUNT] = {
    {"lv_normal", 2, {LV_SELECT_DESC1, LV_SELECT_DESC2}},
    {"lv_difficult", 4, {LV_SELECT_DESC3, LV_SELECT_DESC4, LV_SELECT_DESC5, LV_SELECT_DESC6}},
    {"lv_grimveil", 4, {LV_SELECT_DESC7, LV_SELECT_DESC8, LV_SELECT_DESC9, LV_SELECT_DESC10}},
    {"lv_blood", 4, {LV_SELECT_DESC11, LV_SELECT_DESC12, LV_SELECT_DESC14, LV_SELECT_DESC15}},
};

constexpr double ROW_STEP = 194;
constexpr engine::rect NAME_BOX{212, 8, 420, 44};
// Four lines of 30 from y = 48 end at 168, inside the row step of 194.
constexpr engine::rect FIRST_LINE_BOX{212, 48, 416, 30};
constexpr double LOCKED_ALPHA = 0.5;
constexpr theme::text_style NAME_STYLE{theme::SIZE_HEADING, theme::LIGHT_GOLD};

logic::stage_data::stage_data_manager& progress() { return logic::stage_data::stage_data_manager::getInstance(); }

} // namespace

namespace tab {

// The level indexes LOOKS unchecked, so it must lie from 0 to LEVEL_COUNT - 1.
tab_item::tab_item(engine::texture_atlas* in_atlas, int in_level, tab_list* in_owner)
    : level_(in_level), owner_(in_owner) {
    const std::string folder = LOOKS[level_].folder;
    tex_normal_ = in_atlas->get_texture(folder + "/normal");
    tex_select_ = in_atlas->get_texture(folder + "/select");
    btn_ = ui_util::init_btn(this, in_atlas, folder + "/normal", "",
                             {this,
                              [this] {
                                  // The owner is held weakly; once the list is gone, a press does
                                  // nothing.
                                  if (owner_) owner_->select(this);
                              }},
                             0, 0, true);
    btn_->set_texture(tex_select_, engine::button_state::disabled);
    // Disabled means selected here, so the row must stay fully opaque.
    btn_->mAlphaWhenDisabled = 1;
    txt_name_ =
        kit::add_text(btn_->contents(), NAME_BOX, stage_data_enum::str_lv(level_), NAME_STYLE, text_align_enum::LEFT);
    for (int line = 0; line < LOOKS[level_].line_count; ++line) add_line(LOOKS[level_].lines[line]);
}

void tab_item::add_line(int in_text_id) {
    engine::rect box = FIRST_LINE_BOX;
    // The count of lines already added gives the offset: the third line stands at 48 + 30 * 2 =
    // 108.
    box.y += box.height * static_cast<double>(lines_.size());
    lines_.emplace_back(kit::add_text(btn_->contents(), box, lang_text(in_text_id),
                                      theme::BODY_LIGHT.sized(theme::SIZE_SMALL), text_align_enum::LEFT));
}

void tab_item::refresh() {
    if (!progress().is_enable_level(level_)) disable();
}

bool tab_item::select() {
    btn_->set_enabled(false);
    return true;
}

bool tab_item::unselect() {
    btn_->set_enabled(true);
    return true;
}

// Changes the alpha alone; the button stays enabled so that a press still reaches the list and
// gets its refusal.
void tab_item::disable() { set_alpha(LOCKED_ALPHA); }

tab_list::tab_list(engine::texture_atlas* in_atlas) {
    for (int level = 0; level < logic::stage_data::LEVEL_COUNT; ++level) {
        item_vec_.emplace_back(add_child(engine::make<tab_item>(in_atlas, level, this).get()));
        item_vec_.back()->set_y(ROW_STEP * level);
    }
}

void tab_list::select_using_level(int in_level) {
    // A level out of range leaves the present selection as it is.
    if (in_level < 0 || in_level >= std::ssize(item_vec_)) return;
    select(item_vec_[in_level].get(), false);
}

bool tab_list::select(tab_btn_interface* in_tab, bool in_need_dispatch) {
    auto* const item = dynamic_cast<tab_item*>(in_tab);
    if (!item) return false;
    const bool is_open = progress().is_enable_level(item->level());
    if (!is_open) {
        // Sent even when in_need_dispatch is false, and the earlier selection stays.
        dispatch_event(EVENT_SELECT_FAIL, item->level());
    } else {
        // The old row is released first; in the reverse order, choosing the selected row again
        // would leave its button enabled.
        unselect();
        selected_ = item;
        item->select();
        if (in_need_dispatch) dispatch_event(EVENT_SELECT, item->level());
    }
    // The click sounds for a refused press as well.
    if (in_need_dispatch) play_click();
    return is_open;
}

bool tab_list::unselect() {
    if (selected_) selected_->unselect();
    selected_.reset();
    return true;
}

void tab_list::refresh() {
    for (const auto& item : item_vec_) item->refresh();
}

} // namespace tab

} // namespace packbound::ui::popups::level_select
