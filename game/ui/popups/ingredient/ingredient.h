#pragma once

#include "game/ui/popups/blacksmith_details/blacksmith_details.h"
#include "game/ui/popups/ingredient/type/type.h"

namespace packbound::ui::popups::ingredient {

/// One of the four ingredients: its picture, name, what it is and, when asked, how many the player holds. The body
/// is made at the card's first show and stays as it is while the card is open.
class ingredient : public forge_card<ingredient_arg> {
public:
    static ingredient_arg sample_arg() { return {3, true}; }

private:
    void refresh() override;
    void make_body(engine::sprite* in_body, engine::rect in_room) override;

    engine::ref<type::type_abstract> type_obj_;
};

} // namespace packbound::ui::popups::ingredient
