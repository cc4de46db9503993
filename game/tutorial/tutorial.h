#pragma once

#include "engine/vexel/container.h"
#include "game/tutorial/tutorial_script.h"
#include "game/tutorial/type/type_abstract.h"

#include <optional>

namespace engine {
class texture_atlas;
}

#include "game/ui/vexel/decoration.h"

namespace packbound::tutorial {

class msg;
class vexel_mask;

/// The ring that circles the control a step points at.
class guide_circle : public decoration {
public:
    guide_circle() : decoration("kinemo/inventory/inventory_select") {}
};

/// The arrow above the control a step points at.
class guide_arrow : public decoration {
public:
    guide_arrow() : decoration("kinemo/game_ui/select_arrow") {}
};

/// The overlay of a running tutorial: the guide's words, and the arrow and circle over a control.
/// It carries out the steps of its script, beginning when its pictures have loaded.
class tutorial : public engine::sprite {
public:
    /// Where the guide's words stand on the screen, the box's picture included.
    static constexpr engine::rect MESSAGE_BOX{59, 70, 650, 115};

    tutorial(std::unique_ptr<type_abstract> in_type, vexel_mask* in_mask);

    /// Resets the overlay and has the step class carry out the step.
    void show(int in_step, const std::optional<engine::rect>& in_target);
    /// What a step class does with one of its steps.
    void play_step(const tutorial_step& in_step, int in_number, const std::optional<engine::rect>& in_target);
    /// Lets the step class end, which records the tutorial.
    bool end() { return type_->end(); }
    /// Whether the step class has such a step.
    bool is_playing(int in_step) const { return type_->is_playing(in_step); }
    bool is_complete_load() const { return is_complete_load_; }
    const std::optional<engine::rect>& awaited_touch() const { return awaited_touch_; }

protected:
    void init() override;
    void on_dispose() override;

private:
    void init_contents(engine::texture_atlas* in_atlas);
    void on_guide_loaded();
    void reset();
    void report_progress(int in_step);
    void set_mask(step_mask in_form, const std::optional<engine::rect>& in_target);
    void on_mask_touch();

    std::unique_ptr<type_abstract> type_;
    const tutorial_script& script_;
    engine::ref<vexel_mask> mask_;
    engine::ref<guide_circle> guide_circle_;
    engine::ref<guide_arrow> guide_arrow_;
    engine::ref<msg> msg_;
    std::optional<engine::rect> awaited_touch_;
    int guides_loading_ = 2;
    bool is_complete_load_ = false;
};

} // namespace packbound::tutorial
