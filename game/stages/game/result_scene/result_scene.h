#pragma once

#include "game/logic/util/timeout_obj.h"
#include "game/stages/game/bg/picture_stack.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::stages {

/// The chest's skeleton: at rest while shown, and gone once it has sprung open.
class deco_reward_box : public decoration {
public:
    static constexpr const char* ANI_NAME_NORMAL = "normal";
    static constexpr const char* ANI_NAME_TOUCH = "touch";

    deco_reward_box() : decoration("kinemo/reward/reward_box", "reward_box", false, "", "", false) {}

    /// Rests, whatever is asked for, and takes touches.
    void show(std::string_view in_name = {}, bool in_force = false) override;
    void hide() override;
    /// Springs open and takes no more touches; true.
    bool touch();

protected:
    // Starts reading its skeleton as soon as it is made, not on a later turn.
    void made() override { init(); }
    void onCompleteAni(const std::string& in_name) override;
};

/// The chest at the end of a stage. It opens at a touch, or by itself three seconds after it was shown.
class reward_box : public engine::sprite {
    engine::ref<deco_reward_box> deco_box_;
    engine::ref<decoration> deco_arrow_;
    timeout_obj timeout_obj_;

public:
    static constexpr engine::event<> EVENT_OPEN{"event_open"};

    /// Always the chest's own size, whatever its skeletons measure.
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

private:
    static constexpr double WIDTH = 120;
    static constexpr double HEIGHT = 98;

    void init() override;

public:
    void show();
    void hide();

private:
    /// Frees the chest's skeleton, then the arrow with its skeleton data, then the timer.
    void on_dispose() override;
    void open();
};

/// The clearing into which the field scrolls after its last wave: its pictures, then the paths still to come.
class result_scene : public picture_stack_of<picture_fields::pictures_then_paths> {
    engine::ref<stages::reward_box> reward_box_;
    bool is_init_reward_box_;

public:
    /// The blood difficulty's clearing is the bridge's, as the difficulty stands when the strip is made.
    explicit result_scene(bool in_is_init_reward_box);

    void show(double in_y);
    void hide() { set_visible(false); }
    /// Puts the strip at that height, seen or not.
    bool reset(double in_y);
    /// Shows or hides the chest; false when the strip has none.
    bool set_visible_reward_box(bool in_visible);
    /// Null when it was made without one, and until its pictures are in.
    stages::reward_box* reward_box() const { return reward_box_; }

private:
    void init() override;
    void arrange(const std::vector<engine::image*>& in_pictures) override;
    /// A strip with a gap would show bare sky under the chest: it keeps what it has and never reports.
    bool stops_at_missing() const override { return true; }
    bool takes_paths_from_end() const override { return true; }
};

} // namespace packbound::stages
