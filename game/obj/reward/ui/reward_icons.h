#pragma once

namespace engine {
class texture;
}

namespace packbound::obj {

/// A reward's picture in the "common" atlas; null for the kinds that are shown by a picture of their own.
engine::texture* get_reward_icon_texture(int in_type, int in_index);
/// The few of them that a battle's gain effect shows, whatever the index.
engine::texture* get_reward_icon_texture_ingame(int in_type);

} // namespace packbound::obj
