#pragma once

#include "engine/runtime/singleton.h"

namespace packbound {
namespace ui::popup::vexel {

class popup;

/// Turns a popup id into a new screen. It keeps nothing; game/app names the classes.
class popup_factory : public engine::singleton<popup_factory> {
public:
    /// A new screen of the id's class; null for a number that is no screen.
    popup* make_popup(unsigned in_id) const;
};

} // namespace ui::popup::vexel

using ui::popup::vexel::popup_factory;

} // namespace packbound
