#pragma once

#include <string>

namespace engine {
class texture;
}

namespace packbound {
class user_pic;
}

namespace packbound::obj {

/// A reward's picture in the "common" atlas; null for the kinds that are shown by a picture of their own.
engine::texture* get_reward_icon_texture(int in_type, int in_index);
/// The few of them that a battle's gain effect shows, whatever the index.
engine::texture* get_reward_icon_texture_ingame(int in_type);

/// The address of a pet's, a skill's, a piece's or an item's picture; empty for other kinds and for a missing row.
std::string get_reward_pic_path(int in_type, int in_index, bool in_is_small_pic = false);
/// Shows a reward of any kind in a picture widget; false, leaving it as it was, for one that has no picture.
bool set_reward_pic(user_pic* in_pic, int in_type, int in_index, bool in_is_small_pic = false);

} // namespace packbound::obj
