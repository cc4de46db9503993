#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/callback.h"
#include "engine/runtime/singleton.h"
#include "engine/vexel/texture_atlas.h"

namespace packbound {

/// The three files of an atlas: its frame list, and its picture for desktop builds and for device builds.
struct atlas_paths {
    std::string xml;
    std::string png;
    std::string atf;

    /// From the atlas's place under "images/", without an ending: "popups/pause/pause". The device picture is
    /// "atf/pause.atf" unless another path under "images/" is given.
    static atlas_paths of(const std::string& in_base, const std::string& in_atf = {});
};

using atlas_callback = engine::callback<engine::texture_atlas*>;

/// One atlas on its way: its paths as asked for, the frame list once it is in, and who gets the atlas.
struct texture_atlas_loader_data {
    std::string path_xml;
    std::string path_png;
    std::string path_atf;
    std::optional<std::string> xml_data;
    atlas_callback callback;

    /// Empties the paths, frees the frame list and drops the callback.
    void clear();
};

/// Builds atlases from their files. An atlas belongs to whoever asked for it.
class texture_atlas_loader : public engine::object, public engine::singleton<texture_atlas_loader> {
public:
    using atlas_callback = packbound::atlas_callback;

    /// Answers on a later turn, with null when the atlas cannot be loaded; true unless the callback is missing. The
    /// frame list is read first, then the one picture this build reads: the device picture in a mobile build.
    bool load(const std::string& in_path_xml, const std::string& in_path_png, const std::string& in_path_atf,
              atlas_callback in_callback);

private:
    using pending = std::unique_ptr<texture_atlas_loader_data>;

    void onLoadedXml(const std::string& in_url, const std::string* in_content);
    void onLoadedAtf(const std::string& in_url, const std::string* in_content);
    void onLoadedImg(const std::string& in_url, engine::texture* in_bitmap);
    /// A file that cannot be read, or a picture that makes no texture: the request is answered with null.
    void on_fail(const std::string& in_url);
    /// Builds the atlas, forgets the request and hands the atlas over; null without a texture.
    void make_atlas(texture_atlas_loader_data* in_data, engine::texture* in_texture);

    /// The requests in the order they were made.
    std::vector<pending> loading_vec_;
};

/// The loader's `load` with the three paths of one atlas.
bool load_atlas(const atlas_paths& in_paths, atlas_callback in_callback);
/// For an atlas that a stage cannot do without: a failure offers a retry, so the answer is never null.
void load_atlas_required(const atlas_paths& in_paths, atlas_callback in_callback);

} // namespace packbound
