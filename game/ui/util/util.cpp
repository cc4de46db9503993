/*
 * Detaches, swaps and masks loose display objects, and converts lengths and scales between
 * resolution ratios. The conversions all pass through convert_pos_using_ratio, and their numbered
 * variants differ only in the target ratio they choose. Nothing is remembered between calls, so
 * converting the same object's scale twice applies the change twice.
 */
#include "game/ui/util/util.h"

#include "engine/vexel/image.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/conf.h"
#include "game/logic/enums.h"
#include "game/logic/log/log.h"

namespace packbound::ui::util {
namespace {

// The choice rests on the kind of build, not on how strong the device is. Off mobile it gives the
// game's own ratio, so the two conversions that use it divide and multiply by the same number and
// change nothing beyond rounding.
double build_resolution() { return conf::is_mobile() ? enums::RESOLUTION_RATIO_PC() : enums::RESOLUTION_RATIO(); }

} // namespace

std::nullptr_t util::clear_bitmap(engine::display_object* in_bitmap, const std::string& in_dispose_img_url,
                                  bool in_dispose_bitmap_data) {
    // Without a picture the address is not disposed either, because this check comes first.
    if (!in_bitmap) return nullptr;
    if (!in_dispose_img_url.empty()) file_loader::getInstance().dispose_img(in_dispose_img_url);
    // Held until it is detached: its parent may be the last to hold it.
    const engine::ref<engine::display_object> bitmap = in_bitmap;
    // Its pixels go with the last picture that shows them.
    if (auto* const picture = dynamic_cast<engine::image*>(bitmap.get());
        in_dispose_bitmap_data && picture && picture->get_texture())
        picture->set_texture(nullptr);
    bitmap->remove_from_parent();
    return nullptr;
}

engine::display_object* util::set_picture(engine::container* in_clip, engine::display_object* in_bitmap,
                                          engine::display_object* in_saved_bitmap, double in_width, double in_height) {
    if (!in_clip || !in_bitmap) return nullptr;
    if (in_saved_bitmap && !in_clip->remove_child(in_saved_bitmap))
        logic::log::log::getInstance().print_trace("set_picture", "the picture to replace is not in the clip");
    if (in_width != 0) in_bitmap->set_width(in_width);
    if (in_height != 0) in_bitmap->set_height(in_height);
    // A picture that holds the clip cannot go inside it; it is handed back all the same.
    if (const engine::container* branch = in_bitmap->as_container(); branch && branch->contains(in_clip))
        logic::log::log::getInstance().print_trace("set_picture", "the picture holds the clip");
    in_clip->add_child(in_bitmap);
    return in_bitmap;
}

engine::display_object* util::set_mask(engine::display_object* in_clip) {
    // An existing mask is kept, so a second call on the same object returns null and adds no
    // second shape.
    if (!in_clip || in_clip->mask()) return nullptr;
    const engine::ref<engine::quad> shape = engine::make<engine::quad>(in_clip->width(), in_clip->height());
    shape->set_position(in_clip->x(), in_clip->y());
    shape->set_visible(false);
    // The shape's box as the clip sees it: from the clip's own origin, in its own units.
    const double scale_x = in_clip->scale_x();
    const double scale_y = in_clip->scale_y();
    // Width and height include the object's own scale, so it is divided out: 200 wide at a scale
    // of 0.5 needs a mask 400 wide. A scale of 0 gives an empty side instead of a division by
    // zero.
    in_clip->set_mask(engine::rect{0, 0, scale_x != 0 ? in_clip->width() / scale_x : 0,
                                   scale_y != 0 ? in_clip->height() / scale_y : 0});
    // The clip is masked by now; only the shape's place beside it can fail.
    engine::container* const parent = in_clip->parent();
    if (!parent) {
        logic::log::log::getInstance().print_trace("set_mask", "no parent");
        return nullptr;
    }
    return parent->add_child(shape);
}

double util::get_proper_resolution() {
    return conf::is_low_spec() ? enums::RESOLUTION_RATIO_NORMAL() : enums::RESOLUTION_RATIO_PC();
}

double util::convert_pos_using_ratio(double in_value, double in_ratio) {
    // With a game ratio of 2 and a target of 3, 100 becomes 100 / 2 * 3 = 150. The game's ratio
    // must not be 0.
    return in_value / enums::RESOLUTION_RATIO() * in_ratio;
}

bool util::set_origin_scale(engine::display_object* in_obj, double in_convert_scale) {
    if (!in_obj) return false;
    in_obj->set_scale(convert_pos_using_ratio(in_obj->scale_x(), in_convert_scale),
                      convert_pos_using_ratio(in_obj->scale_y(), in_convert_scale));
    return true;
}

double util::convert_pos_using_ratio2(double in_value) {
    return convert_pos_using_ratio(in_value, get_proper_resolution());
}

bool util::set_origin_scale2(engine::display_object* in_obj) {
    return set_origin_scale(in_obj, get_proper_resolution());
}

double util::convert_pos_using_ratio3(double in_value) { return convert_pos_using_ratio(in_value, build_resolution()); }

bool util::set_origin_scale3(engine::display_object* in_obj) { return set_origin_scale(in_obj, build_resolution()); }

bool util::get_root_pos(const engine::display_object* in_obj, position& io_position) {
    // The sum starts from what the position already holds: from (0, 0), an object at (10, 5) in a
    // parent at (100, 20) gives (110, 25). Without an object the position stays as it was.
    for (const engine::display_object* node = in_obj; node; node = node->parent()) {
        io_position.set_x(io_position.x() + node->x());
        io_position.set_y(io_position.y() + node->y());
    }
    return true;
}

} // namespace packbound::ui::util
