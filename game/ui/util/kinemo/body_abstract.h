#pragma once

#include "game/ui/util/kinemo/armature_set.h"

namespace packbound {

class kinemo_factory;

/// Plays animations and swaps bone pictures on an armature set. The bodies of all fighters derive from it.
class body_abstract : public engine::object {
public:
    /// The callback receives the name of every animation that ends.
    body_abstract(armature_base_set* in_set, kinemo_factory* in_factory,
                  engine::callback<const std::string&> in_on_ani_complete);

    bool add_event();
    bool remove_event();

    bool set_visible_bone(std::string_view in_bone_name, bool in_visible);
    /// Shows the picture "parts/" + name on a bone. An empty name hides the bone; so does a missing picture, with
    /// false.
    bool set_texture(std::string_view in_bone_name, std::string_view in_texture_name);

    bool start_ani(std::string_view in_name, bool in_force = false);
    bool stop_ani();
    void clear();

    /// None is ignored.
    void armature_set(armature_base_set* in_set);
    std::string_view ani_name() const;

protected:
    void on_dispose() override;

    engine::ref<armature_base_set> armature_set_;
    /// The skeleton factory that holds the set's pictures.
    kinemo_factory* factory_;

private:
    engine::callback<const std::string&> ani_complete_callback_;
    bool did_add_event_ = false;
};

} // namespace packbound
