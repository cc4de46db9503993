#pragma once

#include <vector>

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"
#include "game/logic/story/story_enum.h"

namespace packbound::logic::story {

/// The story scenes that the player has seen, in the order seen.
class story_data_manager : public engine::singleton<story_data_manager> {
public:
    /// False for a negative or seen index. Saving also syncs; the server's hook hears the index only while logged in.
    bool push_data(int in_index, bool in_need_save, bool in_need_server);
    /// A test build has seen them all.
    bool is_exist(int in_index) const;
    void reset(bool in_need_save = true);
    /// Replaces the set. False for null, which leaves it as it was: a save object without scenes loses none.
    bool load(const engine::json& in_obj);
    /// The indices keyed by their positions; null when there is none.
    engine::json save() const;
    const std::vector<int>& item_vec() const { return item_vec_; }

private:
    std::vector<int> item_vec_;
};

} // namespace packbound::logic::story
