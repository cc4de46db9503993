#pragma once

#include "game/contents/blacksmith_reinforcement/control/control.h"
#include "game/contents/blacksmith_reinforcement/places.h"

namespace packbound::contents::blacksmith_reinforcement {

namespace result {

/// What an attempt came to: the piece at its new level, told in the colour of the outcome.
class result : public engine::sprite {
public:
    /// The first touch on the button after each show.
    static constexpr engine::event<> EVENT_CONTINUE{"event_continue"};
    /// Every text and line takes the first after a success and the second after a failure.
    static constexpr theme::color TXT_COLOR_NAME_SUCC = 0xF9680C;
    static constexpr theme::color TXT_COLOR_NAME_FAIL = 0x666666;

    /// It covers the screen's frame from its top left corner.
    explicit result(const engine::texture_atlas* in_atlas);

    /// False, and nothing changed, without a piece.
    bool set_info(const equipment_info* in_piece, bool in_is_succ);
    void show();
    void hide() { set_visible(false); }

private:
    /// The texts, the picture, the button and the six lines go with the page.
    void on_dispose() override;

    engine::ref<engine::text_field> txt_name_;
    std::vector<engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>> line_vec_;
    engine::ref<engine::text_field> txt_result_;
    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_pic_name_;
    engine::ref<control::btn_reinforcement> btn_continue_;
    bool did_click_ = false;
};

} // namespace result

} // namespace packbound::contents::blacksmith_reinforcement
