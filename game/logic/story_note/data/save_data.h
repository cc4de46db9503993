#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/story_note/story_note_data_manager.h"

namespace packbound::logic::story_note::data {

using save_data = common_lib::save_data::manager_save_data<"story_note_data", story_note_data_manager>;

} // namespace packbound::logic::story_note::data
