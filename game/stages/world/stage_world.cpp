/*
 * Runs the hub between games: it loads the pictures, builds the scenes, and leads the team through
 * the gate to the next stage. init() works through callbacks, and show() follows once everything
 * is in; show() subscribes to the managers, resets the scenes and decides between intro, title and
 * plain arrival. A start goes from EVENT_ENTER_GAME through a movement state to EVENT_START, then
 * the curtain, then next_stage(). The game type is shared state that steers this whole path.
 * hide() ends in dispose(), so the hub must be built again before it can show.
 */
#include "game/stages/world/stage_world.h"

#include "engine/kinemo/world_clock.h"
#include "engine/vexel/asset_store.h"
#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/pvp_hero/logic/pvp_hero_enum.h"
#include "game/loading/loading_manager.h"
#include "game/logic/Session.h"
#include "game/logic/buff_doll/buff_doll_time_manager.h"
#include "game/logic/card/card_manager.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_manager.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/story/story_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/world/brain.h"
#include "game/stages/world/object/scenery.h"
#include "game/stages/world/scene/character_scene.h"
#include "game/stages/world/scene/deco_scene.h"
#include "game/stages/world/scene/ui_scene.h"
#include "game/stages/world/state/world_states.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/popup/args/dungeon_ready_arg.h"
#include "game/ui/popup/args/level_up_arg.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/screen.h"

