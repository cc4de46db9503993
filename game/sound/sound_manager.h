#pragma once

#include <string>

#include "engine/runtime/singleton.h"
#include "game/sound/sound_enum.h"

namespace packbound {

class sound_bgm_list;
class sound_effect_list;

/// One music track at a time and any number of overlapping effects. Every play request is refused while the player
/// has turned that kind of sound off or the application is in the background.
class sound_manager : public engine::object, public engine::singleton<sound_manager> {
public:
    /// Starts loading every track and effect.
    bool load();

    /// Fades the old track out, then the new one in; it repeats until stopped. False for the current track.
    bool play_bgm(int in_type, double in_volumn = 1, bool in_is_fade_current_bgm = true);
    bool stop_bgm(bool in_use_fade = true, double in_duration = sound_enum::FADE_DURATION);

    bool play_effect(int in_type, double in_volumn = 0.7, int in_loop_count = 1);
    bool stop_effect(int in_type, bool in_need_fade = true);

    bool load_effect(int in_type, const std::string& in_path);
    bool load_bgm(int in_type, const std::string& in_path);
    bool remove_effect(int in_type);
    bool remove_bgm(int in_type);

protected:
    void init() override;
    void on_dispose() override;

private:
    friend struct sound_probe;

    engine::ref<sound_bgm_list> bgm_list_;
    engine::ref<sound_effect_list> effect_list_;
};

/// The sound of every button and tab.
inline void play_click() { sound_manager::getInstance().play_effect(sound_enum::SOUND_BUTTON); }

} // namespace packbound
