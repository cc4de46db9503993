/*
 * Draws a card as a small tappable picture, and the same picture together with its code and
 * counts. An index is first looked up in the local card data; the record found gives the picture's
 * address, and the player's records give the count that decides between grey and colour. The
 * detail sprite owns a small card and passes it the count to use. Grey has two sources kept apart:
 * the picture's filter follows the count, while the frame's own filter follows `enabled`.
 */
#include "game/ui/card_frame/card_frame.h"

#include "game/common_lib/font/font_finder.h"
#include "game/conf.h"
#include "game/logic/card/card_manager.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/util/text_format.h"
#include "game/logic/util/util_image.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound {
namespace {

using logic::card::data::card_data;
using logic::card::info::card_info_manager;

// The two boxes overlap between x 60 and 74 (5 + 69 = 74); aligning the code left and the count
// right keeps short texts apart. Both start at y 130, ten above the lower edge of the default
// 140-high picture.
constexpr engine::rect CODE_BOX{5, 130, 69, 25};
constexpr engine::rect COUNT_BOX{60, 130, 69, 25};
constexpr theme::text_style DETAIL_STYLE{18, 0x26211E};

const card_data* find_card(int in_index) {
    return logic::card::data::local_data::getInstance().get_data_using_index(in_index);
}

} // namespace

card_frame::card_frame(engine::callback<card_frame*> in_callback, double in_width, double in_height)
    : callback_(std::move(in_callback)), gray_filter_(logic::util::util_image::make_gray_filter_vexel()) {
    pic_ = kit::add_pic(
        this, {0, 0, in_width < 1 ? DEFAULT_PIC_WIDTH : in_width, in_height < 1 ? DEFAULT_PIC_HEIGHT : in_height});
    pic_->set_touchable(true);
    // `enabled_` is read at the moment of the tap, so disabling the card needs no change to the
    // listener.
    kit::on_tap(this, {this, [this] {
                           if (enabled_ && callback_) callback_(this);
                       }});
}

bool card_frame::set_info(int in_card_index, int in_count) {
    return set_info_using_data(find_card(in_card_index), in_count);
}

bool card_frame::set_info_using_data(const card_data* in_card, int in_count) {
    if (!in_card) {
        reset();
        return false;
    }
    card_index_ = in_card->index;
    set_count(card_index_, in_count);
    if (pic_) pic_->set_pic_using_url({}, conf::cdnurl() + in_card->filename_small);
    return true;
}

// The index serves only to look up the count; `card_index_` stays as it is. A count of 0 greys the
// picture and 1 gives its colours back; -1 with three copies on record is treated as 3.
bool card_frame::set_count(int in_card_index, int in_count) {
    if (!pic_) return false;
    if (in_count == -1) in_count = card_info_manager::getInstance().get_total_count(in_card_index);
    if (in_count < 1)
        pic_->set_gray_filter();
    else
        pic_->reset_filter();
    return true;
}

bool card_frame::reset() {
    if (pic_) pic_->reset();
    card_index_ = -1;
    return true;
}

bool card_frame::clear() {
    remove_event_listener(engine::TOUCH, this);
    set_filter(std::nullopt);
    // With the filter gone, a later `enabled(false)` still blocks the callback path but no longer
    // greys the frame.
    gray_filter_.reset();
    if (pic_) pic_->remove_from_parent(true);
    pic_.reset();
    callback_ = {};
    card_index_ = -1;
    return true;
}

void card_frame::enabled(bool in_enabled) {
    enabled_ = in_enabled;
    set_filter(in_enabled ? std::nullopt : gray_filter_);
}

card_frame_detail::card_frame_detail(engine::callback<card_frame*> in_callback) {
    frame_ = add_child(engine::make<card_frame>(std::move(in_callback)));
    const auto add_line = [this](const engine::rect& in_box, text_align_enum in_align) {
        return ui_util::init_text(this, in_box.x, in_box.y, in_box.width, in_box.height, DETAIL_STYLE.size,
                                  DETAIL_STYLE.fill, font_finder::title_font_vexel(), in_align,
                                  text_align_enum::CENTER);
    };
    txt_code_ = add_line(CODE_BOX, text_align_enum::LEFT);
    txt_count_ = add_line(COUNT_BOX, text_align_enum::RIGHT);
}

void card_frame_detail::on_dispose() {
    txt_code_ = ui_util::clear_text(txt_code_);
    txt_count_ = ui_util::clear_text(txt_count_);
    if (frame_) frame_->clear();
    frame_ = kit::clear(frame_);
    engine::sprite::on_dispose();
}

bool card_frame_detail::set_info(int in_card_index, bool in_is_shown_as_held) {
    return set_info_using_data(find_card(in_card_index), in_is_shown_as_held);
}

bool card_frame_detail::set_info_using_data(const card_data* in_card, bool in_is_shown_as_held) {
    if (!in_card) return false;
    const card_info_manager& cards = card_info_manager::getInstance();
    const int total = cards.get_total_count(in_card->index);
    // Shown as held passes 1, so the picture keeps its colours even at a total of 0, while the
    // text below still gives the recorded counts, such as "0/0".
    frame_->set_info_using_data(in_card, in_is_shown_as_held ? 1 : total);
    txt_code_->set_text(logic::card::card_manager::getInstance().str_code(in_card->index));
    txt_count_->set_text(fill_text("{0}/{1}", cards.get_count(in_card->index), total));
    return true;
}

} // namespace packbound