namespace packbound::stages::world {
namespace {

using logic::dress::full_set::full_set_manager;
using logic::stage_data::stage_data_manager;
using logic::stage_data::stage_data_enum::LEVEL_NORMAL;
using obj::pet_info_manager;
using tutorial::tutorial_enum;
using tutorial::tutorial_manager;

constexpr engine::point TITLE_PLACE{161, 632};
// The ground lies under everything and the roof over the team, whatever else the stage holds.
constexpr int BG_CHILD_INDEX = 0;
// Fits the order of making in init(): ground 0, lower menus 1, dark overlay 2, team 3, roof 4. The
// decorations, the upper controls and the title come after it. A scene added before the roof would
// shift this number.
constexpr int ROOF_CHILD_INDEX = 4;
constexpr theme::color DARK_COLOR = 0x2D2826;
constexpr double DARK_ALPHA = 0.57;
// The overlay reaches a fifth beyond the screen height; on a screen 1000 high it is 1200 high.
constexpr double DARK_OVERHANG = 1.2;
constexpr double UI_FADE_SEC = 1.5;
constexpr double CURTAIN_SEC = 1;
constexpr double PET_POINTER_MARGIN = 20;

// The title on arriving from the login, and in the intro.
constexpr double TITLE_IN_SEC = 2;
constexpr double TITLE_DELAY_SEC = 1;
// Fades are given in seconds and timers in milliseconds. The title waits 1 s and fades in over 2
// s, so it is fully there just as these 3000 ms end. It then fades for 1.5 s, and the controls
// begin to come 1300 ms into that, at 4.3 s, shortly before the title is gone at 4.5 s.
constexpr double TITLE_STAY_MS = 3000;
constexpr double TITLE_OUT_SEC = 1.5;
constexpr double TITLE_TO_UI_MS = 1300;
constexpr double INTRO_TITLE_DELAY_SEC = 0.5;
constexpr double INTRO_TITLE_OUT_SEC = 2.5;
constexpr double INTRO_TITLE_STEP_MS = 2300;

/// Where the gate leads in one game type.
struct route {
    int game_type;
    int stage_id;
    const char* loading_picture;
};

// The first row doubles as the fallback of current_route(), so the normal game has to stay on top.
constexpr route ROUTES[] = {
    {game_enum::GAME_TYPE_NORMAL, stage_enum::ID_FIELD, "full_img/game/loading.jpg"},
    {game_enum::GAME_TYPE_DUNGEON, stage_enum::ID_DUNGEON, "full_img/dungeon/loading.jpg"},
    {game_enum::GAME_TYPE_BOSS_DUNGEON, stage_enum::ID_BOSS_DUNGEON, "full_img/dungeon/loading.jpg"},
    {game_enum::GAME_TYPE_INFINITE_DUNGEON, stage_enum::ID_INFINITE_BRIDGE, "full_img/infinite_bridge/loading.jpg"},
    {game_enum::GAME_TYPE_PVP, stage_enum::ID_PVP_HERO, logic::pvp_hero::pvp_hero_enum::loading_img_path},
    {game_enum::GAME_TYPE_FIRE_MOUNTAIN, stage_enum::ID_FIRE_MOUNTAIN, "full_img/dungeon/loading.jpg"},
    {game_enum::GAME_TYPE_CUBE_DUNGEON, stage_enum::ID_CUBE_DUNGEON, "full_img/dungeon/loading.jpg"},
};

// Looks the type up anew on each call. The curtain takes its picture from here and next_stage()
// its stage, so the game type must not change between the two.
const route& current_route() {
    for (const route& candidate : ROUTES) {
        if (candidate.game_type == game_manager::getInstance().game_type()) return candidate;
    }
    return ROUTES[0];
}

} // namespace

// True when the second scene has data, has no entry yet in story_data_manager, and the player
// stands on stage 1 of the normal level. Saying yes also reserves the scene for the story stage,
// so ask only when about to go there, as next_stage() does.
bool stage_world::check_show_intro() {
    using namespace logic::story;
    const stage_data_manager& progress = stage_data_manager::getInstance();
    if (!story_manager::getInstance().get_data(story_enum::INDEX_SCENE2) ||
        story_data_manager::getInstance().is_exist(story_enum::INDEX_SCENE2) ||
        progress.current_level() != LEVEL_NORMAL || progress.current_stage() != 1)
        return false;
    story_manager::getInstance().reserved_show_index = story_enum::INDEX_SCENE2;
    return true;
}

// Opens at most one popup per call, in the order update, new pieces, bridge reset. Each notice is
// cleared only in its own branch, so one that was passed over is still waiting at the next call.
void stage_world::check_show_additional_popup() {
    if (tutorial_manager::getInstance().is_playing(tutorial::tutorial_enum::TYPE_NONE)) return;
    popup_manager& popups = popup_manager::getInstance();
    auto& pieces = logic::rebirth_piece::rebirth_piece_info_manager::getInstance();
    // Read before the count is cleared, because the text needs it: after a gain of 3 the popup
    // names 3, the stored count goes to 0, and the next call finds nothing new.
    const int new_pieces = pieces.recent_gain_count();
    if (logic::Session& session = logic::Session::getInstance(); session.need_minor_update()) {
        // Cleared before the popup opens, so the notice comes once, whatever the player answers.
        session.reset_need_minor_update();
        popups.show_common_confirm_popup(
            lang_text(lang_enum::TXT_CONFIRM), lang_text(lang_enum::TXT_UPDATE),
            {&popups, [] { game_manager::getInstance().show_webpage(enums::market_url()); }});
    } else if (new_pieces > 0) {
        pieces.recent_gain_count(0);
        const auto open_pieces = [] {
            popup_manager::getInstance().show(popup_enums::POPUP_LEVELUP_CHARACTER, {level_up_arg::TAB_REBIRTH_PIECE});
        };
        popups.show_common_confirm_popup(lang_text(lang_enum::TXT_CONFIRM),
                                         lang_text(lang_enum::TXT_REBIRTH_PIECE_GET, new_pieces),
                                         {&popups, open_pieces});
    } else if (std::exchange(logic::infinite_bridge::infinite_bridge_manager::getInstance().is_reserved_show_reset_ui,
                             false)) {
        // The condition above has already cleared the reservation. It is evaluated only when
        // neither an update nor new pieces came first, so otherwise the reservation is kept.
        popups.show(popup_enums::POPUP_DUNGEON_READY, {dungeon_ready_arg::TAB_INFINITE_BRIDGE});
    }
}

namespace {

void play_music() { sound_manager::getInstance().play_bgm(sound_enum::BGM_OUTGAME); }

void ask_to_quit() {
    popup_manager::getInstance().show_common_popup(
        lang_text(lang_enum::TXT_EXIT), common_popup_btn_data{common_popup::BTN_CANCEL, {}},
        common_popup_btn_data{common_popup::BTN_OK, {&game_etc_manager::getInstance(), &game_etc_manager::exit_game}});
}

/// Every subscription of the hub, the picture loads of a hub still building among them.
void remove_events(const stage_world* in_stage, engine::sprite* in_root) {
    // The root is null after dispose() has released it, and a repeated call must still get
    // through. Every manager that show() subscribes to needs its line here, since the callbacks
    // hold a plain pointer to the hub.
    if (in_root) in_root->remove_event_listeners(in_stage);
    image_manager::getInstance().remove_event_listeners(in_stage);
    game_manager::getInstance().remove_event_listeners(in_stage);
    tutorial_manager::getInstance().remove_event_listeners(in_stage);
    stage_data_manager::getInstance().remove_event_listeners(in_stage);
    logic::infinite_bridge::infinite_bridge_info_manager::getInstance().remove_event_listeners(in_stage);
    full_set_manager::getInstance().remove_event_listeners(in_stage);
    logic::rebirth_piece::rebirth_piece_manager::getInstance().remove_event_listeners(in_stage);
    logic::deck::deck_manager::getInstance().remove_event_listeners(in_stage);
    obj::pet_manager::getInstance().remove_event_listeners(in_stage);
}

// The arrows switch between costume sets, so a single set leaves nothing to switch to: 1 gives
// false, 2 gives true.
bool has_spare_costume() { return logic::dress::full_set::full_set_info_manager::getInstance().item_length() > 1; }

// With no more pets than the team uses there is none to swap in, so equal counts give false.
bool has_spare_pet() { return pet_info_manager::getInstance().data_length() > obj::pet_enum::USE_PET_COUNT; }

/// The stat panel follows the hero's costume set while the hero is the one selected.
void refresh_hero_stat(scene::ui_scene& in_ui) {
    // Without this check a costume change would write the hero's numbers over those of a selected
    // pet.
    if (in_ui.select_character_arrow()->is_select_hero())
        in_ui.stat()->refresh_hero(full_set_manager::getInstance().current_full_set_index());
}

/// The dark overlay over the background and the lower menus, with the roof darkened under it.
void set_dark(engine::image& in_dark, world::roof& in_roof, bool in_is_dark) {
    // The roof is a later child than the overlay and is not dimmed by it, so it has a dark look of
    // its own. Both are switched here together to keep them in step.
    in_dark.set_visible(in_is_dark);
    in_is_dark ? in_roof.set_dark() : in_roof.set_normal();
}

} // namespace

// Returns before the hub is complete. The lambdas below are copied into the listeners, because
// they run after this call has ended; whichever load finishes last brings the hub up.
void stage_world::init() {
    ui_util::set_origin_scale3(this);
    vexel_main_ = game_manager::getInstance().vexel_root();
    is_loaded_bg_ = false;
    is_loaded_roof_ = false;
    // The atlas, the contents and both pictures each check whether the hub is whole once they are in.
    const auto check_complete_load = [this] {
        // is_built_ matters when a picture is ready at once: its event can then arrive while
        // init_contents is still making the other scenes, and show() would reach for ones that do
        // not exist yet.
        if (!is_built_ || !is_loaded_atlas_ || !is_loaded_bg_ || !is_loaded_roof_) return;
        complete_load();
        show();
    };
    const auto init_contents = [this, check_complete_load] {
        is_loaded_atlas_ = true;
        // Made before the scenes, since state_machine() goes through it.
        brain_ = engine::make<world::brain>(this);
        bg_ = engine::make<world::bg>();
        // Subscribed before init(), so that a picture which is ready at once is not missed. The
        // roof below follows the same order.
        bg_->add_event_listener(world::bg::EVENT_LOADED_BG, this, [this, check_complete_load] {
            is_loaded_bg_ = true;
            check_complete_load();
        });
        bg_->init();
        add_child_at(bg_, BG_CHILD_INDEX);
        ui_btm_ = add_child(engine::make<scene::ui_btm_scene>());
        img_dark_ =
            kit::init_rect(this, {0, 0, enums::WIDTH(), enums::HEIGHT() * DARK_OVERHANG}, DARK_COLOR, DARK_ALPHA);
        // The overlay covers the ground and the lower menus but lies under the team, so a tap
        // beside the figures drops the selection while a tap on another figure can still reach it.
        kit::on_tap(img_dark_, {this, &stage_world::hide_stat});
        characters_ = add_child(engine::make<scene::character_scene>());
        roof_ = engine::make<world::roof>();
        roof_->add_event_listener(world::roof::EVENT_LOADED, this, [this, check_complete_load] {
            is_loaded_roof_ = true;
            check_complete_load();
        });
        roof_->init();
        add_child_at(roof_, ROOF_CHILD_INDEX);
        deco_ = add_child(engine::make<scene::deco_scene>());
        ui_ = add_child(engine::make<scene::ui_scene>(this));
        title_ = add_child(engine::make<world::title>());
        title_->set_position(TITLE_PLACE.x, TITLE_PLACE.y);
        is_built_ = true;
        // Catches the case where both pictures came in before is_built_ was set; their own checks
        // were turned away then.
        check_complete_load();
    };
    // True means the atlas is ready and the contents can be built now. Otherwise they wait for the
    // manager's load event.
    if (image_manager::getInstance().init_outgame()) return init_contents();
    image_manager::getInstance().add_event_listener(image_manager::EVENT_COMPLETE_LOAD, this, [this, init_contents] {
        image_manager::getInstance().remove_event_listeners(this);
        init_contents();
    });
}

void stage_world::show() {
    // A hub that already shows is left as it is, and one still loading is refused; this is why
    // init() calls complete_load() before show().
    if (visible() || check_loading()) return;
    notice_manager::getInstance().show_notice("");
    reset();
    // Subscribes on the first showing only. hide() and dispose() lower the flag again when they
    // remove the listeners, so no callback is registered twice.
    if (!std::exchange(did_add_event_, true)) {
        game_manager& game = game_manager::getInstance();
        // Closes the curtain with the picture for the current game type and goes to next_stage()
        // from its callback. Touches stay off in between; next_stage() turns them on again if the
        // gate leads nowhere.
        const auto start = [this] {
            loading_manager::getInstance().show_curtain(true, {this, &stage_world::next_stage}, CURTAIN_SEC,
                                                        theme::BLACK, img_path(current_route().loading_picture));
            set_touchable(false);
        };
        game.add_event_listener(game_enum::EVENT_ENTER_GAME, this, [this, start] {
            // Only a team at rest can set off. A second request during the movement would
            // otherwise restart it.
            if (state_machine()->current_state() != &engine::instance<state::state_idle>()) return;
            hide_stat();
            ui_->hide();
            ui_btm_->hide();
            // The hero match draws the curtain at once. The other types move the team first, and
            // for them the curtain waits for EVENT_START, heard below.
            switch (game_manager::getInstance().game_type()) {
            case game_enum::GAME_TYPE_PVP: return start();
            case game_enum::GAME_TYPE_FIRE_MOUNTAIN:
                state_machine()->change_state(&engine::instance<state::state_move_back>());
                return;
            default: state_machine()->change_state(&engine::instance<state::state_move>()); return;
            }
        });
        game.add_event_listener(game_enum::EVENT_START, this, start);
        game.add_event_listener(game_enum::EVENT_TOUCH_UNIT, this, &stage_world::onTouchUnit);
        game.add_event_listener(game_enum::EVENT_TOUCH_BACK_BTN, this, ask_to_quit);
        game.add_event_listener(game_enum::EVENT_PLAY_BGM, this, play_music);
        game.add_event_listener(game_enum::EVENT_CURRENT_LEVEL_REFRESH, this, [this] {
            ui_->refresh_stage();
            // The ground and the roof of another difficulty are new pieces, in the places of the old ones.
            // The hub shows, so their loads complete the load state only.
            const auto check_complete_load = [this] {
                if (is_built_ && is_loaded_atlas_ && is_loaded_bg_ && is_loaded_roof_) complete_load();
            };
            // The old ground goes before the new one is put in, so the child indices count out as
            // they did in init().
            bg_->dispose();
            bg_ = engine::make<world::bg>();
            bg_->add_event_listener(world::bg::EVENT_LOADED_BG, this, [this, check_complete_load] {
                is_loaded_bg_ = true;
                check_complete_load();
            });
            add_child_at(bg_, BG_CHILD_INDEX);
            bg_->init();
            roof_->dispose();
            roof_ = engine::make<world::roof>();
            roof_->add_event_listener(world::roof::EVENT_LOADED, this, [this, check_complete_load] {
                is_loaded_roof_ = true;
                check_complete_load();
            });
            // The new ground is already back at 0, so index 4 again means just above the team.
            add_child_at(roof_, ROOF_CHILD_INDEX);
            roof_->init();
        });
        // A skipped intro never gets to the steps that bring the team and the controls.
        game.add_event_listener(game_enum::EVENT_TOTURIAL_END, this, [this] {
            // show_ui() lowers this flag, so an intro that ran to its end is ignored here, as is
            // the end of any other tutorial.
            if (!awaits_intro_) return;
            reset();
            characters_->show();
            show_ui();
        });
        vexel_main_->add_event_listener(engine::ENTER_FRAME, this, [this] {
            const double elapsed = game_manager::getInstance().elapsed_time();
            // A frame without elapsed time moves neither the team nor the animations.
            if (elapsed == 0) return;
            // The state goes first, so an animation it starts in this frame is advanced in the
            // same frame.
            state_machine()->update(elapsed);
            engine::kinemo::world_clock::getInstance().advance_time(elapsed);
        });
        using logic::deck::deck_manager;
        using logic::infinite_bridge::infinite_bridge_info_manager;
        using logic::rebirth_piece::rebirth_piece_manager;
        using obj::pet_manager;
        stage_data_manager::getInstance().add_event_listener(stage_data_manager::EVENT_SELECT_CURRENT_STAGE, this,
                                                             [this] { ui_->refresh_stage(); });
        full_set_manager::getInstance().add_event_listener(full_set_manager::EVENT_REFRESH, this,
                                                           [this] { refresh_hero_stat(*ui_); });
        full_set_manager::getInstance().add_event_listener(full_set_manager::EVENT_BUY, this, [this] {
            // Undoes what onTouchUnit() did for a hero with a single set: it hid the arrows, and
            // the purchase that makes two sets brings them back without a new selection.
            if (ui_->select_character_arrow()->is_select_hero() && has_spare_costume())
                ui_->select_character_arrow()->show();
        });

        const auto refresh_cards = [this] {
            if (ui::menu::menu_abstract* const card = ui_btm_->card()) card->refresh();
        };
        deck_manager::getInstance().add_event_listener(deck_manager::EVENT_TAKE, this, refresh_cards);
        deck_manager::getInstance().add_event_listener(deck_manager::EVENT_RECEIVE_REWARD, this, refresh_cards);
        deck_manager::getInstance().add_event_listener(deck_manager::EVENT_REFRESH_NEW, this, refresh_cards);

        pet_manager::getInstance().add_event_listener(pet_manager::EVENT_REFRESH, this, [this] {
            // The pets are made anew, so a selection would still point at a figure that is gone;
            // it is dropped right after.
            characters_->refresh_pet();
            hide_stat();
        });
        pet_manager::getInstance().add_event_listener(
            pet_manager::EVENT_REFRESH_SLOT, this, [this](const obj::pet_slot_change& in_change) {
                // A change of one slot keeps the selection, unlike the full refresh above. The new
                // pet turns to the front, and the panel and the arrows move over to it. Null means
                // no figure carries that index, and then nothing changes.
                obj::pet::pet* const joined = characters_->pet_list()->get_pet(in_change.new_index);
                if (!joined) return;
                joined->show_front();
                ui_->stat()->refresh_pet(in_change.new_index);
                ui_->select_character_arrow()->set_pos(joined->center_x(), joined->center_y());
            });
        tutorial_manager::getInstance().add_event_listener(
            tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE, this, [this](int in_state) {
                tutorial_manager& guide = tutorial_manager::getInstance();
                // The intro's own requests go through whatever runs; a control is pointed at only for a running
                // tutorial.
                const bool is_intro_request =
                    in_state >= tutorial_enum::STATE_INTRO_TITLE_SHOW && in_state <= tutorial_enum::STATE_INTRO_UI_SHOW;
                if (!is_intro_request && !guide.is_playing(tutorial_enum::TYPE_NONE)) return;
                switch (in_state) {
                case tutorial_enum::STATE_INTRO_TITLE_SHOW:
                    title_->show_using_delay(TITLE_IN_SEC, INTRO_TITLE_DELAY_SEC);
                    // Asks for the following step with a delay of 2300 ms, while the title needs
                    // 0.5 + 2 = 2.5 s to come in, so the team may set off in its last moments.
                    guide.next_step(INTRO_TITLE_STEP_MS);
                    break;
                case tutorial_enum::STATE_INTRO_CHARACTER_WALK:
                    // reset_ui() hid the team for the intro, so it has to appear before it can
                    // walk in.
                    characters_->show();
                    state_machine()->change_state(&engine::instance<state::state_intro_move>());
                    break;
                case tutorial_enum::STATE_INTRO_TITLE_HIDE:
                    title_->hide(0, INTRO_TITLE_OUT_SEC);
                    guide.next_step(INTRO_TITLE_STEP_MS);
                    break;
                case tutorial_enum::STATE_INTRO_UI_SHOW: show_ui(); break;
                case tutorial_enum::STATE_MAP_BTN_FIND: tutorial::point_tutorial_at(ui_btm_->btn_map()); break;
                case tutorial_enum::STATE_DUNGEON_BTN_FIND: tutorial::point_tutorial_at(ui_->menu_dungeon()); break;
                case tutorial_enum::STATE_OPTION_BTN_FIND: tutorial::point_tutorial_at(ui_->btn_option()); break;
                case tutorial_enum::STATE_PET_CHANGE_ARROW_FIND:
                    tutorial::point_tutorial_at(ui_->select_character_arrow()->btn_arrow_left());
                    break;
                case tutorial_enum::STATE_PET_CHANGE_SRC_FIND:
                    // This step points at the first pet in the file. With no pet there is nothing
                    // to tap, so the tutorial ends instead of waiting forever.
                    if (const obj::pet::pet* const first = characters_->pet_list()->get_pet_using_list_index(0)) {
                        const engine::rect body{first->origin_x(), first->origin_y(), first->width(), first->height()};
                        guide.next_step(0, body.grown(PET_POINTER_MARGIN));
                    } else {
                        guide.end();
                    }
                    break;
                default: break;
                }
            });
        infinite_bridge_info_manager::getInstance().add_event_listener(
            infinite_bridge_info_manager::EVENT_REFRESH_MODE, this, &stage_world::refresh_infinite_bridge_mode);
        rebirth_piece_manager::getInstance().add_event_listener(
            rebirth_piece_manager::EVENT_REBIRTH_PIECE_USE, this,
            [this](int in_unit_type, int, const logic::rebirth_piece_use::rebirth_piece_use_info*) {
                // The panel's refresh concerns the hero's numbers only, so pieces used on other
                // unit types are passed over.
                if (in_unit_type == obj::unit_enum::UNIT_TYPE_HERO) refresh_hero_stat(*ui_);
            });
    }
    loading_manager::getInstance().hide_curtain(true);
    refresh();
    deco_->show_deco();
    play_music();
    set_touchable(true);
    set_visible(true);
    // Has to come before reset_ui(): it may start the intro, and reset_ui() asks whether the intro
    // is playing to decide if the team and the controls are hidden.
    check_tuto();
    reset_ui();
    // A quit between paying for a pick and choosing its card leaves the choice waiting.
    logic::card::offer_pending_pick();
    logic::buff_doll::buff_doll_time_manager::getInstance().stop_timer();
    logic::log::log::getInstance().track_page_view(logic::log::log_enum::PATH_WORLD);
}

// Hiding is final: the call ends in dispose(), which frees the scenes and the atlas. The hub is
// marked invisible first, so a curtain callback that still arrives finds next_stage() doing
// nothing.
void stage_world::hide() {
    set_visible(false);
    remove_events(this, vexel_main_);
    did_add_event_ = false;
    if (deco_) deco_->hide_deco();
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    dispose();
}

// Copes with a hub that is only partly built, or already taken down by hide(); hence the null
// checks. The listeners go first, so no event reaches a scene on its way out.
void stage_world::dispose() {
    remove_events(this, vexel_main_);
    did_add_event_ = false;
    // The states act on the stage and its scenes, so the brain is stopped while these still exist.
    if (brain_) brain_->clear();
    brain_.dispose_and_reset();
    engine::display_object* const scenes[] = {bg_, ui_, ui_btm_, characters_, img_dark_, deco_, roof_, title_};
    for (engine::display_object* const scene : scenes)
        if (scene) scene->dispose();
    // Removed only after the scenes, which draw their pictures from this atlas.
    game_manager::getInstance().asset_manager()->remove_atlas(image_manager::TEXTURE_ATLAS_OUTGAME);
    // With all four flags down, a new init() waits for each part again instead of showing a
    // half-built hub.
    is_built_ = false;
    is_loaded_atlas_ = false;
    is_loaded_bg_ = false;
    is_loaded_roof_ = false;
    reset_load();
    // A pending title step would otherwise call show_ui() on scenes that have been disposed.
    title_timer_.clear();
    vexel_main_.reset();
}

// Puts the square back to its resting state, on arrival, after a skipped intro and after a gate
// that led nowhere. All scenes must exist, since none is checked.
void stage_world::reset() {
    ui_->reset();
    ui_btm_->reset();
    characters_->reset();
    title_->hide(0, 0);
    set_dark(*img_dark_, *roof_, false);
    ui_->refresh_stage();
    // Drops the type chosen for the last start. The idle state set next is the one from which
    // EVENT_ENTER_GAME is accepted.
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_NORMAL);
    state_machine()->change_state(&engine::instance<state::state_idle>());
}

