/*
 * Pairs frames of the popup atlas with the stretch grid and rim that belong to each drawing, so
 * that callers get a ready kit::face by role. The face functions all go through face_of, and the
 * coloured ones build their frame name from the hue. The two add functions instead place a
 * finished node in a parent: a captioned button and the sigil.
 */
#include "game/ui/widgets/reward_detail_face.h"

#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::reward_detail_face {

namespace {

constexpr double SIGIL_SCALE = 0.57;
/// Where the sigil's middle lies in its skeleton.
constexpr engine::point SIGIL_CENTER{108, 92};

// The middles of the stretching pictures, and the rims that their drawings leave.
constexpr engine::rect PANEL_GRID{44, 44, 40, 228};
constexpr kit::rim PANEL_RIM{16, 16, 16, 24};
constexpr engine::rect TITLE_GRID{80, 40, 16, 1};
constexpr kit::rim TITLE_RIM{44, 2, 44, 11};
constexpr engine::rect SHOWCASE_GRID{24, 24, 16, 112};
constexpr engine::rect WELL_GRID{18, 18, 12, 12};
constexpr engine::rect PLATE_GRID{20, 20, 24, 56};
constexpr engine::rect SLOT_GRID{18, 18, 76, 76};
constexpr engine::rect BUTTON_GRID{28, 40, 184, 2};
constexpr kit::rim THIN_RIM{2, 2, 2, 2};
// In the order of kit::hue, whose value is the index here; a change to that enum has to be made
// here too.
constexpr const char* HUE_NAMES[] = {"green", "gold", "red", "slate", "blue", "violet"};

// Without an atlas the face keeps its grid and rim but has a null texture. Callers that name no
// rim get the thin one.
kit::face face_of(const engine::texture_atlas* in_atlas, const std::string& in_frame, const engine::rect& in_grid,
                  const kit::rim& in_rim = THIN_RIM) {
    return {in_atlas ? in_atlas->get_texture(in_frame) : nullptr, in_grid, in_rim};
}

// No range check: a hue beyond the last name would read past the array.
std::string hue_name(kit::hue in_hue) { return HUE_NAMES[static_cast<int>(in_hue)]; }

} // namespace

kit::face panel(const engine::texture_atlas* in_atlas) {
    return face_of(in_atlas, "detail/panel", PANEL_GRID, PANEL_RIM);
}
kit::face title(const engine::texture_atlas* in_atlas) {
    return face_of(in_atlas, "detail/title", TITLE_GRID, TITLE_RIM);
}
kit::face showcase(const engine::texture_atlas* in_atlas) { return face_of(in_atlas, "detail/stage", SHOWCASE_GRID); }
// The explicit {} keeps the default thin rim from applying to the well.
kit::face well(const engine::texture_atlas* in_atlas) { return face_of(in_atlas, "detail/well", WELL_GRID, {}); }
kit::face plate(const engine::texture_atlas* in_atlas) { return face_of(in_atlas, "detail/plate", PLATE_GRID); }
kit::face slot(const engine::texture_atlas* in_atlas, kit::hue in_hue) {
    return face_of(in_atlas, "detail/slot_" + hue_name(in_hue), SLOT_GRID);
}
kit::face button(const engine::texture_atlas* in_atlas, kit::hue in_hue) {
    // Green has no suffix: its frame is plain "btn", the one add_button uses, while red gives
    // "btn_red".
    return face_of(in_atlas, in_hue == kit::hue::green ? std::string("btn") : "btn_" + hue_name(in_hue), BUTTON_GRID);
}

text_button* add_button(engine::container* in_parent, const engine::texture_atlas* in_atlas, engine::point in_place,
                        std::string_view in_caption, engine::callback<> in_callback) {
    engine::texture* const face = in_atlas ? in_atlas->get_texture("btn") : nullptr;
    return kit::init_text_btn(in_parent, face, std::move(in_callback), in_caption, in_place.x, in_place.y,
                              {.size = CAPTION_SIZE});
}

decoration* add_sigil(engine::container* in_parent, engine::point in_center, bool in_lets_touches_through) {
    // The node is placed by its origin, so the scaled middle is taken off: for a centre of 300,
    // 200 that is 300 - 61.56 and 200 - 52.44, so 238.44, 147.56.
    decoration* const sigil = deco_util::init_deco(
        in_parent, "kinemo/dungeon/magic_print_popup", "magic_print_popup", in_center.x - SIGIL_CENTER.x * SIGIL_SCALE,
        in_center.y - SIGIL_CENTER.y * SIGIL_SCALE, false, SIGIL_SCALE, SIGIL_SCALE);
    // The sigil can be null, and is then returned as such.
    if (sigil && in_lets_touches_through) sigil->set_touchable(false);
    return sigil;
}

} // namespace packbound::reward_detail_face
