#pragma once

#include <utility>

#include "game/contents/character_manage/manage_part_abstract.h"

namespace packbound::contents::character_detail {

/// One of the three parts that take turns beneath a read-only character view: the stats, the equipment or the
/// skills. It hears what it listens to only while it is shown.
class manage_part_abstract : public character_manage::listed_part {
public:
    static constexpr int TYPE_STAT = 0;
    static constexpr int TYPE_INVENTORY = 1;
    static constexpr int TYPE_SKILL_MANAGE = 2;

    /// A part made with its atlas and built at once, through its own `init`.
    template <class Part, class... Args>
    static engine::ref<Part> make(engine::texture_atlas* in_atlas, Args&&... in_args) {
        engine::ref<Part> part = engine::make<Part>(in_atlas, std::forward<Args>(in_args)...);
        static_cast<manage_part_abstract*>(part.get())->init(in_atlas);
        return part;
    }

    /// `is_hero` says whether the view shows the player's own duel hero.
    virtual void show(bool /*in_is_hero*/) { listed_part::show(); }
    using listed_part::show;

protected:
    /// The part's type and the atlas it draws from; `make` builds it.
    manage_part_abstract(int in_type, engine::texture_atlas* in_atlas) : listed_part(in_type), atlas_(in_atlas) {}

    /// Builds the part's widgets; the base has none.
    virtual void init(engine::texture_atlas* /*in_atlas*/) {}

    engine::ref<engine::texture_atlas> atlas_;
};

} // namespace packbound::contents::character_detail
