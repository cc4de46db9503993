/*
 * Holds the tween and text helpers that the floating numbers share, and the icon that rises when
 * something is gained. A floating node looks after its own end: the callback from removal()
 * disposes of it after its last tween, so callers do not track it.
 */
#include "game/stages/game/effect/floating_text.h"

#include "game/common_lib/font/font_finder.h"
#include "game/logic/util/text_format.h"
#include "game/logic/util/util.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::stages {
namespace {

constexpr double JITTER = 5;
constexpr double FADE_SECONDS = 0.8;
constexpr double GOLD_ICON_SIZE = 60;
constexpr double GOLD_BOX_TEXT_SIZE = 30;
constexpr unsigned GOLD_BOX_TEXT_COLOR = 0xFFFF00;

} // namespace

namespace floating_text {

double jitter() { return game_util::rand_number(JITTER, -JITTER); }

engine::callback<> removal(engine::display_object* in_node) { return {in_node, &engine::object::dispose}; }

// Takes 1 second in all: 0.2 held and 0.8 fading.
void fade_away(engine::display_object* in_node) {
    linear(in_node, FADE_SECONDS).delay(HOLD_SECONDS).alpha(0).on_complete(removal(in_node));
}

engine::text_field* add_number(engine::container* in_parent, double in_width, double in_height,
                               const std::string& in_text, double in_size, unsigned in_color) {
    engine::text_field* const number =
        ui_util::init_text(in_parent, 0, 0, in_width, in_height, in_size, in_color,
                           font_finder::bitmap_number_bold_font(), text_align_enum::CENTER);
    number->set_text(in_text);
    return number;
}

} // namespace floating_text

gain_item_effect_data::gain_item_effect_data(int in_reward_type, int in_amount) {
    img_ = ui_util::init_img_using_texture(
        this, obj::reward_manager::getInstance().get_reward_icon_texture_ingame(in_reward_type));
    // Only gold is forced to 60 by 60; other icons keep the size they come with.
    if (img_ && in_reward_type == obj::reward_enum::TYPE_GOLD) {
        img_->set_width(GOLD_ICON_SIZE);
        img_->set_height(GOLD_ICON_SIZE);
    }
    if (in_reward_type == obj::reward_enum::TYPE_GOLD_BOX) {
        // The box runs from x -50 to 100, so its centred text has its middle at x 25.
        txt_ = ui_util::init_text(this, -50, 10, 150, 100, GOLD_BOX_TEXT_SIZE, GOLD_BOX_TEXT_COLOR,
                                  font_finder::bitmap_number_font(), text_align_enum::CENTER);
        txt_->set_text(fill_text("{0}G", in_amount));
    }
}

bool gain_item_effect::make(int in_reward_type, int in_amount, double in_src_x, double in_src_y, double in_delay) {
    // The temporary reference ends with this statement, so after it the container is what keeps
    // the item alive.
    gain_item_effect_data* const item = add_child(engine::make<gain_item_effect_data>(in_reward_type, in_amount).get());
    item->set_position(in_src_x, in_src_y);
    item->set_alpha(1);
    // The delay holds back the tween but not the icon, which already stands at its source. After
    // rising by 100 in 1 second it is removed at alpha 0.4, not faded to nothing.
    floating_text::linear(item, 1)
        .delay(in_delay)
        .y(in_src_y - 100)
        .alpha(0.4)
        .on_complete(floating_text::removal(item));
    return true;
}

} // namespace packbound::stages
