#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages {

/// The gate behind a boss: a slab whose eyes glow red while the boss lives, and which slides up once it is beaten.
class boss_gate : public engine::sprite {
public:
    /// The slab with its two pairs of eyes.
    class door : public engine::sprite {
    public:
        /// The closed place.
        static constexpr double POS_Y = 0;
        /// Seconds to open or to close.
        static constexpr double MOVE_DURATION = 1.5;

        explicit door(const engine::texture_atlas* in_atlas);
        /// Closed and red-eyed.
        void reset();
        bool set_eye_red();
        bool set_eye_blue();
        /// Slides up by its own height.
        bool open();
        bool close();

    protected:
        void on_dispose() override;

    private:
        engine::ref<engine::image> img_door_;
        engine::ref<engine::image> img_eye_red_;
        engine::ref<engine::image> img_eye_blue_;
    };

    explicit boss_gate(const engine::texture_atlas* in_atlas);

    /// Closed, red-eyed and unlit, at that height.
    void reset(double in_pos_y);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// False, and nothing changes, when the light already is as asked.
    bool set_visible_light(bool in_is_visible);
    class door* door() const;

protected:
    void on_dispose() override;

private:
    engine::ref<engine::image> img_light_;
    engine::ref<class door> door_;
};

} // namespace packbound::stages
