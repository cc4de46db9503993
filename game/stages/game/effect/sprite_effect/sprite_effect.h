#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/movie_clip.h"
#include "game/logic/util/position.h"

#include <optional>
#include <string_view>
#include <vector>

// The effects that are cut from the battle's atlases. They run on real time.
namespace packbound::stages {

class sprite_effect;

/// One frame animation that plays once and then asks its owner to take it away.
class sprite_effect_data : public engine::sprite {
public:
    sprite_effect_data(const std::vector<engine::texture*>& in_frames, sprite_effect* in_owner);
    /// False without its clip.
    bool set_fps(int in_fps);
    /// Leaves its owner, or clears itself when nobody holds it.
    bool complete();
    void clear();

protected:
    void init() override;

private:
    engine::ref<engine::movie_clip> mc_;
    bool did_add_event_ = false;
    engine::weak<sprite_effect> owner_;
};

/// Knows the one frame animation there is: the puff in which fighters vanish and appear.
class sprite_effect_factory {
public:
    /// None without an owner, for any other type, and when the atlas lacks the puff's frames.
    engine::ref<sprite_effect_data> make(unsigned in_type, position in_target, sprite_effect* in_owner) const;
};

/// The layer of frame animations, each taken away after its last frame.
class sprite_effect : public engine::sprite {
public:
    /// False when the factory gives nothing, or is gone.
    bool make(unsigned in_type, position in_target);
    /// False for an effect that is not one of its live ones.
    bool remove_item(sprite_effect_data* in_effect);

protected:
    void init() override { set_touchable(false); }
    void on_dispose() override;

private:
    /// Forgotten when the layer goes, so that nothing more is made.
    std::optional<sprite_effect_factory> factory_{std::in_place};
    std::vector<engine::ref<sprite_effect_data>> item_vec_;
};

} // namespace packbound::stages
