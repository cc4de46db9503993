#pragma once

#include "game/stages/game/game_ui/ui_sprite.h"

#include <string>

namespace engine {
class text_field;
class texture_atlas;
} // namespace engine
namespace packbound {
class decoration;
}

namespace packbound::stages::game::game_ui::word {

/// A short message over the field. Only `show` brings it up, so showing the whole HUD does not bring it back.
class word : public ui_sprite {
public:
    void set_visible(bool in_shown) override;
    /// A word that fades out by itself passes over the field, and over the HUD beneath it, as a toast does.
    bool is_fleeting() const override { return hides_itself(); }

protected:
    void onCompleteShowTween() override;

    /// Whether it fades out by itself a second after it has faded in; a word that stays until hidden says no.
    virtual bool hides_itself() const { return true; }
};

/// A word that is one frame of the "ingame" atlas, in the middle of the screen.
class picture_word : public word {
public:
    explicit picture_word(const char* in_frame) : frame_(in_frame) {}

protected:
    void init() override;

private:
    const char* frame_;
};

/// A word that is one frame of a mode's own atlas, centred on the screen and lifted by that much. It stays until
/// hidden.
class atlas_word : public word {
public:
    /// Holds only its picture, which it makes and places at once.
    atlas_word(const engine::texture_atlas* in_atlas, const std::string& in_frame, double in_lift);

protected:
    bool hides_itself() const override { return false; }
};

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
