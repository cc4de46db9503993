#pragma once

#include <string>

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

/// Builds atlases from their files. An atlas belongs to whoever asked for it.
class texture_atlas_loader : public engine::object, public engine::singleton<texture_atlas_loader> {
public:
    using atlas_callback = engine::callback<engine::texture_atlas*>;

    /// Answers on a later turn, with null when the atlas cannot be loaded; true unless the callback is missing. The
    /// frame list is read first, then the one picture this build reads: the device picture in a mobile build.
    bool load(const std::string& in_path_xml, const std::string& in_path_png, const std::string& in_path_atf,
              atlas_callback in_callback);
    bool load(const atlas_paths& in_paths, atlas_callback in_callback) {
        return load(in_paths.xml, in_paths.png, in_paths.atf, std::move(in_callback));
    }
    /// For an atlas that a stage cannot do without: a failure offers a retry, so the answer is never null.
    void load_required(const atlas_paths& in_paths, atlas_callback in_callback);

private:
    void load_picture(const atlas_paths& in_paths, const std::string& in_xml, const atlas_callback& in_callback);
    void load_device_picture(const std::string& in_path, const std::string& in_xml, const atlas_callback& in_callback);
};

} // namespace packbound
