/*
 * Loads an atlas in two steps, frame list first and picture second, and keeps each request in
 * loading_vec_ between them. Answers carry only an address, so a handler finds its request by path
 * and by whether the frame list is in yet. A picture that arrives and a failure of either step
 * both end in make_atlas, which removes the request and calls its callback. load_atlas_required
 * wraps this so that null turns into an offer to retry.
 */
#include "game/common_lib/image/texture_atlas_loader.h"

#include <algorithm>

#include "game/common_lib/file_loader/file_loader.h"
#include "game/conf.h"
#include "game/loading/load_failure.h"
#include "game/logic/enums.h"

namespace packbound {

atlas_paths atlas_paths::of(const std::string& in_base, const std::string& in_atf) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole base is the name.
    // "atlas/common" gives "common", and so "atf/common.atf".
    const std::string name = in_base.substr(in_base.rfind('/') + 1);
    return {img_path(in_base + ".xml"), img_path(in_base + ".png"),
            img_path(in_atf.empty() ? "atf/" + name + ".atf" : in_atf)};
}

void texture_atlas_loader_data::clear() {
    path_xml.clear();
    path_png.clear();
    path_atf.clear();
    xml_data.reset();
    callback = nullptr;
}

namespace {

// The first request that a file answers: the frame list is asked for first, and the picture only once it is in.
template <class Pick>
texture_atlas_loader_data* first_of(const std::vector<std::unique_ptr<texture_atlas_loader_data>>& in_vec,
                                    Pick in_pick) {
    // The order of requests decides between equals. With the same atlas asked for twice, the first
    // frame list goes to request one, which then no longer matches, and the next one goes to
    // request two.
    for (const auto& data : in_vec)
        if (in_pick(*data)) return data.get();
    return nullptr;
}

} // namespace

bool texture_atlas_loader::load(const std::string& in_path_xml, const std::string& in_path_png,
                                const std::string& in_path_atf, atlas_callback in_callback) {
    if (!in_callback) return false;
    // Queued before the file is asked for, so that the answer finds its request. Each request has
    // its own allocation, so pointers to it stay good when the vector grows.
    loading_vec_.push_back(std::make_unique<texture_atlas_loader_data>(
        texture_atlas_loader_data{in_path_xml, in_path_png, in_path_atf, std::nullopt, std::move(in_callback)}));
    // A path that the file loader refuses is asked for all the same; its answer never comes.
    file_loader::getInstance().load_obj(in_path_xml, {this, &texture_atlas_loader::onLoadedXml},
                                        {this, &texture_atlas_loader::on_fail});
    return true;
}

void texture_atlas_loader::onLoadedXml(const std::string& in_url, const std::string* in_content) {
    if (!in_content) return;
    texture_atlas_loader_data* const data = first_of(loading_vec_, [&](const texture_atlas_loader_data& in_data) {
        return !in_data.xml_data && in_data.path_xml == in_url;
    });
    if (!data) return;
    // Besides keeping the text, this moves the request to its second step: from here on only
    // picture answers and picture failures match it.
    data->xml_data = *in_content;
    file_loader& files = file_loader::getInstance();
    // The device picture arrives as data for the GPU and never passes through the picture cache.
    if (conf::is_mobile()) {
        files.load_obj(data->path_atf, {this, &texture_atlas_loader::onLoadedAtf},
                       {this, &texture_atlas_loader::on_fail});
    } else {
        files.load_img(data->path_png, {this, &texture_atlas_loader::onLoadedImg},
                       {this, &texture_atlas_loader::on_fail}, false);
    }
}

void texture_atlas_loader::onLoadedAtf(const std::string& in_url, const std::string* in_content) {
    if (!in_content) return;
    texture_atlas_loader_data* const data = first_of(loading_vec_, [&](const texture_atlas_loader_data& in_data) {
        return in_data.xml_data && in_data.path_atf == in_url;
    });
    if (!data) return;
    engine::texture* const made = engine::texture::from_bytes(*in_content, in_url);
    // Bytes that make no texture give null here, and make_atlas passes that on as a failed load.
    make_atlas(data, made);
}

void texture_atlas_loader::onLoadedImg(const std::string& in_url, engine::texture* in_bitmap) {
    if (!in_bitmap) return;
    texture_atlas_loader_data* const data = first_of(loading_vec_, [&](const texture_atlas_loader_data& in_data) {
        return in_data.xml_data && in_data.path_png == in_url;
    });
    if (!data) return;
    // The atlas holds the picture from now on, not the file loader.
    file_loader::getInstance().dispose_img(in_url);
    make_atlas(data, in_bitmap);
}

void texture_atlas_loader::on_fail(const std::string& in_url) {
    texture_atlas_loader_data* const data = first_of(loading_vec_, [&](const texture_atlas_loader_data& in_data) {
        // The step a request is in tells which of its files can have failed: the frame list while
        // there is none, afterwards the one picture that this build asks for.
        if (!in_data.xml_data) return in_data.path_xml == in_url;
        return (conf::is_mobile() ? in_data.path_atf : in_data.path_png) == in_url;
    });
    if (data) make_atlas(data, nullptr);
}

void texture_atlas_loader::make_atlas(texture_atlas_loader_data* in_data, engine::texture* in_texture) {
    // The frame list is read only when there is a texture, and the handlers that bring one match
    // only requests that have their list. A failure in the first step comes with null and never
    // touches it.
    engine::texture_atlas* const atlas =
        in_texture ? engine::texture_atlas::from_xml(in_texture, *in_data->xml_data) : nullptr;
    const atlas_callback callback = std::move(in_data->callback);
    // Found by address and not by path, since two requests may have the same paths.
    const auto found = std::ranges::find(loading_vec_, in_data, &pending::get);
    // The request is taken out of the list before the callback runs, because the callback may
    // start another load and change the list. The local owner keeps the data alive until the end.
    const pending taken = std::move(*found);
    loading_vec_.erase(found);
    taken->clear();
    callback(atlas);
}

bool load_atlas(const atlas_paths& in_paths, atlas_callback in_callback) {
    return texture_atlas_loader::getInstance().load(in_paths.xml, in_paths.png, in_paths.atf, std::move(in_callback));
}

void load_atlas_required(const atlas_paths& in_paths, atlas_callback in_callback) {
    texture_atlas_loader* const loader = &texture_atlas_loader::getInstance();
    // Holds copies of the paths and the callback, so a retry can start long after this call has
    // returned, and can itself fail and be offered again.
    const auto again = [in_paths, in_callback] { load_atlas_required(in_paths, in_callback); };
    load_atlas(in_paths, {loader, [loader, again, in_callback](engine::texture_atlas* in_atlas) {
                              if (in_atlas) {
                                  in_callback(in_atlas);
                              } else if (in_callback) {
                                  load_failure::getInstance().offer_retry({loader, again});
                              }
                          }});
}

} // namespace packbound
