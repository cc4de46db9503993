#pragma once

#include "game/stages/game/game_ui/ui_sprite.h"

namespace packbound {

/// The buff dolls that have time left, each over its countdown. The row grows to the left, and starts hidden.
class buff_doll_list : public ui_sprite {
public:
    /// Where every screen puts it.
    static constexpr engine::point SCREEN_PLACE{550, 12};

    /// Reads the stored time of one doll type, or of both for item_enum::BUFF_DOLL_TYPE_ALL. False once disposed.
    bool refresh(int in_type);

protected:
    void init() override;

private:
    void refresh_doll(int in_type);
};

} // namespace packbound
