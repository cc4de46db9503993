/*
 * Builds the hub's menus from a table that gives each type its picture, caption and action.
 * add_menu has make_menu pick the class for a type, hangs the menu on its parent and places it;
 * the class then builds its button, words and badge with helpers that look the type up in the
 * table again. Most touches go through touch_menu to the row's action, while the platform menu
 * handles its own and folds two child menus in and out. refresh brings the menus that depend on
 * open events or a lock up to date.
 */
#include "game/stages/world/ui/menu/menu.h"

#include "game/common_lib/font/font_finder.h"
#include "game/common_lib/image/embed_image_names.h"

#include "game/logic/achievement/achievement_manager.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/dungeon_special/dungeon_special_enum.h"
#include "game/logic/dungeon_special/dungeon_special_manager.h"
#include "game/logic/event/event_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/leaderboard/leaderboard_manager.h"
#include "game/stages/world/object/scenery.h"
#include "game/stages/world/ui/menu/alarm.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/popup/args/event_arg.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"

#include <algorithm>
#include <array>

namespace packbound::stages::world::ui::menu {
namespace {

using namespace menu_enum;

// Measured from the menu's own origin; the negative y puts the badge above it.
constexpr engine::point ALARM_PLACE{80, -40};
constexpr engine::point EVENT_BADGE_PLACE{60, -60};
constexpr double PLUS_EVENT_BUTTON_Y = 24;
constexpr double PLATFORM_PITCH = 78;

/// The words on a menu.
struct menu_caption {
    // Below zero means no words: add_caption stops there, so a row with {} as its caption shows
    // only its picture.
    int text_id = -1;
    engine::rect box = {5, 5, 115, 50};
    double size = theme::SIZE_CAPTION;
    text_align_enum halign = text_align_enum::LEFT;
};

struct menu_row {
    int type;
    /// Of the "common" atlas, unless it is the hub's own.
    const char* frame;
    menu_caption caption;
    // A plain function pointer, so a row can hold a template instance or a lambda, but the lambda
    // must capture nothing.
    void (*act)();
    bool is_hub_frame = false;
};

bool is_event_open() { return logic::event::event_manager::getInstance().is_exist_event(); }

// The popup is a template argument rather than a parameter, so that open<...> has the bare void()
// form that a row's act needs.
template <int Popup> void open() { popup_manager::getInstance().show(Popup); }

/// For the menus that a tutorial may be waiting on.
template <int Popup> void open_and_advance() {
    // The popup is asked for before the tutorial moves on.
    open<Popup>();
    tutorial::advance_tutorial();
}

void open_event_list() {
    // Asked again at the touch, because the menu's visibility dates from its last refresh and the
    // event may have ended since.
    if (is_event_open()) popup_manager::getInstance().show(popup_enums::POPUP_EVENT, {event_arg::TAB_EVENT_LIST});
}

// Rows are found by type, so their order here is free, but a type needs a row to get a caption or
// an action. A null frame means that add_menu_btn makes no button: the event plus is given its
// face from outside, and the gift is an animation.
constexpr menu_row MENUS[] = {
    {TYPE_CARD, embed_image_common_name::btn_card, {lang_enum::MENU_CARD}, open<popup_enums::POPUP_DECK_HOME>},
    {TYPE_DUNGEON,
     embed_image_common_name::btn_dungeon,
     {lang_enum::MENU_DUNGEON},
     open_and_advance<popup_enums::POPUP_DUNGEON_READY>},
    {TYPE_INVENTORY,
     embed_image_common_name::btn_inventory,
     {lang_enum::MENU_INVENTORY},
     open<popup_enums::POPUP_CHARACTER_MANAGE>},
    {TYPE_LEVELUP,
     embed_image_common_name::btn_upgrade,
     {lang_enum::MENU_LEVEL_UP},
     open<popup_enums::POPUP_LEVELUP_CHARACTER>},
    {TYPE_MAP, embed_image_common_name::btn_map, {lang_enum::MENU_MAP}, open_and_advance<popup_enums::POPUP_MAP>},
    {TYPE_SHOP, embed_image_common_name::btn_shop, {lang_enum::MENU_MARKET}, open<popup_enums::POPUP_SHOP>},
    {TYPE_BLACKSMITH,
     embed_image_common_name::btn_blacksmith,
     {lang_enum::MENU_BUILD_UP},
     open<popup_enums::POPUP_BLACKSMITH>},
    {TYPE_RANKING,
     embed_image_common_name::btn_ranking,
     {},
     [] { logic::leaderboard::leaderboard_manager::getInstance().dispatch_show(); }},
    {TYPE_ACHIEVEMENT,
     embed_image_common_name::btn_achievement,
     {},
     [] { logic::achievement::achievement_manager::getInstance().dispatch_show(); }},
    {TYPE_SYNC,
     embed_image_common_name::btn_sync,
     {lang_enum::MENU_SAVE, {-1, 17, 72, 37}, 22, text_align_enum::CENTER},
     [] { game_etc_manager::getInstance().sync_manual(); }},
    {TYPE_PLUS_EVENT, nullptr, {lang_enum::MENU_EVENT, {1, 0, 73, 27}, 20, text_align_enum::CENTER}, open_event_list},
    {TYPE_EVENT, nullptr, {lang_enum::MENU_FREE, {-5, -15, 115, 50}}, open<popup_enums::POPUP_EVENT>},
    {TYPE_INFINITE_BRIDGE,
     embed_image_outgame_name::menu_infinite_bridge,
     {},
     [] { logic::infinite_bridge::infinite_bridge_manager::getInstance().toggle_mode(); },
     true},
    {TYPE_PLATFORM, embed_image_common_name::btn_platform_google, {}, [] {}},
};

/// Null for a type that no menu of the hub has: such a menu builds nothing.
const menu_row* row_of(int in_type) {
    // The first row of a type wins, so a second one for the same type would have no effect.
    const auto* const found = std::find_if(std::begin(MENUS), std::end(MENUS),
                                           [=](const menu_row& in_row) { return in_row.type == in_type; });
    return found == std::end(MENUS) ? nullptr : found;
}

/// A touch of a menu: the click, and then what the menu stands for.
void touch_menu(int in_type) {
    play_click();
    if (const menu_row* const row = row_of(in_type)) row->act();
}

/// The button of a menu's frame, or none without the frame.
engine::button* add_menu_btn(engine::container* in_menu, int in_type, engine::callback<> in_on_touch) {
    const menu_row* const row = row_of(in_type);
    if (!row || !row->frame) return nullptr;
    // The flag must match the atlas that holds the frame, since the name is looked up in that one
    // alone.
    engine::texture* const face = row->is_hub_frame ? outgame_texture(row->frame) : common_texture(row->frame);
    return ui_util::init_btn_using_texture(in_menu, face, nullptr, std::move(in_on_touch), 0, 0, true);
}

/// The words of a menu's type, where it has any.
void add_caption(engine::container* in_menu, int in_type) {
    const menu_row* const row = row_of(in_type);
    if (!row || row->caption.text_id < 0) return;
    const menu_caption& caption = row->caption;
    // The captions are in the title font but the event plus's, in the string font; only the hopping gift's words
    // carry an outline.
    const std::string font =
        in_type == TYPE_PLUS_EVENT ? font_finder::string_font_vexel() : font_finder::title_font_vexel();
    engine::text_field* const text =
        ui_util::init_text(in_menu, caption.box.x, caption.box.y, caption.box.width, caption.box.height, caption.size,
                           theme::LIGHT, font, caption.halign, text_align_enum::TOP);
    if (in_type == TYPE_EVENT) text->set_outline(theme::INK);
    text->set_text(lang_text(caption.text_id));
}

/// A menu with a button: the button, then the caption, then the badge.
class menu_with_btn : public menu_abstract {
public:
    using menu_abstract::menu_abstract;

protected:
    // init_btn and init_alarm are virtual: a subclass replaces one step, such as the event plus
    // with its own face, and keeps the order.
    void init() override {
        init_btn();
        add_caption(this, type());
        init_alarm();
    }
    /// The button of its frame, or none without the frame.
    void init_btn() override {
        // The type is read at the touch, so one callback serves all the subclasses that keep this
        // button.
        btn_ = add_menu_btn(this, type(), {this, [this] { touch_menu(type()); }});
    }
};

/// The card and blacksmith menus, which carry a badge that nothing lights.
class menu_with_alarm : public menu_with_btn {
public:
    using menu_with_btn::menu_with_btn;
    bool refresh() override {
        // False tells the caller that there is no badge to bring up to date.
        if (!alarm_) return false;
        alarm_->hide();
        return true;
    }

private:
    void init_alarm() override {
        // The badge takes touches itself, so it gets the same action as the button; otherwise a
        // tap on the part that sticks out above the menu would do nothing.
        alarm_ = add_child(engine::make<alarm>(engine::callback<>{this, [this] { touch_menu(type()); }}));
        alarm_->set_position(ALARM_PLACE.x, ALARM_PLACE.y);
        alarm_->hide();
    }
};

/// Leads to the list of events while one is open.
class menu_plus_event : public menu_with_btn {
public:
    // The face is only pointed to and is read when the button is built, so it must live at least
    // until then. Without one the menu has no button, but init still adds its caption.
    explicit menu_plus_event(engine::texture* in_face) : menu_with_btn(TYPE_PLUS_EVENT), face_(in_face) {}
    bool refresh() override {
        set_visible(is_event_open());
        return true;
    }

private:
    void init_btn() override {
        if (!face_) return;
        btn_ = ui_util::init_btn_using_texture(this, face_, nullptr, {this, [this] { touch_menu(type()); }}, 0,
                                               PLUS_EVENT_BUTTON_Y, true);
    }

