#pragma once

#include <vector>

#include "game/stages/game/game_ui/ui_sprite.h"

namespace packbound {

/// One doll of the row: its picture over its remaining time.
class buff_doll;

/// Where every screen puts the buff-doll row.
inline constexpr engine::point BUFF_DOLL_LIST_PLACE{550, 12};

/// The buff dolls that have time left, each over its countdown. The row grows to the left, and starts hidden.
class buff_doll_list : public ui_sprite {
public:
    buff_doll_list();
    ~buff_doll_list();

    /// Reads the stored time of one doll type, or of both for item_enum::BUFF_DOLL_TYPE_ALL. False once disposed.
    bool refresh(int in_type);

protected:
    void init() override;
    void on_dispose() override;

private:
    void refresh_doll(int in_type);

    /// In the order made.
    std::vector<engine::ref<buff_doll>> buff_doll_vec_;
    bool is_listening_ = false;
};

} // namespace packbound
