#pragma once

#include <string_view>

#include "game/obj/buff/buff_list.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/ui/ui_scene.h"
#include "game/obj/unit/unit.h"

namespace packbound::obj {

/// What the tests read of a fighter's figure, which the game keeps to the fighter itself.
struct unit_probe {
    static unit_model* model(const unit::unit& in_unit) { return in_unit.model_; }
    static std::string_view ani_name(const unit_model& in_model) { return obj::ani_name(in_model); }
    static bool is_loaded(const unit_model& in_model) { return obj::is_loaded(in_model); }
    static const body_unit* body(const unit_model& in_model) { return in_model.body_.get(); }
    /// The status icons over it; null before it joins a field.
    static const buff_list* buffs(const unit::unit& in_unit) {
        return in_unit.ui_ ? in_unit.ui_->buff_list() : nullptr;
    }
};

} // namespace packbound::obj

namespace packbound {
/// The back view, with which it fights.
inline obj::unit_model* model_of(const obj::unit::unit& in_unit) { return obj::unit_probe::model(in_unit); }
/// What its back view plays; empty without a model or while nothing plays.
inline std::string_view ani_name_of(const obj::unit::unit& in_unit) {
    const obj::unit_model* const model = model_of(in_unit);
    return model ? obj::unit_probe::ani_name(*model) : std::string_view();
}
inline bool is_model_loaded(const obj::unit::unit& in_unit) {
    const obj::unit_model* const model = model_of(in_unit);
    return model && obj::unit_probe::is_loaded(*model);
}
} // namespace packbound
