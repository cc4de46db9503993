#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/story/story_enum.h"
#include "game/logic/util/id_record.h"

namespace packbound::logic::story {

/// The story scenes that the player has seen.
class story_data_manager : public util::id_record, public engine::singleton<story_data_manager> {
public:
    /// Also reports the index to the server's hook while logged in, when asked to.
    bool push_data(int in_index, bool in_need_save, bool in_need_server);
    /// A test build has seen them all.
    bool is_exist(int in_index) const override;
    using id_record::reset;
    using id_record::load;
    using id_record::save;
    using id_record::item_vec;

private:
    void save_record() override;
};

} // namespace packbound::logic::story
