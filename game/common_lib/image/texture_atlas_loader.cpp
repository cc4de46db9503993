#include "game/common_lib/image/texture_atlas_loader.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/conf.h"
#include "game/loading/load_failure.h"
#include "game/logic/enums.h"

namespace packbound {

atlas_paths atlas_paths::of(const std::string& in_base, const std::string& in_atf) {
    const std::string name = in_base.substr(in_base.rfind('/') + 1);
    return {enums::img_path(in_base + ".xml"), enums::img_path(in_base + ".png"),
            enums::img_path(in_atf.empty() ? "atf/" + name + ".atf" : in_atf)};
}

bool texture_atlas_loader::load(const std::string& in_path_xml, const std::string& in_path_png,
                                const std::string& in_path_atf, atlas_callback in_callback) {
    if (!in_callback) return false;
    const atlas_paths in_paths{in_path_xml, in_path_png, in_path_atf};
    // A path that the file loader refuses is asked for all the same; its answer never comes.
    file_loader::getInstance().load_obj(in_paths.xml,
                                        {this,
                                         [this, in_paths, in_callback](const std::string&, const std::string* in_xml) {
                                             load_picture(in_paths, *in_xml, in_callback);
                                         }},
                                        {this, [in_callback](const std::string&) { in_callback(nullptr); }});
    return true;
}

void texture_atlas_loader::load_picture(const atlas_paths& in_paths, const std::string& in_xml,
                                        const atlas_callback& in_callback) {
    if (conf::is_mobile()) return load_device_picture(in_paths.atf, in_xml, in_callback);
    // The picture is not kept by the file loader: the atlas holds it from now on.
    const std::string& path = in_paths.png;
    const auto build = [path, in_xml, in_callback](const std::string&, engine::texture* in_picture) {
        file_loader::getInstance().dispose_img(path);
        in_callback(in_picture ? engine::texture_atlas::from_xml(in_picture, in_xml) : nullptr);
    };
    if (file_loader::getInstance().load_img(path, {this, build},
                                            {this, [build](const std::string& in_url) { build(in_url, nullptr); }},
                                            false) == file_loader::RESULT_FAIL)
        in_callback(nullptr);
}

// The device picture arrives as data for the GPU and never passes through the picture cache.
void texture_atlas_loader::load_device_picture(const std::string& in_path, const std::string& in_xml,
                                               const atlas_callback& in_callback) {
    const auto build = [in_path, in_xml, in_callback](const std::string&, const std::string* in_bytes) {
        engine::texture* const made = in_bytes ? engine::texture::from_bytes(*in_bytes, in_path) : nullptr;
        in_callback(made ? engine::texture_atlas::from_xml(made, in_xml) : nullptr);
    };
    if (!file_loader::getInstance().load_obj(in_path, {this, build},
                                             {this, [build](const std::string& in_url) { build(in_url, nullptr); }}))
        in_callback(nullptr);
}

void texture_atlas_loader::load_required(const atlas_paths& in_paths, atlas_callback in_callback) {
    const auto again = [this, in_paths, in_callback] { load_required(in_paths, in_callback); };
    load(in_paths, {this, [this, again, in_callback](engine::texture_atlas* in_atlas) {
                        if (in_atlas) {
                            in_callback(in_atlas);
                        } else if (in_callback) {
                            load_failure::getInstance().offer_retry({this, again});
                        }
                    }});
}

} // namespace packbound
