#pragma once

#include "game/logic/util/timeout_obj.h"
#include "game/ui/screen.h"

namespace packbound::contents::blacksmith_reinforcement {

/// One piece of the scene: its picture at its own size, which slides to where the two meet and turns white on the way.
class equipment_ani : public engine::sprite {
public:
    /// The picture has been set.
    static constexpr engine::event<> EVENT_PIC_LOAD_COMPLETE{"event_pic_load_complete"};
    /// The slide has ended.
    static constexpr engine::event<> EVENT_ANI_COMPLETE{"event_ani_complete"};

    /// Asks for the picture of a table row; false when the tables lack the row or its base.
    bool set_info(int in_equipment_index);
    /// Slides to the place, turning white; always true.
    bool play_ani(double in_x, double in_y);
    /// Stops where it is, in its own colours; always true.
    bool reset();
    double bright() const { return bright_; }
    void bright(double in_bright);

private:
    void init() override;
    /// Stops the slide and lets go of its filter and the picture.
    void on_dispose() override;

    engine::ref<user_pic> pic_;
    double bright_ = 0;
};

/// The scene that covers the screen while an attempt is told: the two pieces slide together and turn white, the
/// screen flashes, and the outcome goes back to the screen.
class reinforcement_ani : public engine::sprite {
public:
    /// The outcome, at the end of the flash.
    static constexpr engine::event<bool> EVENT_SHOW_RESULT{"event_show_result"};
    /// Where the main and the material piece start and where the two meet, their top-left corners in the screen's
    /// frame; the slots and the result page stand on the same places.
    static constexpr double MAIN_POS_X = 58;
    static constexpr double MAIN_POS_Y = 398;
    static constexpr double SUB_POS_X = 271;
    static constexpr double SUB_POS_Y = 398;
    static constexpr double DEST_POS_X = 153;
    static constexpr double DEST_POS_Y = 398;

    /// Starts a run with the pieces' table rows; a piece without a picture skips the scene and tells the outcome at
    /// once. Always true.
    bool set_info(int in_main_index, int in_sub_index, bool in_is_succ);
    /// Shows the overlay, unless the last run skipped the scene.
    void show();
    void hide(bool in_is_animated);
    /// Black again, no picture in; always true.
    bool reset();
    double bright() const { return bright_; }
    void bright(double in_bright);

private:
    void init() override;
    void on_dispose() override;
    void on_pic_load_complete(bool& out_has_arrived);
    void check_start();
    void on_ani_complete(bool& out_has_ended);
    void flash();
    void finish();
    void skip();
    void release_circle();

    engine::ref<engine::image> img_bg_;
    engine::ref<equipment_ani> main_;
    engine::ref<equipment_ani> sub_;
    double bright_ = 0;
    bool is_succ_ = false;
    bool is_waiting_ = false;
    bool is_requesting_ = false;
    bool is_skipped_ = false;
    bool has_main_arrived_ = false;
    bool has_sub_arrived_ = false;
    bool has_main_ended_ = false;
    bool has_sub_ended_ = false;
    bool holds_circle_ = false;
    timeout_obj wait_;
};

} // namespace packbound::contents::blacksmith_reinforcement