void stage_world::refresh() {
    obj::hero_manager::getInstance().refresh_stat(nullptr, false);
    if (ui::menu::menu_abstract* const card = ui_btm_->card()) card->refresh();
    logic::deck::deck_manager::getInstance().take_boss_deck();
    refresh_infinite_bridge_mode();
}

// The mode shows in three places, the menu, the light and the floor sign, and they are refreshed
// together so that they agree. Runs on arrival and at each change of mode.
void stage_world::refresh_infinite_bridge_mode() {
    if (ui::menu::menu_abstract* const bridge = ui_->menu_infinite_bridge()) bridge->refresh();
    deco_->infinite_bridge_light()->refresh();
    ui_->refresh_stage();
}

// Valid from the building of the contents until dispose(), which releases the brain.
packbound::state_machine<stage_world>* stage_world::state_machine() const { return brain_->state_machine(); }

obj::hero::hero* stage_world::hero() const { return characters_->hero(); }

obj::pet_list* stage_world::pet_list() const { return characters_->pet_list(); }

void stage_world::move_pet(double in_distance) { characters_->move_pet(in_distance); }

// Chooses between three arrivals. The intro hides team and controls until its own steps bring
// them; coming from the login or the prologue plays the title first; from anywhere else the
// controls are already up from reset(), and only the popups are added.
void stage_world::reset_ui() {
    const stage_enum::stage_id came_from = stage_manager::getInstance().prev_stage_id();
    awaits_intro_ = tutorial_manager::getInstance().is_playing(tutorial_enum::TYPE_INTRO);
    if (awaits_intro_) {
        characters_->hide();
        hide_ui();
    } else if (came_from == stage_enum::ID_LOGIN || came_from == stage_enum::ID_PROLOGUE) {
        hide_ui();
        title_->show_using_delay(TITLE_IN_SEC, TITLE_DELAY_SEC);
        const auto take_title_down = [this] {
            title_->hide(0, TITLE_OUT_SEC);
            // The same timer carries both steps: its first timeout takes the title down and sets
            // the second, which brings the controls. Clearing it in dispose() therefore stops the
            // chain at either point.
            title_timer_.set_timeout({this, &stage_world::show_ui}, TITLE_TO_UI_MS);
        };
        title_timer_.set_timeout({this, take_title_down}, TITLE_STAY_MS);
    } else {
        popup_manager::getInstance().show(popup_enums::POPUP_STAT);
        check_show_additional_popup();
    }
}

