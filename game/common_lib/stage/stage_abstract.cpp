#include "game/common_lib/stage/stage_abstract.h"

#include "game/loading/loading_manager.h"

namespace packbound {

bool stage_abstract::check_loading() {
    if (loading_state_ == COMPLETE_LOAD) return false;
    if (loading_state_ == NOT_LOADED) {
        loading_state_ = LOADING;
        setup();
    }
    return true;
}

void stage_abstract::complete_load() {
    loading_state_ = COMPLETE_LOAD;
    loading_manager::getInstance().hide_circle();
}

} // namespace packbound
