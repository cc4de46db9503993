#pragma once

// What nearly every screen needs, in one include.
#include "game/common_lib/font/font_finder.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/util/user_currency.h"
#include "game/sound/sound_manager.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/common/tab/tab_list.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/user_pic/user_pic.h"
