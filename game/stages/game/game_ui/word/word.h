#pragma once

#include "game/stages/game/game_ui/ui_sprite.h"

#include <string>

namespace engine {
class image;
class text_field;
class texture_atlas;
} // namespace engine
namespace packbound {
class decoration;
}

namespace packbound::stages::game::game_ui::word {

/// Centres a word on the screen, lifted by that much, by the size it reports.
void center_on_screen(engine::display_object* in_word, double in_lift);
/// Gives a word its one picture, that frame of a mode's own atlas, and centres it, lifted by that much; without the
/// frame it stays empty where it is.
engine::image* add_centred_picture(engine::container* in_word, const engine::texture_atlas* in_atlas,
                                   const std::string& in_frame, double in_lift);

/// Follows a wave.
class result_win : public ui_sprite {
public:
    /// Only `show` brings it up.
    void set_visible(bool in_is_visible) override;
    /// Off, it stays after its fade in until it is hidden.
    void is_auto_hide(bool in_is_auto_hide) { is_auto_hide_ = in_is_auto_hide; }
    bool is_fleeting() const override { return is_auto_hide_; }

protected:
    void init() override;
    void onCompleteShowTween() override;
    void on_dispose() override;

private:
    bool is_auto_hide_ = true;
};

/// Follows the last wave.
class result_clear : public ui_sprite {
public:
    /// Only `show` brings it up.
    void set_visible(bool in_is_visible) override;

protected:
    void init() override;
    void onCompleteShowTween() override;
};

/// Names the floor as a run begins.
class game_start : public ui_sprite {
public:
    /// Only `show` brings it up.
    void set_visible(bool in_is_visible) override;
    bool show(double in_duration) override;
    double width() const override { return SIZE.x; }
    double height() const override { return SIZE.y; }

protected:
    void init() override;
    void onCompleteShowTween() override;

private:
    /// The word's own size, by which it is placed, whatever its text box measures.
    static constexpr engine::point SIZE{244, 77};

    engine::ref<engine::text_field> txt_stage_;
};

/// The banner that sweeps across the screen once before a boss.
class boss_stage : public engine::sprite {
public:
    /// As every word, it comes up only through `show`; hiding it stops its sweep.
    void set_visible(bool in_is_visible);
    void show();
    void hide();

protected:
    void init() override;
    void on_dispose() override;

private:
    engine::ref<decoration> deco_;
};

} // namespace packbound::stages::game::game_ui::word

namespace packbound::stages::game_ui {
using game::game_ui::word::add_centred_picture;
using game::game_ui::word::center_on_screen;
} // namespace packbound::stages::game_ui
