/*
 * Adds a description line to a price button and keeps the two in step: a refused price leaves the
 * old description standing, and enabling or disabling also sets the line's alpha.
 */
#include "game/ui/popups/card_manage/btn_pick.h"

#include "game/logic/shop/shop_enum.h"

namespace packbound::ui::popups::card_manage::shop::pick_normal {

namespace {
/// The description's colour unless it is set otherwise.
constexpr theme::color DESC_COLOR = 0xFFCC00;
} // namespace

btn_pick::btn_pick(engine::texture* in_texture, engine::callback<> in_callback)
    : buy_btn(in_texture, std::move(in_callback)) {}

void btn_pick::init_text() {
    buy_btn::init_text();
    txt_desc_ = ui::common::buy_btn::add_price_line(this, DESC_COLOR, false);
}

bool btn_pick::set_info2(int in_pay_type, double in_cost, std::string_view in_desc) {
    // The price goes first, so a refusal returns before the layout or the description is touched.
    if (!set_info(in_pay_type, in_cost)) return false;
    // Gold and rubies stand under the description line.
    if (in_pay_type == logic::shop::shop_enum::PAY_TYPE_GOLD || in_pay_type == logic::shop::shop_enum::PAY_TYPE_RUBY) {
        // Without a place for the pay type, this step moves neither icon nor cost, and the
        // description is still set.
        if (const auto place = ui::common::buy_btn::place_under_line(in_pay_type)) {
            set_cost_img_rect(place->icon.x, place->icon.y, place->icon.width, place->icon.height);
            set_text_rect(place->text.x, place->text.y, place->text.width, place->text.height, place->size);
        }
    }
    txt_desc_->set_text(in_desc);
    return true;
}

// Needs the line that init_text makes.
void btn_pick::set_desc_color(theme::color in_color) { txt_desc_->set_color(in_color); }

void btn_pick::enabled(bool in_enabled) {
    if (!btn_) return;
    buy_btn::enabled(in_enabled);
    // The base has no hold on this class's own line, so its alpha is set here, back to 1 on
    // enabling.
    set_alpha(txt_desc_.get(), in_enabled ? 1 : ALPHA_WHEN_DISABLED);
}

} // namespace packbound::ui::popups::card_manage::shop::pick_normal
