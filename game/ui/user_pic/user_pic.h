#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/vexel/image.h"
#include "engine/vexel/sprite.h"

namespace packbound {

/// Shows one picture that it loads by its address, at a fixed size. It starts untouchable, and whatever is added to
/// it draws above the picture.
class user_pic : public engine::sprite {
public:
    /// Both are sent for every new picture, the first with its shown width and height.
    static constexpr engine::event<double, double> EVENT_REFRESH_SIZE{"event_refresh_size"};
    static constexpr engine::event<> EVENT_LOAD_COMPLETE{"event_load_complete"};

    user_pic();

    /// Loads a picture (img_path) through the queue under a category, or directly. One that is in memory shows
    /// at once. A picture that fails to load changes nothing and is not told.
    bool set_pic_using_url(const std::string& in_category, const std::string& in_url, bool in_is_direct = false);
    /// Rows of red, green, blue and alpha bytes; false when they make no picture.
    bool set_pic_using_bitmap(int in_width, int in_height, std::span<const std::uint8_t> in_rgba);
    bool set_pic_using_texture(engine::texture* in_texture);
    /// Hides the picture until the next one, takes the grey off and cancels the load; true.
    bool reset();

    bool reset_filter();
    /// False when there is no picture yet; the first one will be grey.
    bool set_gray_filter();

    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    /// The size to which the next picture is stretched, whatever its proportions; -1 keeps the picture's own.
    double pic_width() const { return pic_width_; }
    double pic_height() const { return pic_height_; }
    void pic_width(double in_width) { pic_width_ = in_width; }
    void pic_height(double in_height) { pic_height_ = in_height; }
    /// The picture takes touches only when its sprite does.
    void set_touchable(bool in_touchable) override;
    /// Accepted for the callers that ask; the flag stays false and the picture never bounces.
    void need_click_ani(bool /*in_need*/) {}

protected:
    void on_dispose() override;

private:
    void onLoadedPic(const std::string& in_url, engine::texture* in_texture);
    void cancel_load();
    void refresh_size(engine::texture* in_texture);

    /// Made with the first picture and kept for the later ones.
    engine::ref<engine::image> img_pic_;
    /// -1 keeps the texture's own width or height.
    double pic_width_ = -1;
    double pic_height_ = -1;
    engine::color_filter gray_filter_;
    bool is_using_filter_ = false;
    bool need_click_ani_ = false;
    /// The address of the last load asked for; it stays after the picture has come.
    std::string pic_url_;
};

namespace kit {
/// A `user_pic` that fills the box, loading the address if one is given.
user_pic* add_pic(engine::container* in_parent, const engine::rect& in_box, const std::string& in_url = {});
} // namespace kit

} // namespace packbound
