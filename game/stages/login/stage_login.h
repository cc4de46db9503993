#pragma once

#include "game/common_lib/stage/stage_abstract.h"
#include "game/common_lib/state/state_machine.h"

#include <optional>
#include <string>

namespace engine {
class image;
class text_field;
class texture_atlas;
} // namespace engine

namespace packbound::stages::login {

class loading_gauge;

/// The title screen. Behind it the login walks through its fourteen states, from the network check to entering the
/// game; the states start their work, and this stage moves on when the event that ends it arrives.
class stage_login : public stage_abstract {
public:
    void show() override;
    void hide() override;

    bool set_data_load_state();

protected:
    void init() override;

private:
    void init_contents(engine::texture_atlas* in_atlas);
    void clear();

    void add_events();
    void add_road_events();
    void remove_events();
    /// Has the event change to `To`, but only while `From` is current, if one is given.
    template <class To, class From = void, class Event>
    void change_on(engine::event_dispatcher& in_source, const Event& in_event);

    void on_enter_frame();
    void on_touch_back_btn();
    void on_debug_text(const std::string& in_msg);

    engine::ref<engine::image> img_bg_;
    engine::ref<loading_gauge> loading_gauge_;
    engine::ref<engine::texture_atlas> atlas_;
    /// Made when the screen is built, anew at each login.
    std::optional<state_machine<stage_login>> machine_;
    engine::ref<engine::text_field> txt_debug_;
    bool did_add_event_ = false;
};

} // namespace packbound::stages::login
