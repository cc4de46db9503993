#pragma once

#include "engine/runtime/audio.h"
#include "game/conf.h"
#include "game/sound/sound_item.h"
#include "game/sound/sound_list.h"
#include "game/sound/sound_manager.h"

namespace packbound {

struct sound_probe {
    /// The id of the track that plays; sound_enum::BGM_NONE while none does.
    static int current_bgm() { return static_cast<int>(sound_manager::getInstance().bgm_list_->current_bgm_index_); }
    /// Whether a pass of the file is sounding.
    static bool is_sounding(const sound_item& in_item) { return !in_item.vec_sound_channel_.empty(); }
};

/// How many effects the speakers have been asked to play since the start; a test compares two counts.
inline int effects_started() { return engine::passes_asked(conf::cdnurl() + "sound/effect/"); }

} // namespace packbound
