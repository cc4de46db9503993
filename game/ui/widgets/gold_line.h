#pragma once

#include "engine/vexel/movie_clip.h"
#include "game/ui/screen.h"
#include "game/ui/tween/tween_number.h"

namespace packbound {

/// A spinning coin and an amount that counts up, as "x120". The coin's frames ("coin00"...) come from the atlas
/// given, which the screen that shows the line has loaded.
class gold_line : public engine::sprite {
public:
    gold_line(const engine::texture_atlas* in_coin_atlas, double in_count_seconds, double in_text_width)
        : coin_atlas_(in_coin_atlas), count_seconds_(in_count_seconds), text_width_(in_text_width) {}

    void count_to(int in_gold) { count_->set_value(in_gold); }
    /// Shows 0 at once.
    void reset();
    void set_spinning(bool in_is_spinning);

protected:
    void init() override;
    void on_dispose() override;

private:
    void write(double in_gold);

    const engine::texture_atlas* coin_atlas_;
    double count_seconds_;
    double text_width_;
    /// Null without an atlas.
    engine::ref<engine::movie_clip> coin_;
    engine::ref<engine::text_field> txt_gold_;
    engine::ref<tween_number> count_;
};

} // namespace packbound
