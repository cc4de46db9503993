#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "engine/vexel/text_field.h"
#include "game/tutorial/logic/type/tutorial_script.h"
#include "game/tutorial/logic/type/type_abstract.h"
#include "game/ui/tween/tween_alpha.h"

#include <optional>

namespace engine {
class button;
class texture_atlas;
} // namespace engine

#include "game/ui/vexel/decoration.h"

namespace packbound::tutorial {

class tutorial_manager;
class vexel_mask;

/// The guide and what she says.
class msg : public engine::sprite {
public:
    explicit msg(const engine::texture_atlas* in_atlas);

    /// Sets the words and shows the box.
    void set_info(std::string_view in_text);
    /// Fades in, unless it shows already.
    void show();
    /// At once, without a fade.
    void hide() { set_visible(false); }
    /// The box keeps its words and its visibility from step to step.
    void reset() {}

private:
    engine::ref<engine::image> img_bg_;
    engine::ref<engine::image> img_noel_;
    engine::ref<engine::text_field> txt_;
    engine::ref<tween_alpha> fade_;
};

/// One guide over the control a step points at: a sprite holding one skeleton, hidden until a step shows it.
class guide : public engine::sprite {
    std::string filename_;
    std::string armature_name_;
    engine::ref<decoration> deco_;
    bool is_loaded_ = false;

public:
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

    guide(std::string in_filename, std::string in_armature_name)
        : filename_(std::move(in_filename)), armature_name_(std::move(in_armature_name)) {}

protected:
    /// Starts loading the skeleton a moment later; "event_loaded" follows.
    void init() override;

public:
    /// Shows the skeleton, which plays its first animation, and the guide.
    void show();
    void hide();
    bool is_loaded() const { return is_loaded_; }
};

/// The ring that circles the control a step points at.
class guide_circle : public guide {
public:
    guide_circle() : guide("kinemo/inventory/inventory_select", "inventory_select") {}
};

/// The arrow above the control a step points at.
class guide_arrow : public guide {
public:
    guide_arrow() : guide("kinemo/game_ui/select_arrow", "select_arrow") {}
};

/// Where the guide's words stand on the screen, the box's picture included; a screen under a tutorial keeps clear of
/// it.
inline constexpr engine::rect MESSAGE_BOX{59, 70, 650, 115};

/// The overlay of a running tutorial: the guide's words, and the arrow and circle over a control.
/// It carries out the steps of its script, beginning when its pictures have loaded.
class tutorial : public engine::sprite {
public:
    tutorial();

    /// Builds the step class of a tutorial type with its info; for the type it holds it replaces the info only.
    /// False, building nothing, for a number that is no tutorial.
    bool init_type(int in_type, tutorial_info in_info);
    /// Resets the overlay and has the step class carry out the step; nothing before the overlay has loaded.
    void show(int in_step, const std::optional<engine::rect>& in_target);
    /// Lets the step class end, which records the tutorial.
    bool end() { return type_->end(); }
    void hide() { set_visible(false); }
    /// Whether the step class has such a step.
    bool is_playing(int in_step) const { return type_ && type_->is_playing(in_step); }

    /// Points both guides at a rectangle: the arrow above its top edge, the circle round its centre.
    void show_guide(double in_x, double in_y, double in_width, double in_height);
    void hide_guide();
    void hide_guide_arrow();
    void hide_guide_circle();
    /// The next touch on a covered place advances the tutorial.
    void add_mask_touch_event();
    /// True once the atlas and both guides have arrived; the first of those calls shows the first step.
    bool check_complete_load();

    tutorial_manager& tuto_mgr() const;
    packbound::tutorial::msg* msg() const { return msg_; }
    bool is_complete_load() const { return is_complete_load_; }

protected:
    void init() override;
    void on_dispose() override;

private:
    void reset();

    engine::ref<guide_circle> guide_circle_;
    engine::ref<guide_arrow> guide_arrow_;
    engine::ref<packbound::tutorial::msg> msg_;
    engine::button* skip_ = nullptr;
    engine::ref<engine::texture_atlas> atlas_;
    std::unique_ptr<type_abstract> type_;
    tutorial_manager* const tuto_mgr_;
    bool is_complete_load_ = false;
};

} // namespace packbound::tutorial
