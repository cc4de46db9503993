#pragma once

#include "engine/vexel/image.h"

namespace engine {

// Horizontal gauges keep the left part of their picture, vertical ones the bottom part.
enum class gauge_axis { horizontal, vertical };

// A picture cut to a share of its length. Its size stays that of the whole picture. It starts full.
class gauge : public image {
public:
    explicit gauge(texture* in_texture, gauge_axis in_axis = gauge_axis::horizontal)
        : image(in_texture), axis_(in_axis) {
        set_plain_picture(false);
    }

    // The share shown, kept within 0 to 1; not a number counts as 0.
    double ratio() const { return ratio_; }
    void set_ratio(double in_ratio) { ratio_ = in_ratio > 0 ? std::min(in_ratio, 1.0) : 0; }

protected:
    void draw(batcher& in_batcher, const draw_state& in_state) override;

private:
    gauge_axis axis_;
    double ratio_ = 1;
};

} // namespace engine
