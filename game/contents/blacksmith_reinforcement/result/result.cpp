#include "game/contents/blacksmith_reinforcement/result/result.h"
#include "game/contents/blacksmith_reinforcement/control/control.h"
#include "game/contents/blacksmith_reinforcement/overview/overview.h"

namespace packbound::contents::blacksmith_reinforcement {

using namespace parts;

namespace result {

result::result(const engine::texture_atlas* in_atlas) {
    // The page spans the bands from the overview's room to the foot of the items panel's; the piece stands where the
    // scene brought the two together, and the button where the reinforce button stands in the control.
    const engine::rect box{OVERVIEW_BOX.x, OVERVIEW_BOX.y, OVERVIEW_BOX.width,
                           BTM_Y + ETC_BOX.bottom() - OVERVIEW_BOX.y};
    const engine::rect button = control_button_box(CONTROL_BOX);
    // It has no ground of its own: it lies on the screen's pictures, the panels under it hidden. The texts come
    // first, then the lines, the picture and the button.
    engine::rect room = box.grown(-theme::MARGIN);
    txt_name_ = kit::add_text(this, kit::take_top(room, TITLE_HEIGHT), "", theme::BODY_LIGHT.sized(theme::SIZE_HEADING),
                              text_align_enum::LEFT);
    const double lines_y = room.y;
    const double result_line_y =
        room.y + STAT_LINE_COUNT * packbound::ui::popups::reward_detail_equipment::stat_obj::HEIGHT + 6;
    kit::take_top(room,
                  STAT_LINE_COUNT * packbound::ui::popups::reward_detail_equipment::stat_obj::HEIGHT + theme::GAP);
    // The outcome closes the upper band, under the piece's lines.
    txt_result_ = kit::add_text(this, {room.x, result_line_y, room.width, RESULT_LINE_HEIGHT}, "",
                                theme::BODY_LIGHT.sized(RESULT_LINE_SIZE));
    const engine::rect pic{reinforcement_ani::DEST_POS_X, reinforcement_ani::DEST_POS_Y, PIC_SIZE, PIC_SIZE};
    // The name stands under the picture, centred on it, as wide as the page lets it be.
    const double half = std::min(pic.x + pic.width / 2 - room.x, room.right() - pic.x - pic.width / 2);
    txt_pic_name_ = kit::add_text(this, {pic.x + pic.width / 2 - half, pic.bottom() + 16, 2 * half, LINE_HEIGHT}, "",
                                  theme::BODY_LIGHT.sized(theme::SIZE_CAPTION));
    for (engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>& line :
         add_lines(this, room.x, lines_y, STAT_LINE_COUNT, false))
        line_vec_.push_back(std::move(line));
    pic_ = add_child(engine::make<equipment_pic>(""));
    pic_->set_position(pic.x, pic.y);
    // Going on is where reinforcing was, so that the next attempt is under the same finger.
    btn_continue_ = add_child(
        engine::make<control::btn_reinforcement>(in_atlas, engine::callback<>{this, [this] {
                                                                                  if (std::exchange(did_click_, true))
                                                                                      return;
                                                                                  dispatch_event(EVENT_CONTINUE);
                                                                              }}));
    btn_continue_->set_position(button.x, button.y);
    btn_continue_->text(lang_text(lang_enum::REINFORCE_AGAIN));
    hide();
}

bool result::set_info(const equipment_info* in_info, bool in_is_succ) {
    if (!in_info) return false;
    const equipment_info& in_piece = *in_info;
    const theme::color color = in_is_succ ? TXT_COLOR_NAME_SUCC : TXT_COLOR_NAME_FAIL;
    for (engine::text_field* const name : {txt_name_.get(), txt_pic_name_.get()}) {
        name->set_text(lang_text(lang_enum::REINFORCE_LV2, piece_name(in_piece), in_piece.lv()));
        name->set_color(color);
    }
    // Every line goes first; the piece's stats then take the first ones.
    for (const engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>& line : line_vec_) line->hide();
    fill_lines(line_vec_, in_piece.stat_include_reinforcement_vec().value_or(std::vector<obj::stat_data>()), color);
    txt_result_->set_text(in_is_succ ? lang_text(lang_enum::REINFORCE_SUCC)
                                     : lang_text(lang_enum::REINFORCE_FAIL, in_piece.lv()));
    txt_result_->set_color(color);
    pic_->set_info(in_piece.equipment_index(), true);
    pic_->set_lv(in_piece.lv());
    return true;
}

void result::on_dispose() {
    txt_name_ = kit::clear(txt_name_);
    txt_result_ = kit::clear(txt_result_);
    txt_pic_name_ = kit::clear(txt_pic_name_);
    pic_ = kit::clear(pic_);
    btn_continue_ = kit::clear(btn_continue_);
    for (engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>& line : line_vec_) kit::clear(line);
    line_vec_.clear();
    engine::sprite::on_dispose();
}

void result::show() {
    did_click_ = false;
    set_visible(true);
}

} // namespace result

} // namespace packbound::contents::blacksmith_reinforcement
