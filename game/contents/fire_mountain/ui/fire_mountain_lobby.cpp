/*
 * Fills in what the shared act lobby needs for this mode: its popup id and the wording of the exit
 * question.
 */
#include "game/contents/fire_mountain/ui/fire_mountain_lobby.h"

namespace packbound::contents::fire_mountain::ui {

const packbound::ui::popups::boss_dungeon_lobby::act_lobby_rules fire_mountain_lobby::RULES{
    .popup_id = popup_enums::POPUP_FIRE_MOUNTAIN_LOBBY,
    .exit_question = "성 밖으로 나갈까요?\n(입장할 때 사용한\n열쇠는 사라집니다.)",
    .exit_button = "나가기"};

} // namespace packbound::contents::fire_mountain::ui
