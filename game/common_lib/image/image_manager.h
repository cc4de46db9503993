#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/event.h"
#include "engine/runtime/object.h"
#include "engine/runtime/singleton.h"
#include "engine/vexel/texture_atlas.h"
#include "game/common_lib/image/embed_image.h"
#include "game/common_lib/image/embed_image_names.h"

namespace engine {
class asset_store;
}

namespace packbound {

/// Keeps the four atlases that many screens share. "common" stays for the whole run; the stages load and remove the
/// rest.
class image_manager : public engine::event_dispatcher, public engine::singleton<image_manager> {
public:
    /// Sent when every shared atlas that was asked for is in.
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    static constexpr const char* TEXTURE_ATLAS_INGAME = "ingame";
    static constexpr const char* TEXTURE_ATLAS_OUTGAME = "outgame";
    static constexpr const char* TEXTURE_ATLAS_COMMON = "common";
    static constexpr const char* TEXTURE_ATLAS_EFFECT = "effect";

    /// True when the atlas is there already; else it loads behind the circle, and EVENT_COMPLETE_LOAD follows.
    /// They look only at the store: an atlas asked for again while on its way is started once more.
    bool init_common();
    bool init_outgame();
    /// "ingame" and "effect".
    bool init_game();

    /// Null while the atlas is not in.
    engine::texture_atlas* get_atlas(std::string_view in_name) const;
    engine::texture* get_texture_from_atlas(std::string_view in_atlas_name, std::string_view in_texture_name) const;
    /// A built-in picture (embed_image); null for any other name. Without reuse each call makes a texture that
    /// belongs to the caller. For a plain rectangle see kit::init_rect.
    engine::texture* get_texture(std::string_view in_name, bool in_reuse = true) const;

protected:
    /// Takes the game's asset store, which start-up makes before anything loads a picture.
    void init() override;

private:
    /// Starts one of the four shared atlases; false, and nothing, for any other name.
    bool load_file(const std::string& in_name);
    void onLoadedIngameAtlas(engine::texture_atlas* in_atlas) { loading_complete(TEXTURE_ATLAS_INGAME, in_atlas); }
    void onLoadedOutgameAtlas(engine::texture_atlas* in_atlas) { loading_complete(TEXTURE_ATLAS_OUTGAME, in_atlas); }
    void onLoadedCommonAtlas(engine::texture_atlas* in_atlas) { loading_complete(TEXTURE_ATLAS_COMMON, in_atlas); }
    void onLoadedEffectAtlas(engine::texture_atlas* in_atlas) { loading_complete(TEXTURE_ATLAS_EFFECT, in_atlas); }
    void loading_complete(const std::string& in_name, engine::texture_atlas* in_atlas);
    void sub_loading_count();

    /// Loads started and not yet in.
    int loading_count_ = 0;
    engine::weak<engine::asset_store> asset_mgr_;
};

inline engine::texture_atlas* common_atlas() {
    return image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_COMMON);
}

inline engine::texture_atlas* ingame_atlas() {
    return image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_INGAME);
}

/// A frame of the "common" atlas.
inline engine::texture* common_texture(std::string_view in_name) {
    return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, in_name);
}

/// A frame of the "ingame" atlas, which is in only during a battle.
inline engine::texture* ingame_texture(std::string_view in_name) {
    return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, in_name);
}

} // namespace packbound
