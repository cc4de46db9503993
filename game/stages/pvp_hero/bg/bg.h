#pragma once

#include "game/stages/game/bg/stacked_backdrop.h"

namespace packbound::stages::pvp_hero::bg {

/// The arena's backdrop: its "2.jpg" stacked over its "1.jpg" from y 0; the list places it.
class bg : public stages::held_backdrop<stages::picture_fields::paths_then_pictures> {
protected:
    /// The pictures are asked for once the backdrop stands in its list, not when it is made: listed "1.jpg" then
    /// "2.jpg" and taken from the end, so the upper picture comes first.
    void init() override {
        kit::on_first_joining(this, {this, [this] {
                                         path_vec_ = {std::string(FOLDER) + "1.jpg", std::string(FOLDER) + "2.jpg"};
                                         load_held_paths();
                                     }});
    }
    bool takes_paths_from_end() const override { return true; }

private:
    static constexpr const char* FOLDER = "full_img/pvp_hero/";
};

/// Holds the arena's one still backdrop, centred on the screen; it never scrolls and takes no touch.
class bg_list : public stages::backdrop_holder<bg> {
    // Unlike the vault's, the arena's holder is never shown or hidden on its own.
    using backdrop_holder::hide;
    using backdrop_holder::show;
};

} // namespace packbound::stages::pvp_hero::bg
