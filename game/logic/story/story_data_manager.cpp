#include "game/logic/story/story_data_manager.h"

#include "game/conf.h"
#include "game/logic/story/data/save_data.h"

namespace packbound::logic::story {

bool story_data_manager::is_exist(int in_index) const { return conf::is_test() || id_record::is_exist(in_index); }

void story_data_manager::save_record() { data::save_data::getInstance().save(); }

} // namespace packbound::logic::story
