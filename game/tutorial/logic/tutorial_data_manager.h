#pragma once

#include <vector>

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"
#include "game/logic/network/reply.h"
#include "game/tutorial/logic/tutorial_enum.h"

namespace packbound::tutorial {

/// The tutorials that the player has finished or skipped, and the one-time flags kept among them
/// (tutorial_enum::TYPE_*).
class tutorial_data_manager : public engine::singleton<tutorial_data_manager> {
public:
    /// False for a negative or recorded id. Saving also syncs; the server's hook hears the id only while logged in.
    bool push_data(int in_id, bool in_need_save, bool in_need_save_server);
    bool is_exist(int in_id) const;
    /// Saves locally, without a sync.
    void reset(bool in_need_save = true);
    /// The ids keyed by their positions; null when there is none.
    engine::json save() const;
    /// Replaces the set. False for null, which leaves it as it was: a save object without records loses none.
    bool load(const engine::json& in_obj);
    const std::vector<int>& item_vec() const { return item_vec_; }
    /// Replaces the set by the ids that follow a server list's first field; false for an empty reply.
    bool load_info_from_server(const packbound::logic::network::reply& in_reply);

private:
    std::vector<int> item_vec_;
};

} // namespace packbound::tutorial
