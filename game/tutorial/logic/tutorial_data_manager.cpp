#include "game/tutorial/logic/tutorial_data_manager.h"

#include "game/logic/Session.h"
#include "game/tutorial/logic/data/save_data.h"
#include "game/tutorial/logic/tutorial_connect_manager.h"

namespace packbound::tutorial {

bool tutorial_data_manager::push_data(int in_id, bool in_need_save, bool in_need_save_server) {
    if (!id_record::push_data(in_id, in_need_save)) return false;
    if (in_need_save_server && packbound::logic::Session::getInstance().did_login())
        tutorial_connect_manager::getInstance().add(in_id);
    return true;
}

bool tutorial_data_manager::load_info_from_server(const packbound::logic::network::reply& in_reply) {
    if (in_reply.size() == 0) return false;
    reset(false);
    for (std::size_t field = 1; field < in_reply.size(); ++field) push_data(in_reply.integer(field), false, false);
    save_record();
    return true;
}

void tutorial_data_manager::save_record() { logic::data::save_data::getInstance().save(); }

} // namespace packbound::tutorial
