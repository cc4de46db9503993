#pragma once

#include "engine/kinemo/armature.h"

namespace packbound {

/// One armature built from cached skeleton data: the armature, the node that shows it and what plays its
/// animations. Our runtime's armature is all three at once; the record holds it while it is handed on.
class armature_data {
public:
    explicit armature_data(engine::kinemo::armature* in_armature)
        : armature_(in_armature), armature_clip_(in_armature), animation_(in_armature) {}

    engine::kinemo::armature* armature() const { return armature_.get(); }
    engine::display_object* armature_clip() const { return armature_clip_; }
    engine::kinemo::armature* animation() const { return animation_; }

private:
    engine::ref<engine::kinemo::armature> armature_;
    engine::display_object* armature_clip_;
    engine::kinemo::armature* animation_;
};

} // namespace packbound
