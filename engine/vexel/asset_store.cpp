/*
 * Keeps two maps from name to counted reference, one for atlases and one for textures, both
 * searched through one lookup that gives null for an unknown name.
 */
#include "engine/vexel/asset_store.h"

#include "engine/runtime/log.h"

namespace engine {
namespace {

template <class Asset>
Asset* look_up(const std::map<std::string, ref<Asset>, std::less<>>& in_assets, std::string_view in_name) {
    const auto found = in_assets.find(in_name);
    return found == in_assets.end() ? nullptr : found->second.get();
}

} // namespace

void asset_store::note(std::string_view in_what, std::string_view in_name) const {
    if (verbose_) log(std::string("assets: ").append(in_what).append(" ").append(in_name));
}

void asset_store::add_atlas(std::string in_name, texture_atlas* in_atlas) {
    // Logged before the name is moved into the map.
    note("add atlas", in_name);
    // Replacing an entry drops the store's reference to the old atlas without calling `dispose` on
    // it, unlike `remove_atlas`.
    atlases_[std::move(in_name)] = in_atlas;
}

texture_atlas* asset_store::get_atlas(std::string_view in_name) const { return look_up(atlases_, in_name); }

void asset_store::remove_atlas(std::string_view in_name) {
    if (texture_atlas* atlas = get_atlas(in_name)) {
        note("remove atlas", in_name);
        atlas->dispose();
        atlases_.erase(atlases_.find(in_name));
    }
}

void asset_store::add_texture(std::string in_name, texture* in_texture) {
    note("add texture", in_name);
    textures_[std::move(in_name)] = in_texture;
}

texture* asset_store::get_texture(std::string_view in_name) const { return look_up(textures_, in_name); }

void asset_store::on_dispose() {
    // Lets go of the references only; `dispose` is not called on the entries here.
    atlases_.clear();
    textures_.clear();
}

} // namespace engine
