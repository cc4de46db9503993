#pragma once

#include "engine/vexel/image.h"
#include "engine/vexel/text_field.h"
#include "engine/vexel/texture_atlas.h"
#include "game/obj/monster/ui/monster_factory.h"
#include "game/obj/unit/data/unit_index_lv_data.h"
#include "game/ui/common/list_obj.h"

#include <array>
#include <optional>

namespace packbound::ui::popups::monster_detail::list {

/// One monster of the strip: its plinth, its model, its name with its level, its stats, and the chain to the next.
class item : public list_row<obj::unit_index_lv_data>, public keeps_record<obj::unit_index_lv_data> {
public:
    static constexpr double WIDTH = 264;
    static constexpr double HEIGHT = 261;

    explicit item(engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// Takes the monster it shows; the list keeps the record for it.
    bool set_info(const obj::unit_index_lv_data& /*in_info*/) override { return true; }
    /// Draws the row's monster, unless a fling is running or the monster is unknown.
    void refresh() override;
    /// The chain joins every monster to the next one.
    void refresh_chain();
    /// Takes the monster away when the row leaves the view.
    void reset() override;
    /// Lets go of its pictures, texts and monster.
    bool clear();

private:
    void init() override;
    void on_dispose() override;

    engine::ref<engine::texture_atlas> atlas_;
    engine::ref<engine::image> img_bg_;
    engine::ref<engine::image> img_chain_;
    engine::ref<engine::text_field> txt_name_;
    std::array<engine::ref<engine::text_field>, 6> txt_stats_;
    engine::ref<obj::monster::monster> monster_;
    std::optional<obj::monster_factory> factory_{std::in_place};
};

} // namespace packbound::ui::popups::monster_detail::list
