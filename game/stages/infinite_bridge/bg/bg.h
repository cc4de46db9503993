#pragma once

#include "game/stages/game/bg/scenery_layer.h"

#include <string>
#include <vector>

namespace engine {
class image;
class texture;
} // namespace engine

namespace packbound::stages::infinite_bridge {

namespace bg {

/// An endless picture: three copies of one texture stacked upward, the first two overlapping by 3 units, that move
/// down by `Step` units for each unit of `move` and wrap by one picture's height.
template <int Step> class strip : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

    /// The copies from the loaded picture, laid out, then "event_loaded"; nothing without a picture.
    void on_loaded(const std::string& in_url, engine::texture* in_texture);
    /// Moves down, back up by one picture once at the bottom of the screen. True.
    bool move(double in_amount);
    /// An intro y of 0 puts the first copy's bottom edge on the screen's; another its top edge that far above it.
    bool reset_pos(double in_intro_y);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// The height of one copy, 0 until it has loaded.
    double img_height() const { return img_height_; }

protected:
    /// Asks for the picture below "images/" when it first joins the screen.
    explicit strip(std::string in_path);
    void on_dispose() override;

private:
    std::vector<engine::ref<engine::image>> img_vec_;
    double img_height_ = 0;
};

extern template class strip<1>;
extern template class strip<50>;

/// The bridge itself, scrolled by the distance the party walks.
class bg : public strip<1> {
public:
    bg() : strip("full_img/infinite_bridge/bg.png") {}
};

/// The sky beneath the bridge, drifting down 50 units a real second on its own, drawn opaque.
class bg_btm : public strip<50> {
public:
    bg_btm() : strip("full_img/infinite_bridge/bg_btm.jpg") {}
};

/// The sky beneath the bridge and the bridge over it.
class bg_list : public stages::scenery_layer {
public:
    /// Itself back at 0, both pictures at that intro place.
    bool reset(double in_intro_y);
    /// Scrolls the bridge.
    bool move(double in_step) { return bg_->move(in_step); }
    /// Lets the sky drift for that many real seconds.
    bool move_btm(double in_seconds);

private:
    /// Builds when it first joins the screen.
    void made() override;
    void init() override;

    engine::ref<bg_btm> bg_btm_;
    engine::ref<bg> bg_;
    bool is_loaded_bg_btm_ = false;
    bool is_loaded_bg_ = false;
};
} // namespace bg
using namespace bg;

} // namespace packbound::stages::infinite_bridge
