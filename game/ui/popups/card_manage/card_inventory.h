#pragma once

#include "game/ui/common/list_obj.h"
#include "game/ui/common/tab/tab_list.h"
#include "game/ui/popups/card_manage/card_manage_part_abstract.h"

namespace packbound::ui::popups {

/// Every card of the game with the player's counts: all of them, those at hand, or those used up in decks.
class card_inventory : public card_manage_part_abstract {
public:
    enum sub_tab { TYPE_ALL, TYPE_HAVE, TYPE_USED };

    explicit card_inventory(engine::texture_atlas* in_atlas) : card_manage_part_abstract(in_atlas) {}

private:
    void init() override;
    void init_list() override;
    bool add_event() override;
    bool remove_event() override;
    bool make_list() override {
        sub_tab_list_->reset(TYPE_ALL);
        return true;
    }
    void fill(int in_sub_tab);

    engine::ref<sub_tab_list> sub_tab_list_;
    engine::ref<list_view<int>> grid_;
};

} // namespace packbound::ui::popups
