#pragma once

#include <string>

#include "engine/vexel/image.h"
#include "engine/vexel/sprite.h"
#include "game/ui/theme.h"

namespace packbound {

/// The full-screen cover between two stages, with an optional picture in the middle. Touches pass through it.
class loading_curtain : public engine::sprite {
protected:
    /// Builds once it joins the display list.
    void made() override;
    void init() override;

private:
    friend class loading_manager;

    /// The callback replaces one that has not run yet.
    void show(bool in_need_ani, engine::callback<> in_callback, double in_duration, std::uint32_t in_color,
              const std::string& in_img_path);
    bool hide(bool in_need_ani);
    bool is_fully_shown() const;
    void set_picture(const std::string& in_path);
    void on_picture(const std::string& in_path, engine::texture* in_texture);
    void call_back() { callback_.take()(); }
    void finish_hiding();

    engine::ref<engine::image> img_bg_;
    engine::ref<engine::image> img_;
    std::string img_path_;
    engine::callback<> callback_;
};

} // namespace packbound
