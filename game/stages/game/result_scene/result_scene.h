#pragma once

#include "game/logic/util/timeout_obj.h"
#include "game/stages/game/bg/picture_stack.h"

namespace packbound {
class decoration;
}

namespace packbound::stages {

/// The chest at the end of a stage. It opens at a touch, or by itself three seconds after it was shown.
class reward_box : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_OPEN{"event_open"};
    static constexpr double WIDTH = 120;
    static constexpr double HEIGHT = 98;

    void show();
    void hide();

private:
    void init() override;
    void open();

    engine::ref<decoration> deco_box_;
    engine::ref<decoration> deco_arrow_;
    timeout_obj timeout_obj_;
};

/// The clearing into which the field scrolls after its last wave.
class result_scene : public picture_stack {
public:
    result_scene(bool in_is_blood, bool in_has_reward_box);

    void show(double in_y);
    void hide() { set_visible(false); }
    /// Puts the strip at that height, seen or not.
    bool reset(double in_y);
    /// Shows or hides the chest; false when the strip has none.
    bool set_visible_reward_box(bool in_visible);
    /// Null when it was made without one.
    stages::reward_box* reward_box() const { return reward_box_; }

private:
    void init() override;
    void arrange(const std::vector<engine::image*>& in_pictures) override;

    std::string folder_;
    engine::ref<stages::reward_box> reward_box_;
};

} // namespace packbound::stages