void stage_world::show_ui() {
    // From here the end of a tutorial no longer resets the hub; see the EVENT_TOTURIAL_END
    // listener in show().
    awaits_intro_ = false;
    ui_->show(UI_FADE_SEC);
    ui_btm_->show(UI_FADE_SEC);
    characters_->set_touchable(true);
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    check_show_additional_popup();
}

void stage_world::hide_ui() {
    ui_->hide(0, 0);
    ui_btm_->hide(0, 0);
    characters_->set_touchable(false);
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
}

// The first touch on a figure selects it, and a further touch on the selected one opens its
// management popup. The arrows remember who is selected and report whether the touch was new.
void stage_world::onTouchUnit(obj::unit::unit* in_unit) {
    // The figures of a screen above the hub report their touches too.
    if (!characters_->contains(in_unit)) return;
    const bool is_hero = in_unit == characters_->hero();
    select_character_arrow* const arrows = ui_->select_character_arrow();
    // For a pet the arrows want the slot it fills, not its own index, so that is looked up first.
    const bool is_new = is_hero ? arrows->select_hero(in_unit->center_x(), in_unit->center_y())
                                : arrows->select_unit(pet_info_manager::getInstance().get_slot_index(in_unit->index()),
                                                      in_unit->center_x(), in_unit->center_y());
    if (!is_new) {
        // The hero has no pet index, so -1 goes in its place.
        obj::hero_manager::getInstance().show_manage_popup(is_hero, is_hero ? -1 : in_unit->index());
        return;
    }

    // Everybody turns away first and the chosen one then turns round; the other order would turn
    // the chosen one away as well.
    characters_->show_back_character();
    in_unit->show_front();
    if (is_hero) {
        ui_->stat_item()->show();
        ui_->stat()->show();
        characters_->show_select(in_unit->center_x(), in_unit->center_y());
        set_dark(*img_dark_, *roof_, true);
        // Works only after select_hero() above, because it asks the arrows whether the hero is the
        // one selected.
        refresh_hero_stat(*ui_);
        if (!has_spare_costume()) arrows->hide(false);
        return;
    }
    ui_->stat()->refresh_pet(in_unit->index());
    ui_->stat_item()->show();
    characters_->show_select(in_unit->center_x(), in_unit->center_y());
    set_dark(*img_dark_, *roof_, true);
    if (!has_spare_pet()) arrows->hide(false);
    tutorial::advance_tutorial();
}

