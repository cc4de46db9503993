#pragma once

#include "game/ui/popup/vexel/popup.h"

namespace packbound {

/// A screen that takes an argument into fields of its own and keeps no copy of it. A show without one keeps them.
template <class Arg, class Base> class popup_taking : public Base {
public:
    using arg_type = Arg;
    using Base::Base;

    bool show(popup_arg in_arg = {}) override {
        if (const Arg* const given = in_arg.as<Arg>()) set_arg(*given);
        return Base::show(in_arg);
    }

protected:
    /// Keeps what the argument says, before the base shows the screen.
    virtual void set_arg(const Arg& in_arg) = 0;
};

} // namespace packbound
