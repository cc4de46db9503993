#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/callback.h"
#include "engine/runtime/object.h"

namespace engine::kinemo {

struct rig;

// One parsed skeleton file: bones, pictures and animations, shared by every armature built from it.
// Armatures keep it alive, so disposing it never harms one that is still shown.
class skeleton_data : public object {
public:
    // Parses a file's bytes at once. Null, and a reported problem, when they are no skeleton.
    static skeleton_data* parse(std::string in_name, std::string_view in_bytes);
    // The same, answered on a later turn of the loop.
    static void parse_async(std::string in_name, std::string_view in_bytes, callback<skeleton_data*> in_done);

    skeleton_data(std::string in_name, std::unique_ptr<rig> in_rig);
    ~skeleton_data() override;

    // The name it was parsed under.
    const std::string& name() const { return name_; }
    // Whether it holds a picture, such as "parts/head/h0".
    bool has_picture(std::string_view in_name) const;
    // The bones, pictures and animations.
    const rig& contents() const { return *rig_; }

private:
    std::string name_;
    std::unique_ptr<rig> rig_;
};

} // namespace engine::kinemo
