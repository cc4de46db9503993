/*
 * Puts the server hook, the test build's answer and the save step around the record of seen scenes
 * that id_record keeps.
 */
#include "game/logic/story/story_data_manager.h"

#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/story/data/save_data.h"
#include "game/logic/story/story_connect_manager.h"

namespace packbound::logic::story {

bool story_data_manager::push_data(int in_index, bool in_need_save, bool in_need_server) {
    // A refused index ends here, so the hook does not hear of it.
    if (!id_record::push_data(in_index, in_need_save)) return false;
    if (in_need_server && Session::getInstance().did_login()) story_connect_manager::getInstance().add(in_index);
    return true;
}

// In a test build the record is not consulted, so true does not prove that the index is stored.
bool story_data_manager::is_exist(int in_index) const { return conf::is_test() || id_record::is_exist(in_index); }

void story_data_manager::save_record() { data::save_data::getInstance().save(); }

} // namespace packbound::logic::story
