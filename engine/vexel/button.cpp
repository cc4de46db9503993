#include "engine/vexel/button.h"

#include <vector>

namespace engine {

void button_base::init() {
    mContents = add_child(make<sprite>());
    set_touch_group(true);
    add_event_listener(TOUCH, this, &button_base::on_touch);
}

void button_base::set_state(button_state in_state) {
    if (disposed()) {
        return;
    }
    mState = in_state;
    // The contents start from rest, then take the state's picture and look.
    mContents->set_position(0, 0);
    mContents->set_scale(1);
    mContents->set_alpha(1);
    show_picture(mState);

    double scale = 1;
    double opacity = 1;
    if (mState == button_state::down) {
        scale = mScaleWhenDown;
        opacity = mAlphaWhenDown;
    } else if (mState == button_state::over) {
        scale = mScaleWhenOver;
    } else if (mState == button_state::disabled) {
        opacity = mAlphaWhenDisabled;
    }
    const display_object* picture = mContents->child_at(0);
    const point middle = picture ? picture->bounds().center() : point{};
    mContents->set_alpha(opacity);
    mContents->set_scale(scale);
    mContents->set_position((1 - scale) * middle.x, (1 - scale) * middle.y);
    if (mState != button_state::down) {
        // Every state but down wears no filter.
        set_filter(std::nullopt);
    } else if (!(parent() && parent()->filter())) {
        // Under a filtered parent the button keeps the filter it has.
        set_filter(mFilterWhenDown);
    }
}

void button_base::set_enabled(bool in_enabled) {
    if (mEnabled != in_enabled) {
        mEnabled = in_enabled;
        set_state(mEnabled ? button_state::up : button_state::disabled);
    }
}

node_description button_base::describe() const {
    const display_object* picture = mContents->child_at(0);
    return {node_kind::button, picture ? picture->describe().name : "", ""};
}

void button_base::on_touch(const touch_event& in_touch) {
    if (!mEnabled) {
        return;
    }
    if (!in_touch.is_on(this)) {
        set_state(button_state::up);
    } else if (in_touch.phase == touch_phase::hover) {
        set_state(button_state::over);
    } else if (in_touch.phase == touch_phase::began) {
        // A second finger on a pressed button keeps the bounds of the first press.
        if (mState == button_state::down) {
            return;
        }
        mTriggerBounds = global_bounds().grown(MAX_DRAG_DIST);
        set_state(button_state::down);
    } else if (in_touch.phase == touch_phase::moved) {
        // Only a crossing of the bounds changes the state; a move on the same side leaves it be.
        const bool inside = mTriggerBounds.contains(in_touch.position);
        if (mState == button_state::down && !inside) {
            set_state(button_state::up);
        } else if (mState == button_state::up && inside) {
            set_state(button_state::down);
        }
    } else if (in_touch.phase == touch_phase::ended && mState == button_state::down) {
        set_state(button_state::up);
        if (!in_touch.cancelled) {
            trigger();
        }
    }
}

void button_base::trigger() {
    std::vector<display_object*> path;
    for (display_object* node = this; node; node = node->parent()) {
        path.push_back(node);
    }
    for (display_object* node : path) {
        node->dispatch_event(TRIGGERED);
    }
}

button::button(texture* in_up, texture* in_down, texture* in_over, texture* in_disabled)
    : textures_{in_up, in_down, in_over, in_disabled} {
    if (in_down) {
        mScaleWhenDown = 1;
    }
    if (in_disabled) {
        mAlphaWhenDisabled = 1;
    }
}

void button::init() {
    button_base::init();
    picture_ = contents()->add_child(make<image>(nullptr));
    set_state(button_state::up);
}

void button::on_dispose() {
    textures_ = {};
    button_base::on_dispose();
}

texture* button::get_texture(button_state in_state) const { return textures_[static_cast<int>(in_state)].get(); }

void button::set_texture(texture* in_texture, button_state in_state) {
    textures_[static_cast<int>(in_state)] = in_texture;
    show_picture(state());
}

void button::show_picture(button_state in_state) {
    texture* own = get_texture(in_state);
    picture_->set_texture(own ? own : get_texture(button_state::up));
}

} // namespace engine
