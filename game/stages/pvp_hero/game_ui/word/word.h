#pragma once

#include "engine/vexel/image.h"
#include "game/stages/game/game_ui/ui_sprite.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages::pvp_hero::game_ui::word {

/// The duel's name, from the duel's atlas, in the middle of the screen; it stays until hidden.
class title : public ui_sprite {
public:
    explicit title(const engine::texture_atlas* in_atlas);
    /// Only `show` brings it up.
    void set_visible(bool in_is_visible) override;

protected:
    /// Takes down its picture, then what the word holds.
    void on_dispose() override;

private:
    engine::ref<engine::image> img_;
};

/// The lost duel's word, from the shared atlas, in the middle of the screen; it fades out by itself.
class result_fail : public ui_sprite {
public:
    result_fail();
    /// Only `show` brings it up.
    void set_visible(bool in_is_visible) override;

protected:
    /// A second after it has come up, it goes.
    void onCompleteShowTween() override;
    /// Takes down its picture, then what the word holds.
    void on_dispose() override;

private:
    engine::ref<engine::image> img_;
};

} // namespace packbound::stages::pvp_hero::game_ui::word
