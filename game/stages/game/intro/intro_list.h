#pragma once

#include "engine/runtime/timer.h"
#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/enums.h"
#include "game/ui/util/vexel/util.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::stages {
class stage_field;
}

namespace packbound::stages::game::intro {

class intro_list;

/// One band of scenery past which the team walks into a stage.
class intro_abstract : public engine::sprite {
public:
    intro_abstract(int in_world_level, intro_list* in_owner) : world_level_(in_world_level), owner_(in_owner) {}

protected:
    /// Builds the band once it stands on the display list; the base band has nothing to build.
    void init() override {}

public:
    /// Adds a skeleton decoration that does not answer touches; false when none was made.
    bool make_deco(std::string in_filename, std::string in_armature_name, double in_x, double in_y,
                   std::string in_bone_name = {}, std::string in_texture_name = {}, double in_scale_x = 1);
    void show();
    void hide();
    /// Moves the band down until its top has passed the foot of the screen.
    bool move(double in_dy);
    bool is_stop() const;
    bool reset(double in_y);
    virtual double total_y() const { return 0; }
    int world_level() const { return world_level_; }

protected:
    /// Its `init` waits until it stands on the display list.
    void made() override;
    void on_dispose() override;

private:
    int world_level_;

protected:
    engine::weak<intro_list> owner_;
    std::vector<engine::ref<engine::image>> img_vec_;
    std::vector<engine::ref<decoration>> deco_vec_;
};

/// The first world's band: three gravestones.
class intro_world1 : public intro_abstract {
public:
    using intro_abstract::intro_abstract;
    double total_y() const override { return TOTAL_Y; }

protected:
    /// Builds its images and reports to its holder.
    void init() override;

private:
    static constexpr double TOTAL_Y = 600;
};

/// Holds the band of the current world and tells the field once it is ready.
class intro_list : public engine::sprite {
public:
    /// The field, which hears when a band is ready.
    explicit intro_list(stage_field* in_owner) : owner_(in_owner) {}

    /// False for no world and while a band is being made; without a band, starts making one and answers false; with
    /// one, hides it and answers true.
    bool set_type(int in_world_level);
    /// The band has built itself: the field hears of it a moment later.
    bool complete_load();
    bool move(double in_dy);
    bool is_stop() const { return current_intro_ && current_intro_->is_stop(); }
    bool reset(double in_y);
    void show();
    void hide() { set_visible(false); }
    bool clear_intro();
    double total_y() const { return current_intro_ ? current_intro_->total_y() : 0; }

protected:
    void on_dispose() override;

private:
    engine::ref<intro_abstract> current_intro_;
    engine::weak<stage_field> owner_;
    bool is_loading_ = false;
};

} // namespace packbound::stages::game::intro
