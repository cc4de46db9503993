/*
 * Creates the circle and the curtain on first use, puts them in the loading layer and passes
 * requests on to them. Both are kept afterwards, so the queries check for existence first and then
 * for visibility.
 */
#include "game/loading/loading_manager.h"

#include "game/common_lib/layer/vexel/layer_manager.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/loading/loading_circle.h"
#include "game/loading/loading_curtain.h"

namespace packbound {

void loading_manager::show_circle(bool in_is_force) {
    if (!in_is_force && stage_manager::getInstance().current_stage_id() == stage_enum::ID_LOGIN) return;
    if (!loading_circle_) {
        loading_circle_ = engine::make<loading_circle>();
        layer_manager::getInstance().add_obj(layer_enum::LAYER_LOADING, loading_circle_);
    }
    if (!loading_circle_->visible()) loading_circle_->show();
}

// Requests are not counted: one call ends the circle for everyone who asked for it. It has no
// stage check, so a circle forced onto the login stage can be removed too.
void loading_manager::hide_circle() {
    if (loading_circle_) loading_circle_->hide();
}

void loading_manager::show_curtain(bool in_need_ani, engine::callback<> in_callback, double in_duration,
                                   std::uint32_t in_color, const std::string& in_img_path) {
    if (!loading_curtain_) {
        loading_curtain_ = engine::make<loading_curtain>();
        layer_manager::getInstance().add_obj(layer_enum::LAYER_LOADING, loading_curtain_, 0);
    }
    loading_curtain_->show(in_need_ani, std::move(in_callback), in_duration, in_color, in_img_path);
}

bool loading_manager::hide_curtain(bool in_need_ani) { return loading_curtain_ && loading_curtain_->hide(in_need_ani); }

bool loading_manager::is_show_circle() const { return loading_circle_ && loading_circle_->visible(); }

// Stays true until a fade-out has finished, which is longer than hide_curtain accepts calls.
bool loading_manager::is_show_curtain() const { return loading_curtain_ && loading_curtain_->visible(); }

} // namespace packbound