    engine::texture* face_;
};

/// The hopping gift that leads to the free goods.
class menu_event : public menu_abstract {
public:
    menu_event() : menu_abstract(TYPE_EVENT) {}
    bool refresh() override {
        // Only the badge depends on events; the gift itself stays as show or hide left it.
        if (!badge_) return false;
        badge_->set_visible(is_event_open());
        return true;
    }
    void show() override {
        if (deco_) deco_->show("normal");
        set_visible(true);
    }
    void hide() override {
        if (deco_) deco_->hide();
        set_visible(false);
    }

private:
    // The base's steps (no button here), then the gift, its words and its badge.
    void init() override {
        menu_abstract::init();
        deco_ = deco_util::init_deco(this, "kinemo/worldmap/menu/menu_event", "menu_event", 0, 0, false);
        deco_->add_event_listener(decoration::EVENT_ANI_COMPLETE, this,
                                  [this](decoration*, const std::string& in_name) {
                                      // Once the touch animation has run, the gift goes back to
                                      // hopping. The name is checked because the event also comes
                                      // for other animations, which must not restart it.
                                      if (in_name == "touch") deco_->start_ani("normal");
                                  });
        // The gift has no button, so the tap is caught on the animation itself and sent through
        // touch_menu like that of other menus.
        kit::on_tap(deco_, {this, [this] {
                                touch_menu(type());
                                deco_->start_ani("touch", true);
                            }});
        add_caption(this, type());
        badge_ = ui_util::init_img_using_texture(this, outgame_texture(embed_image_outgame_name::event_alarm),
                                                 EVENT_BADGE_PLACE.x, EVENT_BADGE_PLACE.y);
    }

