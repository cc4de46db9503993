#include "game/contents/blacksmith_stat_reset/result/result.h"

namespace packbound::contents::blacksmith_stat_reset {

using namespace parts;

namespace result {

void result::init() {
    // It has no ground of its own: the screen stands it on the overview's place in its upper picture.
    txt_name_ = kit::add_text(this, {0, 0, PIECE_WIDTH, NAME_HEIGHT}, "", theme::BODY_LIGHT.sized(theme::SIZE_HEADING),
                              text_align_enum::LEFT);
    stat_ = add_child(engine::make<stat::stat>());
    stat_->set_position(0, NAME_HEIGHT);
    stat_->add_event_listener(stat::stat::EVENT_ANI_COMPLETE, this, [this] { dispatch_event(EVENT_CONTINUE); });
}

void result::on_dispose() {
    // The reveal stops first (its pause and its fades), then the name and the lines go.
    if (stat_) stat::stop_reveal(*stat_);
    txt_name_.dispose_and_reset();
    stat_.dispose_and_reset();
    engine::sprite::on_dispose();
}

void stop_reveal(result& in_page) {
    if (in_page.stat_) stat::stop_reveal(*in_page.stat_);
}

bool result::set_info(const equipment_info* in_piece) {
    if (!in_piece) {
        reset();
        return true;
    }
    write_name(txt_name_, *in_piece);
    stat_->set_info(in_piece);
    return true;
}

void result::reset() {
    if (!txt_name_) return;
    txt_name_->set_text("");
    stat_->reset();
}

} // namespace result

} // namespace packbound::contents::blacksmith_stat_reset