// Undoes everything onTouchUnit() put up. Also runs when the team sets off and when the pets are
// made anew, so it has to work with nobody selected.
void stage_world::hide_stat() {
    ui_->stat()->hide();
    ui_->stat_item()->hide();
    ui_->select_character_arrow()->hide();
    characters_->set_visible_select(false);
    characters_->show_back_character();
    set_dark(*img_dark_, *roof_, false);
}

void stage_world::next_stage() {
    // The curtain's callback can come after the hub has been hidden and disposed.
    if (!visible()) return;
    file_loader_one_by_one::getInstance().reset();
    int stage_id = current_route().stage_id;
    // Only the way to the field can be turned into the story; check_show_intro() has then already
    // reserved the scene.
    if (stage_id == stage_enum::ID_FIELD && check_show_intro()) stage_id = stage_enum::ID_STORY;
    // An index of -1 means no dungeon is chosen. The test below then skips change_stage() and goes
    // straight on to restoring the square.
    const bool lacks_dungeon =
        stage_id == stage_enum::ID_DUNGEON && logic::dungeon::dungeon_manager::getInstance().dungeon_index == -1;
    if (!lacks_dungeon && stage_manager::getInstance().change_stage(stage_id)) return;

    // The gate led nowhere, so the team is back in the square.
    reset();
    // Takes back what the start did: touches were switched off and the controls hidden before the
    // curtain closed.
    set_touchable(true);
    show_ui();
    loading_manager::getInstance().hide_curtain(true);
}

