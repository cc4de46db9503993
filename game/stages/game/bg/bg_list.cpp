#include "game/stages/game/bg/bg_list.h"

#include "engine/tween/tween.h"
#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/logic/stage_data/stage_data_enum.h"
#include "game/stages/game/bg/scrolling_strip.h"
#include "game/stages/game/deco/side_pieces.h"
#include "game/ui/util/vexel/util.h"

#include <cmath>
#include <optional>

namespace packbound::stages {
namespace {

constexpr int REGION_COUNT = 10;
constexpr double SIDE_SHADOW_ALPHA = 0.4;
constexpr double SIDE_SHADOW_YS[] = {0, -1024, -2048};
constexpr double LIGHT_FADE_SECONDS = 0.6;
constexpr double RIVER_VEL = 50;
constexpr int NO_STAGE = -1;
constexpr int MAX_STAGE_IN_FLOOR = logic::stage_data::stage_data_enum::MAX_STAGE_IN_FLOOR;

void place_at_start(scrolling_strip& io_strip, double in_intro_pos_y) {
    if (in_intro_pos_y == 0)
        io_strip.reset_pos();
    else
        io_strip.set_y(enums::HEIGHT() - in_intro_pos_y);
}

// A region's ground, darkened along both edges.
class region_strip : public scrolling_strip {
public:
    using scrolling_strip::scrolling_strip;

private:
    void arrange(const std::vector<engine::image*>& in_pictures) override {
        scrolling_strip::arrange(in_pictures);
        for (const bool is_left : {false, true})
            for (const double top : SIDE_SHADOW_YS)
                if (engine::image* const shadow =
                        add_side_shadow(this, "deco/shadow/type1", is_left, SIDE_SHADOW_ALPHA))
                    shadow->set_y(top);
    }
};

class field_bg_list : public bg_list_abstract {
    void init() override {
        bg_list_abstract::init();
        ground_ = add_child(engine::make<region_strip>(true).get());
        ground_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, [this] {
            ground_->reset_pos();
            loading_manager::getInstance().hide_circle();
            complete_load();
        });
        light_ = ui_util::init_sprite(this);
        if (engine::image* const picture = ui_util::init_img(light_, ingame_atlas(), "light/light_end")) {
            picture->set_scale(SOFT_FRAME_SCALE);
            picture->set_x((enums::WIDTH - picture->width()) / 2);
        }
    }

    bool set_bg(int in_stage_level) override {
        if (in_stage_level == NO_STAGE) return false;
        // Rounded down, so that stage 0 and below are a region of their own, which shows the first picture.
        const int floor = static_cast<int>(std::floor((in_stage_level - 1.0) / MAX_STAGE_IN_FLOOR));
        if (std::exchange(floor_, floor) == floor) return ground_->is_loaded();
        loading_manager::getInstance().show_circle();
        ground_->set_picture("full_img/game/" + std::to_string(floor >= 0 && floor < REGION_COUNT ? floor + 1 : 1) +
                             ".jpg");
        return false;
    }

    bool reset(double in_intro_pos_y) override {
        if (!floor_) return false;
        set_y(0);
        place_at_start(*ground_, in_intro_pos_y);
        set_visible_light(true);
        return true;
    }

    bool move(double in_step) override {
        if (!floor_) return false;
        ground_->move(in_step);
        return true;
    }

    bool set_visible_light(bool in_is_visible) override {
        if (!light_) return false;
        if (in_is_visible ? light_->visible() && light_->alpha() == 1 : !light_->visible()) return true;
        light_->set_visible(true);
        engine::kill_tweens_of(light_);
        engine::sprite* const light = light_.get();
        if (in_is_visible)
            engine::tween_to(light, LIGHT_FADE_SECONDS).alpha(1);
        else
            engine::tween_to(light, LIGHT_FADE_SECONDS).alpha(0).on_complete({light, [light] {
                                                                                  light->set_visible(false);
                                                                              }});
        return true;
    }

    engine::ref<scrolling_strip> ground_;
    engine::ref<engine::sprite> light_;
    std::optional<int> floor_;
};

class blood_bg_list : public bg_list_abstract {
    void init() override {
        bg_list_abstract::init();
        river_ = add_strip("full_img/game/blood/bg_btm.jpg");
        bridge_ = add_strip("full_img/infinite_bridge/bg.png");
    }

    scrolling_strip* add_strip(const std::string& in_path) {
        scrolling_strip* const strip = add_child(engine::make<scrolling_strip>().get());
        strip->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, [this] {
            if (is_loaded()) complete_load();
        });
        strip->set_picture(in_path);
        return strip;
    }

    bool is_loaded() const { return river_->is_loaded() && bridge_->is_loaded(); }
    bool set_bg(int) override { return is_loaded(); }
    bool reset(double in_intro_pos_y) override {
        set_y(0);
        place_at_start(*bridge_, in_intro_pos_y);
        place_at_start(*river_, in_intro_pos_y);
        return true;
    }
    bool move(double in_step) override {
        bridge_->move(in_step);
        return true;
    }
    bool move_btm(double in_seconds) override {
        river_->move(RIVER_VEL * in_seconds);
        return true;
    }

    engine::ref<scrolling_strip> river_;
    engine::ref<scrolling_strip> bridge_;
};

} // namespace

engine::ref<bg_list_abstract> make_bg_list(bool in_is_blood) {
    if (in_is_blood) return engine::make<blood_bg_list>();
    return engine::make<field_bg_list>();
}

} // namespace packbound::stages
