#pragma once

#include <array>
#include <vector>

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"

namespace engine {

enum class button_state { up, down, over, disabled };

// Sent by a button that was pressed and released; it bubbles up through the button's ancestors.
inline constexpr event<> TRIGGERED{"triggered"};

// What every button answers, whichever fields hold its looks and its state.
class button_base : public container {
public:
    // How far outside the button, in stage units, a press may end and still count.
    static constexpr double MAX_DRAG_DIST = 50;

    // The current state; touches move it between up, over and down.
    virtual button_state state() const = 0;
    virtual void set_state(button_state in_state) = 0;
    // A disabled button ignores touches, though it still stops them.
    virtual bool enabled() const = 0;
    virtual void set_enabled(bool in_enabled) = 0;
    // Holds the picture at index 0; whatever else is put in shrinks and fades with it.
    virtual sprite* contents() const = 0;
};

// The fields of the display list's own button, in its order.
struct button_fields {
    // The looks of the states; they take effect at the next change of state.
    double mScaleWhenDown = 0.9;
    double mScaleWhenOver = 1;
    double mAlphaWhenDown = 1;
    double mAlphaWhenDisabled = 0.5;
    bool mUseHandCursor = true;
    std::optional<color_filter> mFilterWhenDown;

protected:
    ref<sprite> mContents;
    bool mEnabled = true;
    button_state mState = button_state::up;
    rect mTriggerBounds;
};

// The states, looks and trigger rule of a button, whatever its pictures are made of. `Fields` holds its fields in
// the order of the button's kind: the looks and filter as in `button_fields`, and the contents, the enabled switch,
// the state and the trigger bounds.
template <class Fields> class button_of : public button_base, public Fields {
public:
    button_state state() const final { return this->mState; }
    void set_state(button_state in_state) final;
    bool enabled() const final { return this->mEnabled; }
    void set_enabled(bool in_enabled) final {
        if (this->mEnabled != in_enabled) {
            this->mEnabled = in_enabled;
            set_state(this->mEnabled ? button_state::up : button_state::disabled);
        }
    }
    sprite* contents() const final { return this->mContents.get(); }

    bool shows_hand_cursor() const override { return this->mUseHandCursor && this->mEnabled; }
    node_description describe() const override {
        const display_object* picture = this->mContents->child_at(0);
        return {node_kind::button, picture ? picture->describe().name : "", ""};
    }

protected:
    // An override calls this first, then makes its pictures and enters the state up.
    void init() override {
        this->mContents = add_child(make<sprite>());
        set_touch_group(true);
        add_event_listener(TOUCH, this, &button_of::on_touch);
    }
    // Puts that state's picture into the contents, at index 0.
    virtual void show_picture(button_state in_state) = 0;

private:
    void on_touch(const touch_event& in_touch);
    void trigger() {
        std::vector<display_object*> path;
        for (display_object* node = this; node; node = node->parent()) {
            path.push_back(node);
        }
        for (display_object* node : path) {
            node->dispatch_event(TRIGGERED);
        }
    }
};

template <class Fields> void button_of<Fields>::set_state(button_state in_state) {
    if (disposed()) {
        return;
    }
    this->mState = in_state;
    // The contents start from rest, then take the state's picture and look.
    sprite* const held = this->mContents.get();
    held->set_position(0, 0);
    held->set_scale(1);
    held->set_alpha(1);
    show_picture(this->mState);

    double scale = 1;
    double opacity = 1;
    if (this->mState == button_state::down) {
        scale = this->mScaleWhenDown;
        opacity = this->mAlphaWhenDown;
    } else if (this->mState == button_state::over) {
        scale = this->mScaleWhenOver;
    } else if (this->mState == button_state::disabled) {
        opacity = this->mAlphaWhenDisabled;
    }
    const display_object* picture = held->child_at(0);
    const point middle = picture ? picture->bounds().center() : point{};
    held->set_alpha(opacity);
    held->set_scale(scale);
    held->set_position((1 - scale) * middle.x, (1 - scale) * middle.y);
    if (this->mState != button_state::down) {
        // Every state but down wears no filter.
        set_filter(std::nullopt);
    } else if (!(parent() && parent()->filter())) {
        // Under a filtered parent the button keeps the filter it has.
        set_filter(this->mFilterWhenDown);
    }
}

template <class Fields> void button_of<Fields>::on_touch(const touch_event& in_touch) {
    if (!this->mEnabled) {
        return;
    }
    if (!in_touch.is_on(this)) {
        set_state(button_state::up);
    } else if (in_touch.phase == touch_phase::hover) {
        set_state(button_state::over);
    } else if (in_touch.phase == touch_phase::began) {
        // A second finger on a pressed button keeps the bounds of the first press.
        if (this->mState == button_state::down) {
            return;
        }
        this->mTriggerBounds = global_bounds().grown(MAX_DRAG_DIST);
        set_state(button_state::down);
    } else if (in_touch.phase == touch_phase::moved) {
        // Only a crossing of the bounds changes the state; a move on the same side leaves it be.
        const bool inside = this->mTriggerBounds.contains(in_touch.position);
        if (this->mState == button_state::down && !inside) {
            set_state(button_state::up);
        } else if (this->mState == button_state::up && inside) {
            set_state(button_state::down);
        }
    } else if (in_touch.phase == touch_phase::ended && this->mState == button_state::down) {
        set_state(button_state::up);
        if (!in_touch.cancelled) {
            trigger();
        }
    }
}

// A button with a texture for each state; one that is missing is stood in for by the up texture.
class button : public button_of<button_fields> {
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
