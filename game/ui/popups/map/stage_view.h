#pragma once

#include "game/ui/screen.h"

namespace packbound::ui::popups::map {

class stage_list;

/// The ten stage buttons of one floor, between arrows to the neighbouring floors. It keeps no selection of its own.
class stage_view : public engine::sprite {
    engine::ref<engine::text_field> txt_title_;
    engine::ref<stage_list> stage_list_;
    engine::ref<engine::button> btn_left_;
    engine::ref<engine::button> btn_right_;

public:
    static constexpr engine::event<> EVENT_ARROW_LEFT{"event_arrow_left"};
    static constexpr engine::event<> EVENT_ARROW_RIGHT{"event_arrow_right"};

    explicit stage_view(engine::texture_atlas* in_atlas);

    bool refresh(int in_level, int in_floor_start, int in_selected_stage);
    /// Whether the difficulty's table has that stage; a floor is there when its first stage is.
    static bool is_exist_floor(int in_level, int in_stage);
};

} // namespace packbound::ui::popups::map
