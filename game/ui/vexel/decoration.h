#pragma once

#include <string>

#include "engine/vexel/sprite.h"
#include "game/ui/util/kinemo/body_abstract.h"

namespace packbound {

/// A sprite that shows one skeleton file. Make a plain one with deco_util::init_deco; a subclass calls `init`.
class decoration : public engine::sprite {
public:
    static constexpr engine::event<decoration*> EVENT_LOADED{"event_loaded"};
    static constexpr engine::event<decoration*, const std::string&> EVENT_ANI_COMPLETE{"event_ani_complete"};

    /// `in_filename` is such as "kinemo/game_ui/select_arrow", `in_armature_name` its base name ("select_arrow").
    /// Touchable only with touch animation; the picture goes on the bone once it is loaded (neither when empty).
    decoration(std::string in_filename, std::string in_armature_name, bool in_is_enable_touch_ani,
               std::string in_init_bone_name, std::string in_init_texture_name, bool in_play_after_init);

    /// Starts loading. Data that is cached arrives inside this call.
    void init() override;

    /// Records a placement and applies it; `reset_rect` applies it again and answers true.
    void set_rect_info(double in_x, double in_y, double in_scale_x, double in_scale_y);
    bool reset_rect();

    /// Before loading this reserves the animation and answers false.
    bool start_ani(std::string_view in_name, bool in_force = false);

protected:
    // Made, it waits for `init` (from `init_deco`, a subclass or its owner) to start loading.
    void made() override {}
    void on_dispose() override;
    virtual void onLoadedAramture(engine::kinemo::armature* in_clip);
    virtual void init_contents() {}

public:
    virtual void show(std::string_view in_name = {}, bool in_force = false);
    virtual void hide();

protected:
    virtual void onCompleteAni(const std::string& in_name);

public:
    /// `show` or `hide`; `sprite::set_visible` switches the flag alone and leaves the animation running.
    bool set_visible(bool in_visible) {
        in_visible ? show() : hide();
        return true;
    }
    // All three answer false before loading.
    bool set_texture(std::string_view in_bone_name, std::string_view in_texture_name);
    bool set_fps(double in_fps);
    /// Advances it besides the shared clock.
    bool advanceTime(double in_seconds);
    /// Empties it but leaves it in its parent. Disposing clears it too.
    virtual bool clear(bool in_remove_from_cache = true);

    packbound::armature_set* armature_set() const { return armature_set_; }
    std::string_view ani_name() const { return body_ ? body_->ani_name() : std::string_view(); }

private:
    /// The file's whole address.
    std::string filename_;
    std::string armature_name_;

protected:
    engine::ref<packbound::armature_set> armature_set_;
    engine::ref<body_abstract> body_;

private:
    bool is_enable_touch_ani_;
    std::string init_bone_name_;
    std::string init_texture_name_;
    bool play_after_init_;
    std::string reserved_ani_;
    double origin_x_ = 0;
    double origin_y_ = 0;
    double origin_scale_x_ = 1;
    double origin_scale_y_ = 1;
    /// The touch listener is registered.
    bool is_touch_event_ = false;
};

} // namespace packbound
