#pragma once

#include <array>

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"

namespace engine {

enum class button_state { up, down, over, disabled };

// Sent by a button that was pressed and released; it bubbles up through the button's ancestors.
inline constexpr event<> TRIGGERED{"triggered"};

// The states, looks and trigger rule of a button, whatever its pictures are made of.
class button_base : public container {
public:
    // How far outside the button, in stage units, a press may end and still count.
    static constexpr double MAX_DRAG_DIST = 50;

    // The current state; touches move it between up, over and down.
    button_state state() const { return mState; }
    void set_state(button_state in_state);
    // A disabled button ignores touches, though it still stops them.
    bool enabled() const { return mEnabled; }
    void set_enabled(bool in_enabled);

    // The looks of the states; they take effect at the next change of state.
    double mScaleWhenDown = 0.9;
    double mScaleWhenOver = 1;
    double mAlphaWhenDown = 1;
    double mAlphaWhenDisabled = 0.5;
    bool mUseHandCursor = true;
    std::optional<color_filter> mFilterWhenDown;

    // Holds the picture at index 0; whatever else is put in shrinks and fades with it.
    sprite* contents() const { return mContents.get(); }

    bool shows_hand_cursor() const override { return mUseHandCursor && mEnabled; }
    node_description describe() const override;

protected:
    // An override calls this first, then makes its pictures and enters the state up.
    void init() override;
    // Puts that state's picture into the contents, at index 0.
    virtual void show_picture(button_state in_state) = 0;

private:
    void on_touch(const touch_event& in_touch);
    void trigger();

    ref<sprite> mContents;
    bool mEnabled = true;
    button_state mState = button_state::up;
    rect mTriggerBounds;
};

// A button with a texture for each state; one that is missing is stood in for by the up texture.
class button : public button_base {
public:
    explicit button(texture* in_up, texture* in_down = nullptr, texture* in_over = nullptr,
                    texture* in_disabled = nullptr);

    // The texture of a state, or null.
    texture* get_texture(button_state in_state = button_state::up) const;
    void set_texture(texture* in_texture, button_state in_state = button_state::up);
    // The picture's tint, 0xRRGGBB.
    void set_color(std::uint32_t in_color) { picture_->set_color(in_color); }

protected:
    void init() override;
    void on_dispose() override;
    void show_picture(button_state in_state) override;

private:
    std::array<ref<texture>, 4> textures_;
    ref<image> picture_;
};

} // namespace engine
