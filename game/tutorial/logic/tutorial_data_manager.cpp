#include "game/tutorial/logic/tutorial_data_manager.h"

#include "game/tutorial/logic/data/save_data.h"

namespace packbound::tutorial {

void tutorial_data_manager::load_info_from_server(const logic::network::reply& in_reply) {
    reset(false);
    for (std::size_t field = 1; field < in_reply.size(); ++field) push_data(in_reply.integer(field), false);
    save_record();
}

void tutorial_data_manager::save_record() { save_data::getInstance().save(); }

} // namespace packbound::tutorial