    engine::ref<decoration> deco_;
    engine::ref<engine::image> badge_;
};

/// Switches the gate between the campaign and the infinite bridge, once that is open.
class menu_infinite_bridge : public menu_with_btn {
public:
    menu_infinite_bridge() : menu_with_btn(TYPE_INFINITE_BRIDGE) {}
    bool refresh() override {
        using namespace logic::dungeon_special;
        const auto* const row =
            data::local_data::getInstance().get_data_using_index(dungeon_special_enum::INDEX_INFINITE_BRIDGE);
        // A missing row is treated like a locked one. Hiding the menu is a full refresh too, hence
        // true.
        if (!row || dungeon_special_manager::getInstance().is_locked(row)) {
            hide();
            return true;
        }
        show();
        const bool is_on = logic::infinite_bridge::infinite_bridge_info_manager::getInstance().is_mode();
        // The button is built with the "off" face from the table, and a touch only toggles the
        // mode; the face follows at the next refresh. If the wanted picture is missing, the old
        // one stays.
        engine::texture* const face = outgame_texture(is_on ? embed_image_outgame_name::menu_infinite_bridge_on
                                                            : embed_image_outgame_name::menu_infinite_bridge);
        if (btn_ && face) btn_->set_texture(face);
        return true;
    }
};

/// Unfolds the game service's lists beside it.
class menu_platform : public menu_with_btn {
public:
    menu_platform() : menu_with_btn(TYPE_PLATFORM) {}

private:
    void init() override {
        menu_with_btn::init();
        // The children stand in a row to the right, at 78 and 156. On iOS the second slot stays
        // null, which is why the loops over children_ test each entry.
        children_[0] = add_menu(this, TYPE_RANKING, PLATFORM_PITCH, 0);
        if (!enums::is_ios()) children_[1] = add_menu(this, TYPE_ACHIEVEMENT, 2 * PLATFORM_PITCH, 0);
        for (menu_abstract* child : children_)
            if (child) child->hide();
        is_showing_ = false;
    }
    // The click, then it folds when unfolded and unfolds when folded.
    void init_btn() override {
        // This callback replaces touch_menu, so the table's action for the platform type is empty
        // and the click has to be played here.
        btn_ = add_menu_btn(this, type(), {this, [this] {
                                               play_click();
                                               is_showing_ = !is_showing_;
                                               for (menu_abstract* child : children_)
                                                   if (child) is_showing_ ? child->show() : child->hide();
                                           }});
    }

