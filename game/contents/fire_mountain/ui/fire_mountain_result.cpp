/*
 * Gives the shared boss dungeon result its fire mountain rules and takes the popup out of the
 * manager after it hides.
 */
#include "game/contents/fire_mountain/ui/fire_mountain_result.h"

#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::ui::popups {
namespace {

constexpr int FIRE_MOUNTAIN_ROW = 2;

} // namespace

// The question is the one for a full bag, warning that equipment will not drop.
const act_result_rules fire_mountain_result::RULES{
    popup_enums::POPUP_FIRE_MOUNTAIN_RESULT, FIRE_MOUNTAIN_ROW, 0xCC0033, -1,
    "인벤토리가 가득 찼어요.\n던전에서 장비가\n드랍되지 않습니다.\n계속 진행할까요?"};

void fire_mountain_result::onHide() {
    boss_dungeon_result_of::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
