#pragma once

#include "engine/device/extension_context.h"

namespace engine::device {

// Stands in for an advert network: every advert is a placard of a few seconds, and is always watched to its end.
class rewarded_video : public extension_context, public singleton<rewarded_video> {
public:
    static constexpr double SECONDS = 4;
    // Whoever listens shows the placard from the one to the other.
    static constexpr event<> BEGAN{"advert_began"};
    static constexpr event<> ENDED{"advert_ended"};

    native_value call(std::string_view in_name, const native_arguments& in_arguments) override;
    // A phone plays the advert in a screen of its own, which takes the back key until it ends.
    bool is_playing() const { return is_playing_; }

private:
    void finish();

    bool is_playing_ = false;
};

// Hands the back key to the application, as a phone does: while an advert covers the screen the key is the advert's.
void press_back_key();

} // namespace engine::device
