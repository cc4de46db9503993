#pragma once

#include "game/ui/common/part_abstract.h"

namespace packbound::ui::popups::card_manage {

/// The base of the card screen's two tabs: the shop's counter and the card inventory.
class card_manage_part_abstract : public part_abstract {
public:
    explicit card_manage_part_abstract(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

private:
    /// Disposal stops hearing and lets go of the atlas; the first show's mark goes with the part.
    void clear_did_reset() override {}
};

} // namespace packbound::ui::popups::card_manage
