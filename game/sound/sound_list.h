#pragma once

#include <cstdint>
#include <map>

#include "game/sound/sound_enum.h"
#include "game/sound/sound_item.h"

namespace packbound {

/// Sound files by id.
class sound_list_abstract : public engine::object {
public:
    /// Replaces an earlier file of that id, whose passes go on.
    bool load_item(int in_type, const std::string& in_path) {
        dic_[in_type] = engine::make<sound_item>(in_type, in_path);
        return true;
    }

protected:
    sound_item* get_item(int in_type) const;

public:
    bool remove_item(int in_type);

protected:
    void on_dispose() override;

private:
    std::map<int, engine::ref<sound_item>> dic_;
};

/// The effects, which play once and overlap freely.
class sound_effect_list : public sound_list_abstract {
public:
    void load_default();
    bool play(int in_type, double in_volumn, int in_loop_count);
    bool stop(int in_type, bool in_need_fade);
};

/// The music: one track at a time, the next one waiting until the last has faded out.
class sound_bgm_list : public sound_list_abstract {
public:
    void load_default();
    bool play(int in_type, double in_volumn, bool in_is_fade_current_bgm);
    /// False when no track is current; a track that waits still follows the fade.
    bool stop(bool in_use_fade = true, double in_duration = sound_enum::FADE_DURATION);

private:
    friend struct sound_probe;

    bool start(int in_type, bool in_use_fade);
    void on_faded_out();

    std::uint32_t current_bgm_index_ = sound_enum::BGM_NONE;
    std::uint32_t reserved_bgm_index_ = sound_enum::BGM_NONE;
    engine::ref<sound_item> prev_bgm_;
    engine::ref<sound_item> current_bgm_;
    double volumn_ = 1;
};

} // namespace packbound
