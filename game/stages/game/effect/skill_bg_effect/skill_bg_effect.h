#pragma once

#include <string>
#include <vector>

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "game/logic/game/game_event_data.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::stages {

class skill_bg_effect;

/// One magic circle or volley on the ground: its skeleton plays its first animation once, then the layer lets it go.
class skill_bg_effect_data : public engine::sprite {
public:
    skill_bg_effect_data(std::string in_filename, std::string in_armature_name, skill_bg_effect* in_owner);

protected:
    void on_dispose() override;

private:
    void on_loaded(decoration* in_deco);
    void on_ani_complete(decoration* in_deco, const std::string& in_name);

    decoration* deco_ = nullptr;
    engine::weak<skill_bg_effect> owner_;
};

/// A flash of colour over the whole field: the plain white picture, tinted, fading in, held and fading out.
class img_alpha_ani : public engine::sprite {
public:
    /// Starts again from transparent when a flash is running.
    bool show(std::uint32_t in_color, double in_appear_duration, double in_idle_duration, double in_disappear_duration);
    bool hide();

protected:
    void init() override;
    void on_dispose() override;

private:
    engine::ref<engine::image> img_;
    double idle_duration_ = 0;
    double disappear_duration_ = 0;
};

/// What skills draw on the ground, beneath the fighters: magic circles, and a flash of colour over the whole field.
/// A mode keeps one in its bottom decoration layer.
class skill_bg_effect : public engine::sprite {
public:
    /// Adds the skeleton with its top left at the request's position, above every effect made before it.
    bool make(const std::string& in_filename, const std::string& in_armature_name, const position& in_position);
    bool alpha_ani(std::uint32_t in_color, double in_appear_duration, double in_idle_duration,
                   double in_disappear_duration);
    /// Lets go of a live effect; false for one that this layer does not hold.
    bool remove_item(skill_bg_effect_data* in_item);

protected:
    void init() override;
    void on_dispose() override;

private:
    engine::ref<img_alpha_ani> img_alpha_ani_;
    std::vector<engine::ref<skill_bg_effect_data>> item_vec_;
};

} // namespace packbound::stages
