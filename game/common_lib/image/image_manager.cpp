/*
 * Checks the store for the shared atlases, starts the missing ones and tells listeners when
 * nothing is left on its way. The init methods go through load_file, which raises the count and
 * passes a handler chosen by name to load_atlas_required. That handler leads to loading_complete,
 * which puts the atlas in the store, and then to sub_loading_count, which hides the circle and
 * sends the event at zero. The store is the only record of what is in.
 */
#include "game/common_lib/image/image_manager.h"

#include "engine/vexel/asset_store.h"
#include "game/common_lib/image/embed_image.h"
#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/loading/loading_manager.h"
#include "game/logic/game/game_manager.h"

namespace packbound {

void image_manager::init() { asset_mgr_ = game_manager::getInstance().asset_manager(); }

bool image_manager::init_common() {
    if (get_atlas(TEXTURE_ATLAS_COMMON)) return true;
    load_file(TEXTURE_ATLAS_COMMON);
    return false;
}

bool image_manager::init_outgame() {
    if (get_atlas(TEXTURE_ATLAS_OUTGAME)) return true;
    load_file(TEXTURE_ATLAS_OUTGAME);
    return false;
}

bool image_manager::init_game() {
    // Both answers are taken before the return, so one call starts both loads. With neither atlas
    // in, the count goes from 0 to 2, the first arrival leaves 1, and the second brings it to 0
    // and sends a single event.
    const bool has_ingame = get_atlas(TEXTURE_ATLAS_INGAME) != nullptr;
    if (!has_ingame) load_file(TEXTURE_ATLAS_INGAME);
    const bool has_effect = get_atlas(TEXTURE_ATLAS_EFFECT) != nullptr;
    if (!has_effect) load_file(TEXTURE_ATLAS_EFFECT);
    return has_ingame && has_effect;
}

bool image_manager::load_file(const std::string& in_name) {
    atlas_callback handler;
    if (in_name == TEXTURE_ATLAS_INGAME) {
        handler = {this, &image_manager::onLoadedIngameAtlas};
    } else if (in_name == TEXTURE_ATLAS_OUTGAME) {
        handler = {this, &image_manager::onLoadedOutgameAtlas};
    } else if (in_name == TEXTURE_ATLAS_COMMON) {
        handler = {this, &image_manager::onLoadedCommonAtlas};
    } else if (in_name == TEXTURE_ATLAS_EFFECT) {
        handler = {this, &image_manager::onLoadedEffectAtlas};
    } else {
        return false;
    }
    ++loading_count_;
    loading_manager::getInstance().show_circle();
    load_atlas_required(atlas_paths::of("atlas/" + in_name), std::move(handler));
    return true;
}

void image_manager::loading_complete(const std::string& in_name, engine::texture_atlas* in_atlas) {
    // load_atlas_required answers only with an atlas, so a load that waits for a retry keeps its
    // place in the count.
    if (!in_atlas) return;
    // Stored before the count drops, because listeners to the event may fetch the atlas at once.
    asset_mgr_->add_atlas(in_name, in_atlas);
    sub_loading_count();
}

void image_manager::sub_loading_count() {
    if (--loading_count_ > 0) return;
    loading_manager::getInstance().hide_circle();
    dispatch_event(EVENT_COMPLETE_LOAD);
}

engine::texture_atlas* image_manager::get_atlas(std::string_view in_name) const {
    return asset_mgr_->get_atlas(in_name);
}

engine::texture* image_manager::get_texture_from_atlas(std::string_view in_atlas_name,
                                                       std::string_view in_texture_name) const {
    const engine::texture_atlas* const atlas = get_atlas(in_atlas_name);
    return atlas ? atlas->get_texture(in_texture_name) : nullptr;
}

engine::texture* image_manager::get_texture(std::string_view in_name, bool in_reuse) const {
    if (engine::texture* const kept = in_reuse ? asset_mgr_->get_texture(in_name) : nullptr) return kept;
    // The white picture is the only one built in.
    if (in_name != embed_image_name::bg_white) return nullptr;
    engine::texture* const made = engine::texture::from_bytes(embed_image::bg_white, embed_image_name::bg_white);
    // A texture that could not be made is not stored, so the next call tries again.
    if (made && in_reuse) asset_mgr_->add_texture(std::string(in_name), made);
    return made;
}

} // namespace packbound
