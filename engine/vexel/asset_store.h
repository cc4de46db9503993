#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/vexel/texture_atlas.h"

namespace engine {

// Atlases and textures that several screens share, by name.
class asset_store : public object {
public:
    // A verbose store logs every atlas and texture that comes and goes.
    explicit asset_store(bool in_verbose = false) : verbose_(in_verbose) {}

    // Stores an atlas, replacing any of that name.
    void add_atlas(std::string in_name, texture_atlas* in_atlas);
    // The atlas of that name, or null.
    texture_atlas* get_atlas(std::string_view in_name) const;
    // Forgets and disposes the atlas of that name, if there is one.
    void remove_atlas(std::string_view in_name);
    // Stores a texture, replacing any of that name.
    void add_texture(std::string in_name, texture* in_texture);
    // The texture of that name, or null.
    texture* get_texture(std::string_view in_name) const;

protected:
    void on_dispose() override;

private:
    void note(std::string_view in_what, std::string_view in_name) const;

    bool verbose_;
    std::map<std::string, ref<texture_atlas>, std::less<>> atlases_;
    std::map<std::string, ref<texture>, std::less<>> textures_;
};

} // namespace engine
