#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/vexel/button.h"
#include "engine/vexel/image.h"
#include "engine/vexel/sprite.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/util/timeout_obj.h"

namespace packbound {

class user_pic;
class decoration;

/// One thing a showcase shows: it fades in and then out, each over its own time, and says when it has gone.
class show_window_item_abstract : public engine::sprite {
public:
    show_window_item_abstract(double in_width, double in_height);

protected:
    /// Makes the timer; each kind adds its content after this.
    void init() override { timer_.emplace(); }

public:
    /// Starts the fade in; true.
    virtual bool play_ani();
    /// Stops the fades and the pending turn; false once disposed.
    virtual bool stop_ani();
    virtual void show() { set_visible(true); }
    virtual void hide();

protected:
    void on_dispose() override;

private:
    /// The time of its fade in, and of its fade out, drawn once.
    const double duration_;
    /// Made by `init`.
    std::optional<timeout_obj> timer_;

protected:
    const double width_;
    const double height_;

public:
    static constexpr engine::event<> EVENT_ANI_COMPLETE{"event_ani_complete"};
};

/// A picture from an address, of the showcase's size; it shows nothing until the picture is in.
class show_window_img_item : public show_window_item_abstract {
public:
    show_window_img_item(double in_width, double in_height, std::string in_path)
        : show_window_item_abstract(in_width, in_height), path_(std::move(in_path)) {}

protected:
    void init() override;

private:
    std::string path_;
    engine::ref<user_pic> pic_;
};

/// A skeleton animation at the item's origin, unscaled: the showcase's size does not size it.
class show_window_deco_item : public show_window_item_abstract {
public:
    show_window_deco_item(double in_width, double in_height, std::string in_file, std::string in_armature)
        : show_window_item_abstract(in_width, in_height), file_(std::move(in_file)), armature_(std::move(in_armature)) {
    }

protected:
    void init() override;

private:
    std::string file_;
    std::string armature_;
    engine::ref<decoration> deco_;
};

/// A showcase: a square in which the things that an offer can yield fade in and out, one after another, without end.
class show_window : public engine::sprite {
public:
    show_window(double in_width, double in_height) : width_(in_width), height_(in_height) {}

    /// Both true.
    bool add_img_item(const std::string& in_path);
    bool add_deco_item(const std::string& in_file, const std::string& in_armature);

    /// Shows the current item from alpha 0; false without items.
    bool play_ani();
    /// Hides every item; false without items.
    bool stop_ani();
    /// Empties it; true.
    bool reset();
    /// Starts the loop with the item that was current, from alpha 0; true.
    bool show();
    bool hide();

private:
    void on_dispose() override;

    std::vector<engine::ref<show_window_item_abstract>> items_;
    std::size_t current_ = 0;
    const double width_;
    const double height_;
};

/// The four battle items. It waits for `show`.
class item_show_window : public engine::sprite {
public:
    item_show_window(double in_width, double in_height);

    /// The inner showcase's, then its own visibility; false once that is gone.
    bool show();
    bool hide();

private:
    /// The inner showcase goes with it.
    void on_dispose() override;

    engine::ref<show_window> window_;
};

/// The first four pets, in an order of its own. It waits for `show`.
class pet_show_window : public engine::sprite {
public:
    pet_show_window(double in_width, double in_height);

    bool show();
    bool hide();

private:
    /// The inner showcase goes with it.
    void on_dispose() override;

    engine::ref<show_window> window_;
};

/// Three sample pieces of a pick, with its grade marks. A press lists everything that the pick can yield.
class equipment_show_window : public engine::sprite {
public:
    equipment_show_window(double in_width, double in_height, bool in_is_pick_premium);

    /// Starts the loop of an equipment type and a kind of pick (equipment_enum::GRADE_TYPE_*); false once the inner
    /// showcase is gone.
    bool reset(int in_type, int in_grade_type);
    bool show();
    bool hide();

private:
    void on_dispose() override;

    engine::ref<show_window> window_;
    engine::ref<engine::image> img_legend_;
    engine::ref<engine::image> img_lv_51_;
    engine::ref<engine::button> btn_;
    /// The equipment type and the kind of pick; -1 until the first `reset`.
    int type_ = -1;
    int grade_type_ = -1;
    bool is_pick_premium_;
};

} // namespace packbound
