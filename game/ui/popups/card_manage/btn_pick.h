#pragma once

#include <string_view>

#include "game/ui/common/buy_btn/buy_btn.h"

/// Its home is the card shop's normal pick, whose price buttons it makes; the card view and the reward details share
/// it.
namespace packbound::ui::popups::card_manage::shop::pick_normal {

/// The card shop's pick button: a price with a description line above it.
class btn_pick : public ui::common::buy_btn::buy_btn {
public:
    btn_pick(engine::texture* in_texture, engine::callback<> in_callback);

    /// The price and the description; false for a negative cost, which changes nothing.
    bool set_info2(int in_pay_type, double in_cost, std::string_view in_desc);
    void set_desc_color(theme::color in_color);
    void enabled(bool in_enabled) override;

protected:
    void init_text() override;

private:
    engine::ref<engine::text_field> txt_desc_;
};

} // namespace packbound::ui::popups::card_manage::shop::pick_normal
