#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/network/reply.h"
#include "game/logic/util/id_record.h"
#include "game/tutorial/tutorial_enum.h"

namespace packbound::tutorial {

/// The tutorials that the player has finished or skipped, and the one-time flags kept among them
/// (tutorial_enum::TYPE_*).
class tutorial_data_manager : public logic::util::id_record, public engine::singleton<tutorial_data_manager> {
public:
    /// Replaces the set by the ids that follow a server list's first field.
    void load_info_from_server(const logic::network::reply& in_reply);

private:
    void save_record() override;
};

} // namespace packbound::tutorial
