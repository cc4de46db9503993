#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vexel/texture.h"

namespace engine {

// The named frames of one picture. Frames handed out stay usable after the atlas is disposed.
class texture_atlas : public object {
public:
    // From a picture and its XML frame list. Null, and a reported problem, when the list cannot be read.
    static texture_atlas* from_xml(texture* in_picture, std::string_view in_xml);

    // An empty atlas; the name is for reports.
    explicit texture_atlas(std::string in_name = {}) : name_(std::move(in_name)) {}

    // A frame that should be there: null, and a reported problem, when it is not.
    texture* get_texture(std::string_view in_name) const;
    // A frame that may be absent: null without a report.
    texture* find_texture(std::string_view in_name) const;
    // The frames whose names begin with the prefix, in the order of their numbers; none is a reported problem.
    std::vector<texture*> get_textures(std::string_view in_prefix) const;
    // Adds a frame, or replaces the one of that name.
    void add_texture(std::string in_name, texture* in_frame);

protected:
    void on_dispose() override;

private:
    void report_missing(std::string_view in_name) const;

    std::string name_;
    std::map<std::string, ref<texture>, std::less<>> frames_;
};

} // namespace engine
