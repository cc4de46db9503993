#pragma once

#include "game/obj/reward/logic/reward_enum.h"
#include "game/ui/popup/args/reward_detail_arg.h"
#include "game/ui/popup/args/reward_detail_cube_card_arg.h"
#include "game/ui/popup/args/reward_detail_equipment_card_arg.h"
#include "game/ui/popup/args/reward_detail_item_buff_doll_arg.h"
#include "game/ui/popup/args/reward_detail_item_card_arg.h"
#include "game/ui/popup/args/reward_detail_pet_arg.h"
#include "game/ui/popup/args/reward_detail_skill_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/reward_detail/detail_popup.h"

namespace packbound::ui::popups {

namespace reward_detail {
/// Any reward without a popup of its own: its picture and its name.
class reward_detail : public popup_with<reward_detail_arg, detail_popup> {
private:
    std::string draw() override;

protected:
    void onHide() override;
};
} // namespace reward_detail

class reward_detail_item_buff_doll : public popup_with<reward_detail_item_buff_doll_arg, detail_popup> {
private:
    std::string draw() override;

protected:
    void onHide() override;
};

/// A skill; one that has just been gained can go straight into a slot.
class reward_detail_skill : public popup_with<reward_detail_skill_arg, detail_popup> {
private:
    std::string draw() override;
    void onHide() override;
    void equip() const;
};

/// A pet's figure, level and stats.
class reward_detail_pet : public popup_with<reward_detail_pet_arg, detail_popup> {
public:
    reward_detail_pet() : popup_with(1) {}

private:
    std::string draw() override;
    void onHide() override;
};

/// A ticket for a pick of equipment, of a cube or of an item. The player who has just won one may go and use it.
class ticket_detail : public detail_popup {
protected:
    ticket_detail() : detail_popup(DARK) {}
    std::string draw_ticket(int in_reward_type, int in_index, bool in_is_take);
};

template <class Arg, int REWARD_TYPE> class ticket_detail_of : public popup_with<Arg, ticket_detail> {
private:
    std::string draw() override { return this->draw_ticket(REWARD_TYPE, this->arg_.index, this->arg_.is_take); }
    void onHide() override {
        popup_with<Arg, ticket_detail>::onHide();
        popup_manager::getInstance().remove_item(id_of(*this));
    }
};

using reward_detail_equipment_card =
    ticket_detail_of<reward_detail_equipment_card_arg, obj::reward_enum::TYPE_EQUIPMENT_CARD>;
using reward_detail_item_card = ticket_detail_of<reward_detail_item_card_arg, obj::reward_enum::TYPE_ITEM_CARD>;
using reward_detail_cube_card = ticket_detail_of<reward_detail_cube_card_arg, obj::reward_enum::TYPE_CUBE_CARD>;

} // namespace packbound::ui::popups
