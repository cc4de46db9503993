#include "game/common_lib/stage/stage_abstract.h"

#include "game/loading/loading_manager.h"

namespace packbound {

bool stage_abstract::check_loading() {
    switch (loading_state_) {
    case NOT_LOADED:
        // Set first, so that a load that completes inside init stays complete.
        loading_state_ = LOADING;
        init();
        return true;
    case LOADING: return true;
    default: return false;
    }
}

void stage_abstract::complete_load() {
    loading_state_ = COMPLETE_LOAD;
    loading_manager::getInstance().hide_circle();
}

} // namespace packbound
