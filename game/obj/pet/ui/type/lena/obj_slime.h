#pragma once

#include <optional>

#include "engine/vexel/sprite.h"

namespace packbound {
class decoration;
}

namespace packbound::obj {

/// The slime that a lena carries until she throws it. She places it on her back or in front of her.
class obj_slime : public engine::sprite {
public:
    obj_slime();
    ~obj_slime() override;

    void show_back();
    void show_front();
    void show() { set_visible(true); }
    void hide();

protected:
    /// Clears both views.
    void on_dispose() override;

public:
    // Where each view stands, summed over its parents up to the root; none without the view.
    std::optional<engine::point> back_root_pos() const;
    std::optional<engine::point> front_root_pos() const;

protected:
    void init() override;

private:
    engine::ref<decoration> deco_back_;
    engine::ref<decoration> deco_front_;
};

} // namespace packbound::obj
