#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/network/reply.h"
#include "game/logic/util/id_record.h"
#include "game/tutorial/logic/tutorial_enum.h"

namespace packbound::tutorial {

/// The tutorials that the player has finished or skipped, and the one-time flags kept among them
/// (tutorial_enum::TYPE_*).
class tutorial_data_manager : public packbound::logic::util::id_record,
                              public engine::singleton<tutorial_data_manager> {
public:
    /// Also reports the id to the server's hook while logged in, when asked to.
    bool push_data(int in_id, bool in_need_save, bool in_need_save_server);
    using id_record::is_exist;
    using id_record::reset;
    using id_record::save;
    using id_record::load;
    using id_record::item_vec;
    /// Replaces the set by the ids that follow a server list's first field; false for an empty reply.
    bool load_info_from_server(const packbound::logic::network::reply& in_reply);

private:
    void save_record() override;
};

} // namespace packbound::tutorial