// Must run before reset_ui() on each arrival, and handles one duty only: a running tutorial, then
// the intro, then the pet change.
void stage_world::check_tuto() {
    tutorial_manager& guide = tutorial_manager::getInstance();
    if (guide.is_playing(tutorial::tutorial_enum::TYPE_NONE)) {
        // The running tutorial may be any of these four, so each is given the chance to move on.
        for (const int type : {tutorial_enum::TYPE_MAP_SELECT, tutorial_enum::TYPE_LEVEL_SELECT,
                               tutorial_enum::TYPE_DUNGEON, tutorial_enum::TYPE_INFINITE_BRIDGE})
            tutorial::advance_tutorial(type);
        return;
    }
    // One tutorial duty per arrival: an intro recorded as done on a cleared first stage waits for the next arrival.
    if (tutorial::tutorial_data_manager& records = tutorial::tutorial_data_manager::getInstance();
        !records.is_exist(tutorial_enum::TYPE_INTRO)) {
        // A player who has cleared stage 1 of the normal level gets the intro recorded without
        // seeing it; anyone else starts it now.
        if (stage_data_manager::getInstance().is_clear(LEVEL_NORMAL, 1)) {
            records.push_data(tutorial_enum::TYPE_INTRO, true, true);
        } else {
            guide.start(tutorial_enum::TYPE_INTRO);
        }
        return;
    }
    // The lesson is about swapping a pet, so it needs one more than the team uses.
    if (has_spare_pet()) guide.start(tutorial_enum::TYPE_PET_CHANGE);
}

} // namespace packbound::stages::world
