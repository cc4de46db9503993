#include "game/contents/blacksmith_stat_reset/result/result.h"
#include "game/logic/util/lists.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/tween/tween.h"
#include "game/common_lib/font/font_finder.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/data/equipment_stat_minmax_data.h"
#include "game/logic/equipment/equipment_connect_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/user/user_data.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/common/txt_multiline.h"

namespace packbound::contents::blacksmith_stat_reset {

using overview::NAME_HEIGHT;
using overview::write_name;

namespace result {

namespace stat {

void stat::stop() {
    pause_.clear_timeout();
    for (int position = 0; position < LINE_COUNT; ++position) engine::kill_tweens_of(line(position));
}

void stat::play_ani() {
    stop();
    index_ = 0;
    for (int position = 0; position < LINE_COUNT; ++position) line(position)->set_alpha(0);
    pause_.set_timeout({this, &stat::reveal_next}, PAUSE_MS);
}

void stat::reveal_next() {
    // The seventh look, or a hidden line, ends the reveal.
    if (index_ >= LINE_COUNT || !line(index_)->visible()) {
        dispatch_event(EVENT_ANI_COMPLETE);
        return;
    }
    engine::tween_to(line(index_), FADE_SECONDS)
        .alpha(1)
        .on_complete({this, [this] {
                          ++index_;
                          pause_.set_timeout({this, &stat::reveal_next}, PAUSE_MS);
                      }});
}

void stat::on_dispose() {
    stop();
    pause_.clear();
    overview::stat::stat::on_dispose();
}

} // namespace stat

result::result(const engine::rect& in_box) : box_(in_box) {}

void result::init() {
    // It has no ground of its own: it stands on the overview's place in the screen's upper picture.
    txt_name_ = kit::add_text(this, {box_.x, box_.y, box_.width, NAME_HEIGHT}, "",
                              theme::BODY_LIGHT.sized(theme::SIZE_HEADING), text_align_enum::LEFT);
    stat_ = add_child(engine::make<stat::stat>(box_.width));
    stat_->set_position(box_.x, box_.y + NAME_HEIGHT);
    stat_->add_event_listener(stat::stat::EVENT_ANI_COMPLETE, this, [this] { dispatch_event(EVENT_CONTINUE); });
    set_visible(false);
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
    txt_name_->set_text("");
    stat_->reset();
}

} // namespace result
} // namespace packbound::contents::blacksmith_stat_reset
