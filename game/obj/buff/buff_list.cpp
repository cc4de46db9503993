/*
 * Shows status icons over a fighter and runs each through appearing, idling and fading. The list
 * asks the factory for an icon, places it once and listens for its dispose event; that event,
 * raised when the fade completes or cannot start, is what takes the icon out of both the display
 * list and `buffs_`. Hiding therefore only begins the removal, and a status shown again during its
 * fade gets the same icon back.
 */
#include "game/obj/buff/buff_list.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "engine/vexel/text_field.h"
#include "game/common_lib/font/font_finder.h"
#include "game/obj/buff/logic/data/local_data.h"

namespace packbound::obj {
namespace {

/// The show position of a status whose icon never shows.
constexpr int NEVER_SHOWN = -1;

constexpr engine::rect SLOW_TEXT_BOX{-15, 0, 100, 60};
constexpr double SLOW_TEXT_SIZE = 20;
constexpr std::uint32_t SLOW_TEXT_COLOR = 0x00FF00;

engine::ref<engine::text_field> make_time_slow_text() {
    const engine::text_format format{.font = font_finder::bitmap_number_bold_font(),
                                     .size = SLOW_TEXT_SIZE,
                                     .color = SLOW_TEXT_COLOR,
                                     .halign = text_align_enum::CENTER};
    auto text = engine::make<engine::text_field>(SLOW_TEXT_BOX.width, SLOW_TEXT_BOX.height, "-50%", format);
    text->set_position(SLOW_TEXT_BOX.x, SLOW_TEXT_BOX.y);
    return text;
}

} // namespace

buff_abstract::buff_abstract(int in_type, std::string in_path, std::string in_armature_name)
    : decoration(std::move(in_path), std::move(in_armature_name), false, "", "", false), type_(in_type) {}

void buff_abstract::made() {
    decoration::made();
    init();
}

void buff_abstract::onLoadedAramture(engine::kinemo::armature* in_clip) {
    decoration::onLoadedAramture(in_clip);
    show();
}

void buff_abstract::show(std::string_view, bool in_force) { decoration::show(buff_enum::ANI_NAME_APPEAR, in_force); }

bool buff_abstract::hide_ani() {
    // An icon already fading is left alone, so repeated calls do not restart the fade.
    if (ani_name() == buff_enum::ANI_NAME_HIDE || start_ani(buff_enum::ANI_NAME_HIDE)) return true;
    // In a list this event clears and removes the icon at once, so no member may be touched after
    // it.
    dispatch_event(EVENT_DISPOSE, this);
    return false;
}

bool buff_abstract::clear(bool in_remove_from_cache) {
    decoration::clear(in_remove_from_cache);
    // With no status left, a cleared icon can no longer be found by `get_buff`.
    type_ = buff_enum::TYPE_NONE;
    return true;
}

void buff_abstract::onCompleteAni(const std::string& in_name) {
    if (in_name == buff_enum::ANI_NAME_HIDE)
        dispatch_event(EVENT_DISPOSE, this);
    else
        start_ani(buff_enum::ANI_NAME_NORMAL);
}

bool buff_shield::hurt_ani() { return ani_name() == buff_enum::ANI_NAME_NORMAL && start_ani(ANI_NAME_DAMAGED); }

void buff_time_slow::init() {
    txt_ = add_child(make_time_slow_text());
    buff_abstract::init();
}

bool buff_time_slow::clear(bool in_remove_from_cache) {
    if (txt_) remove_child(txt_.get(), true);
    // Dropping the reference lets a second clear skip the removal.
    txt_.reset();
    return buff_abstract::clear(in_remove_from_cache);
}

engine::ref<buff_abstract> buff_factory::make(int in_type, const std::string& in_path,
                                              const std::string& in_armature_name) const {
    switch (in_type) {
    case buff_enum::TYPE_SHIELD: return engine::make<buff_shield>(in_type, in_path, in_armature_name);
    case buff_enum::TYPE_TIME_SLOW: return engine::make<buff_time_slow>(in_type, in_path, in_armature_name);
    default: return engine::make<buff_abstract>(in_type, in_path, in_armature_name);
    }
}

buff_list::buff_list() : factory_(std::make_unique<buff_factory>()) {}
buff_list::~buff_list() = default;

bool buff_list::show_buff(int in_type) {
    if (buff_abstract* shown = get_buff(in_type)) {
        shown->show();
        return true;
    }
    const buff_data* look = buff_table::getInstance().get_data_using_index(in_type);
    // The factory is gone once `clear` has run, and no new icon can be made then.
    if (!factory_ || !look || look->show_position() == NEVER_SHOWN) return false;

    engine::ref<buff_abstract> icon = factory_->make(in_type, buff_file_path(*look), look->filename());
    // Placed once, over the overlay as it is now; without one it stays at the origin.
    if (parent()) {
        const double above = parent()->height() + look->height();
        // With an overlay 100 high and an icon 40 high, `above` is 140: the top position rises
        // 140, the middle one 70. Offsets are then taken off, as y grows downward.
        const double rise = look->show_position() == buff_enum::SHOW_POS_TOP ? above : above * 0.5;
        icon->set_position(-look->width() * 0.5 - look->offset_x(), -rise - look->offset_y());
    }
    icon->add_event_listener(buff_abstract::EVENT_DISPOSE, this, [this](buff_abstract* in_icon) {
        in_icon->remove_event_listener(buff_abstract::EVENT_DISPOSE, this);
        in_icon->clear(true);
        remove_child(in_icon, true);
        // Compares the pointer's value only, so it is fine after the icon has been removed.
        std::erase(buffs_, in_icon);
    });
    add_child(icon);
    buffs_.push_back(icon.get());
    return true;
}

bool buff_list::hide_buff(int in_type) {
    buff_abstract* shown = get_buff(in_type);
    if (shown) shown->hide_ani();
    return shown != nullptr;
}

buff_abstract* buff_list::get_buff(int in_type) const {
    // Keeps TYPE_NONE from matching an icon whose type was reset by its own `clear`.
    if (in_type < 0) return nullptr;
    for (buff_abstract* icon : buffs_) {
        if (icon->type() == in_type) return icon;
    }
    return nullptr;
}

bool buff_list::reset() {
    remove_children(true);
    // The entries are bare pointers, so they must go together with the children.
    buffs_.clear();
    return true;
}

bool buff_list::clear() {
    remove_children(true);
    buffs_.clear();
    factory_.reset();
    return true;
}

} // namespace packbound::obj
