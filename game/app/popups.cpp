#include "game/app/registries.h"
#include "game/ui/popups/stat/stat.h"
#include "game/ui/popups/story/story.h"
#include "game/handler/device/record_lists.h"
#include "game/ui/popup/vexel/popup_factory.h"
#include "game/ui/popups/appear_info/appear_info.h"
#include "game/ui/popups/ban/ban.h"
#include "game/ui/popups/common/common_confirm.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/popups/control_config/control_config.h"
#include "game/ui/popups/duplicate/duplicate.h"
#include "game/ui/popups/level_select/level_select.h"
#include "game/ui/popups/map/map.h"
#include "game/ui/popups/notice/notice.h"
#include "game/ui/popups/pause/pause.h"
#include "game/ui/popups/result/result.h"
#include "game/ui/popups/revival/revival.h"
#include "game/ui/popups/revival_stone_use_confirm/revival_stone_use_confirm.h"
#include "game/ui/popups/update_notice/update_notice.h"

namespace packbound::app {

// One line a row, in any order.
void register_popups() {
    using namespace popup_enums;
    popup_factory& rows = popup_factory::getInstance();
    rows.add<common_popup>(POPUP_COMMON);
    rows.add<ui::popups::stat>(POPUP_STAT);
    rows.add<ui::popups::story>(POPUP_STORY);
    rows.add<common_confirm>(POPUP_COMMON_CONFIRM);
    rows.add<ui::popups::pause>(POPUP_PAUSE);
    rows.add<ui::popups::result>(POPUP_RESULT);
    rows.add<ui::popups::revival>(POPUP_REVIVAL);
    rows.add<ui::popups::map>(POPUP_MAP);
    rows.add<ui::popups::appear_info>(POPUP_APPEAR_INFO);
    rows.add<ui::popups::level_select>(POPUP_LEVEL_SELECT);
    rows.add<ui::popups::control_config>(POPUP_CONTROL_CONFIG);
    rows.add<ui::popups::revival_stone_use_confirm>(POPUP_REVIVAL_STONE_USE_CONFIRM);
    rows.add<notice>(POPUP_NOTICE);
    rows.add<ui::popups::ban>(POPUP_BAN);
    rows.add<ui::popups::duplicate>(POPUP_DUPLICATE);
    rows.add<ui::popups::update_notice>(POPUP_UPDATE_NOTICE);
    rows.add<handler::device::leaderboard_list>(POPUP_DEVICE_LEADERBOARDS);
    rows.add<handler::device::achievement_list>(POPUP_DEVICE_ACHIEVEMENTS);
}

} // namespace packbound::app
