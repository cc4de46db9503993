#pragma once

#include <map>

#include "engine/runtime/singleton.h"
#include "engine/vexel/sprite.h"
#include "game/common_lib/stage/stage_enum.h"

namespace packbound {

class stage_abstract;

/// Builds every registered stage once, when it joins the display, and switches between them.
class stage_manager : public engine::sprite, public engine::singleton<stage_manager> {
public:
    /// Hides the current stage and shows the other inside this call. False for the current id and one without a stage.
    bool change_stage(stage_enum::stage_id in_stage_id);
    stage_abstract* get_stage(stage_enum::stage_id in_stage_id) const;

    /// Only change the current stage's visibility; false when there is none.
    bool show_current_stage();
    bool hide_current_stage();

    stage_abstract* current_stage() const { return current_stage_.get(); }
    stage_enum::stage_id current_stage_id() const { return current_stage_id_; }
    stage_enum::stage_id prev_stage_id() const { return prev_stage_id_; }

protected:
    void init() override;

private:
    /// None until the first change.
    engine::weak<stage_abstract> current_stage_;
    stage_enum::stage_id current_stage_id_ = 0;
    stage_enum::stage_id prev_stage_id_ = 0;
    std::map<stage_enum::stage_id, engine::ref<stage_abstract>> stages_;
};

} // namespace packbound
