#pragma once

#include "engine/runtime/singleton.h"

namespace packbound {

/// Decides what the back key does: it offers to skip a tutorial, skips a story, closes the top popup or tells the
/// stage.
class back_btn_manager : public engine::object, public engine::singleton<back_btn_manager> {
public:
    bool touch_back_btn();
    bool show_tuto_stop_popup();
};

} // namespace packbound
