#pragma once

#include <typeinfo>

namespace packbound {
namespace ui::popup::vexel {

/// What a show hands a screen: the record that its id names, or nothing. It holds the caller's record only for the
/// call.
class popup_arg {
public:
    popup_arg() = default;
    template <class Arg> popup_arg(const Arg* in_value) : value_(in_value), type_(in_value ? &typeid(Arg) : nullptr) {}

    /// The record, when it is one of this type; null otherwise.
    template <class Arg> const Arg* as() const {
        return type_ && *type_ == typeid(Arg) ? static_cast<const Arg*>(value_) : nullptr;
    }
    explicit operator bool() const { return value_ != nullptr; }

private:
    const void* value_ = nullptr;
    const std::type_info* type_ = nullptr;
};

/// What the manager asks of every screen.
class Ipopup {
public:
    /// True when the screen is now showing.
    virtual bool show(popup_arg in_arg = {}) = 0;
    /// True when the hide was accepted.
    virtual bool hide(bool in_use_tween = true) = 0;

protected:
    ~Ipopup() = default;
};

} // namespace ui::popup::vexel

using ui::popup::vexel::popup_arg;

} // namespace packbound