    /// Ranking, and achievement but on iOS.
    std::array<menu_abstract*, 2> children_{};
    // Has to agree with what the children show: init hides them and sets it to false, and each
    // touch flips both together.
    bool is_showing_ = false;
};

// The menus that only lead somewhere.
#define PLAIN_MENU(name, base, type)                                                                                   \
    class name : public base {                                                                                         \
    public:                                                                                                            \
        name() : base(type) {}                                                                                         \
    };
// Each line makes a class whose constructor takes no arguments and hands the type to its base. The
// base decides about the badge: menu_with_alarm adds one, menu_with_btn does not.
PLAIN_MENU(menu_card, menu_with_alarm, TYPE_CARD)
PLAIN_MENU(menu_blacksmith, menu_with_alarm, TYPE_BLACKSMITH)
PLAIN_MENU(menu_dungeon, menu_with_btn, TYPE_DUNGEON)
PLAIN_MENU(menu_inventory, menu_with_btn, TYPE_INVENTORY)
PLAIN_MENU(menu_levelup, menu_with_btn, TYPE_LEVELUP)
PLAIN_MENU(menu_map, menu_with_btn, TYPE_MAP)
PLAIN_MENU(menu_shop, menu_with_btn, TYPE_SHOP)
PLAIN_MENU(menu_ranking, menu_with_btn, TYPE_RANKING)
PLAIN_MENU(menu_achievement, menu_with_btn, TYPE_ACHIEVEMENT)
PLAIN_MENU(menu_sync, menu_with_btn, TYPE_SYNC)
#undef PLAIN_MENU

engine::ref<menu_abstract> make_menu(int in_type, engine::texture* in_face) {
    // A new menu type needs a case here as well as a row in MENUS. in_face matters to the event
    // plus alone; the other cases ignore it.
    switch (in_type) {
    case TYPE_CARD: return engine::make<menu_card>();
    case TYPE_BLACKSMITH: return engine::make<menu_blacksmith>();
    case TYPE_DUNGEON: return engine::make<menu_dungeon>();
    case TYPE_INVENTORY: return engine::make<menu_inventory>();
    case TYPE_LEVELUP: return engine::make<menu_levelup>();
    case TYPE_MAP: return engine::make<menu_map>();
    case TYPE_SHOP: return engine::make<menu_shop>();
    case TYPE_RANKING: return engine::make<menu_ranking>();
    case TYPE_ACHIEVEMENT: return engine::make<menu_achievement>();
    case TYPE_SYNC: return engine::make<menu_sync>();
    case TYPE_PLUS_EVENT: return engine::make<menu_plus_event>(in_face);
    case TYPE_EVENT: return engine::make<menu_event>();
    case TYPE_INFINITE_BRIDGE: return engine::make<menu_infinite_bridge>();
    case TYPE_PLATFORM: return engine::make<menu_platform>();
    // An unknown type still yields a plain menu instead of null, so add_menu can place the result
    // without a test.
    default: return engine::make<menu_abstract>(in_type);
    }
}

} // namespace

void menu_abstract::on_dispose() {
    // The menu's own parts go first, and the base's clean-up runs last.
    btn_.dispose_and_reset();
    alarm_.dispose_and_reset();
    sprite::on_dispose();
}

// The parent must not be null. The returned pointer is for reaching the menu, as menu_platform
// does with its children, and does not own it.
menu_abstract* add_menu(engine::container* in_parent, int in_type, double in_x, double in_y, engine::texture* in_face) {
    menu_abstract* const made = in_parent->add_child(make_menu(in_type, in_face));
    made->set_position(in_x, in_y);
    return made;
}

} // namespace packbound::stages::world::ui::menu
