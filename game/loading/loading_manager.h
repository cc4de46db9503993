#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/callback.h"
#include "engine/runtime/singleton.h"

namespace packbound {

class loading_circle;
class loading_curtain;

/// The two signs that the game is busy: the circle, which turns all touch off, and the curtain between stages.
class loading_manager : public engine::object, public engine::singleton<loading_manager> {
public:
    /// Does nothing on the login stage unless forced.
    void show_circle(bool in_is_force = false);
    void hide_circle();

    /// Covers the screen, with a picture in the middle if a path is given, and calls back once it is fully covered.
    void show_curtain(bool in_need_ani, engine::callback<> in_callback, double in_duration, std::uint32_t in_color = 0,
                      const std::string& in_img_path = {});
    /// False unless the curtain is fully shown.
    bool hide_curtain(bool in_need_ani);

    /// All three include the fades.
    bool is_loading() const { return is_show_circle() || is_show_curtain(); }
    bool is_show_circle() const;
    bool is_show_curtain() const;

private:
    engine::ref<loading_circle> loading_circle_;
    engine::ref<loading_curtain> loading_curtain_;
};

} // namespace packbound
