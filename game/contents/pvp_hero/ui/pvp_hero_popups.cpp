#include "game/contents/pvp_hero/ui/pvp_hero_popups.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/stages/world/ui/stat/stat.h"
#include "game/ui/kit.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::contents::pvp_hero::ui {

namespace {

// The duel's own words, which stand as they are in every language.
constexpr const char* TXT_LEAVE = "성 밖으로";
constexpr const char* TXT_CONTINUE = "계속하기";
constexpr const char* TXT_NEXT_MATCH = "계속하기를 누르면 새로 매칭된 유저와 대결을 하게 됩니다.";
constexpr const char* TXT_LEAVE_IS_LOSS = "성 밖으로 나가면 패배로 기록됩니다.";
constexpr const char* TXT_ASK_LEAVE = "성 밖으로 나가시겠습니까?";
constexpr const char* TXT_ASK_LEAVE_AS_LOSS = "성 밖으로 나가면\n패배로 기록됩니다.\n나가시겠습니까?";
constexpr std::array<const char*, 3> BUTTON_TEXTS{"네", "아니요", "확인"};
constexpr std::array<const char*, 3> BUTTON_FACES{"btn_ok", "btn_no", "btn_ok"};

constexpr engine::point START_ARROW_PLACE{338, 70};
// The panel stands level with the duellist touched: the hero below the middle, the opponent above it.
constexpr double STAT_X = 500;
constexpr double HERO_STAT_BELOW_MIDDLE = 230;
constexpr double ENEMY_STAT_ABOVE_MIDDLE = 430;
constexpr theme::color HERO_STAT_COLOR = 0x0FFFFF;
constexpr theme::color ENEMY_STAT_COLOR = 0xFF0000;
constexpr double PAUSE_WIDTH = 740;
constexpr double PAUSE_HEIGHT = 346;
constexpr engine::point PAUSE_EXIT_PLACE{181, 0};
constexpr engine::point PAUSE_RESUME_PLACE{181, 157};
/// Where a pause button's word stands on its picture, clear of the arrow at its right.
constexpr engine::rect PAUSE_LABEL_BOX{55, 61, 247, 39};
constexpr double PAUSE_LABEL_SIZE = 30;
constexpr double PAUSE_DESC_HEIGHT = 32;
constexpr double PAUSE_DESC_SIZE = 24;
constexpr engine::rect MSG_BOX{0, 78, 431, 221};
constexpr double MSG_SIZE = 30;
constexpr engine::rect NOTE_BOX{0, 307, 431, 52};
constexpr double NOTE_SIZE = 20;
constexpr theme::color NOTE_COLOR = 0xFF0000;
constexpr double COMMON_BUTTON_Y = 414;
constexpr double OK_X = 27;
constexpr double CANCEL_X = 224;
constexpr engine::rect COMMON_LABEL_BOX{18, 22, 145, 39};
constexpr double COMMON_LABEL_SIZE = 30;
constexpr engine::point COMMON_CLOSE_PLACE{378, -36};

/// The lobby's way with the two duellists, over its panel and its selection.
::packbound::ui::team_picker duel_picker(stages::world::ui::stat::stat* in_stat,
                                         ::packbound::ui::team_picker::selection& io_selected) {
    const double middle = enums::HEIGHT() / 2;
    return {in_stat, io_selected,
            ::packbound::ui::team_picker::duel_sides{middle + HERO_STAT_BELOW_MIDDLE, HERO_STAT_COLOR,
                                                     middle - ENEMY_STAT_ABOVE_MIDDLE, ENEMY_STAT_COLOR}};
}

void set_duellists_touchable(bool in_touchable) {
    const game_manager& game = game_manager::getInstance();
    if (game.hero) game.hero->set_touchable(in_touchable);
    if (game.monster_list) game.monster_list->set_touch(in_touchable);
}

} // namespace

// A backdrop that never darkens: it is there for the fade alone.
pvp_hero_lobby::pvp_hero_lobby() : popup_with(true, true, 0) {}

// It draws nothing of the boss lobby's atlas, but is built when that has arrived; it loads with no rescale.
void pvp_hero_lobby::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, std::string(PATH) + "boss_dungeon_lobby");
}

void pvp_hero_lobby::init_contents() {
    init_group();
    // The near-invisible sheet gives the group its size, the whole screen, for centring; touches pass through it.
    img_bg_ = kit::init_rect(group_, {0, 0, enums::WIDTH(), enums::HEIGHT()}, theme::BLACK, 0.01);
    stat_ = group_->add_child(engine::make<stages::world::ui::stat::stat>());
    // Empty until a duellist is chosen: its lines are only filled by a refresh.
    stat_->set_x(STAT_X);
    deco_start_arrow_ =
        deco_util::init_deco(group_, "kinemo/pvp_hero/arrow_fight", "arrow_fight", START_ARROW_PLACE.x,
                             enums::HEIGHT() / 2 + START_ARROW_PLACE.y, false, 1, 1, "", "",
                             {this, [](decoration* in_deco) { in_deco->start_ani(ANI_NAME_NORMAL); }}, -1, false);
    kit::on_tap(deco_start_arrow_, {this, &pvp_hero_lobby::onTouchStart});
    complete_init();
}

bool pvp_hero_lobby::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    // The backdrop stays clear and lets every touch through to the field.
    if (img_dark_) img_dark_->set_touchable(false);
    if (!std::exchange(did_add_event_, true)) {
        game_manager& game = game_manager::getInstance();
        game.add_event_listener(game_enum::EVENT_TOUCH_UNIT, this, [this](obj::unit::unit* in_unit) {
            duel_picker(stat_.get(), selected_unit_).select(in_unit);
        });
        game.add_event_listener(game_enum::EVENT_DARK_IMG_TOUCH, this,
                                [this] { duel_picker(stat_.get(), selected_unit_).unselect(true); });
    }
    set_duellists_touchable(true);
    // A touch outside the lobby neither closes it nor is taken by it.
    remove_click_event();
    return true;
}

bool pvp_hero_lobby::hide(bool in_use_tween) {
    if (!popup_with::hide(in_use_tween)) return false;
    game_manager::getInstance().remove_event_listeners(this);
    did_add_event_ = false;
    // They stay untouchable through the fight that follows.
    set_duellists_touchable(false);
    duel_picker(stat_.get(), selected_unit_).unselect(true);
    return true;
}

void pvp_hero_lobby::onTouchStart() {
    if (did_click_) return;
    play_click();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    // Used once the fight has been asked for.
    claim_click(*this);
    hide();
}

void pvp_hero_lobby::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void pvp_hero_lobby::on_dispose() {
    if (std::exchange(did_add_event_, false)) game_manager::getInstance().remove_event_listeners(this);
    if (deco_start_arrow_) deco_start_arrow_->remove_event_listener(engine::TOUCH, deco_start_arrow_.get());
    deco_start_arrow_ = deco_util::clear_deco(deco_start_arrow_);
    stat_.dispose_and_reset();
    selected_unit_ = {};
    popup_with::on_dispose();
}

void pvp_hero_pause::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, "contents/pvp_hero/pvp_hero_pause/pvp_hero_pause");
}

void pvp_hero_pause::init_contents() {
    init_group();
    group_width_ = PAUSE_WIDTH;
    group_height_ = PAUSE_HEIGHT;
    engine::texture* const face = atlas_->get_texture("btn");
    const kit::text_btn_label label{PAUSE_LABEL_BOX, PAUSE_LABEL_SIZE};
    // Leaving, at once in result mode or once the confirmation's "네" is pressed.
    const auto exit_step = [this] {
        if (!claim_click(*this)) return;
        if (arg_.callback2) arg_.callback2();
        play_click();
        hide();
    };
    // Asking leaves the press unmarked, so that this popup still answers beneath the question.
    const auto on_exit = [this, exit_step] {
        if (did_click_) return;
        if (arg_.is_result_mode) return exit_step();
        logic::pvp_hero::pvp_hero_manager::getInstance().show_common_popup(
            arg_.is_free_match ? TXT_ASK_LEAVE : TXT_ASK_LEAVE_AS_LOSS, "", false,
            {{pvp_hero_common_popup::BTN_CANCEL, {}, ""}, {pvp_hero_common_popup::BTN_OK, {this, exit_step}, ""}});
    };
    btn_exit_ =
        kit::init_text_btn(group_, face, {this, on_exit}, TXT_LEAVE, PAUSE_EXIT_PLACE.x, PAUSE_EXIT_PLACE.y, label);
    btn_resume_ = kit::init_text_btn(group_, face,
                                     {this,
                                      [this] {
                                          if (!claim_click(*this)) return;
                                          if (arg_.callback1) arg_.callback1();
                                          play_click();
                                          hide();
                                      }},
                                     TXT_CONTINUE, PAUSE_RESUME_PLACE.x, PAUSE_RESUME_PLACE.y, label);
    const engine::rect desc{0, PAUSE_HEIGHT - PAUSE_DESC_HEIGHT, PAUSE_WIDTH, PAUSE_DESC_HEIGHT};
    // The line stands on the dimmed battle itself, as the buttons do.
    txt_desc_ = kit::add_text(group_, desc, "", theme::BODY_LIGHT.sized(PAUSE_DESC_SIZE));
    complete_init();
}

bool pvp_hero_pause::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    if (stage_manager::getInstance().current_stage_id() != stage_enum::ID_PVP_HERO) {
        hide(false);
        return false;
    }
    remove_click_event();
    txt_desc_->set_text(arg_.is_result_mode ? TXT_NEXT_MATCH : arg_.is_free_match ? "" : TXT_LEAVE_IS_LOSS);
    return true;
}

void pvp_hero_pause::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void pvp_hero_pause::on_dispose() {
    btn_resume_ = ui_util::clear_text_btn(btn_resume_);
    btn_exit_ = ui_util::clear_text_btn(btn_exit_);
    txt_desc_ = ui_util::clear_text(txt_desc_);
    popup_with::on_dispose();
}

void pvp_hero_common_popup::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, "contents/pvp_hero/pvp_hero_common_popup/pvp_hero_common_popup");
}

void pvp_hero_common_popup::init_contents() {
    init_group();
    img_bg_ = ui_util::init_img(group_, atlas_, "bg");
    set_group_rect();
    txt_msg_ = kit::add_text(group_, MSG_BOX, "", theme::HEADING.sized(MSG_SIZE));
    txt_msg2_ = kit::add_text(group_, NOTE_BOX, "", theme::BODY.sized(NOTE_SIZE).colored(NOTE_COLOR));
    const kit::text_btn_label label{COMMON_LABEL_BOX, COMMON_LABEL_SIZE, theme::WHITE};
    for (int kind = 0; kind < std::ssize(btns_); ++kind) {
        engine::texture* const face = atlas_->get_texture(BUTTON_FACES[kind]);
        const double x = kind == int{BTN_OK}       ? OK_X
                         : kind == int{BTN_CANCEL} ? CANCEL_X
                         : face                    ? (group_width_ - face->width()) / 2
                                                   : 0;
        // The first record of the button's kind gives its action.
        const auto on_button = [this, kind] {
            if (!claim_click(*this)) return;
            play_click();
            const auto first =
                std::ranges::find(arg_.btn_vec, static_cast<unsigned>(kind), &common_popup_btn_data::index);
            // A copy, since the action may open this popup again with other records.
            const engine::callback<> act = first != arg_.btn_vec.end() ? first->callback() : engine::callback<>{};
            if (act) act();
            hide();
        };
        btns_[kind] =
            kit::init_text_btn(group_, face, {this, on_button}, BUTTON_TEXTS[kind], x, COMMON_BUTTON_Y, label);
    }
    // It closes calling nothing, once the press is marked.
    btn_close_ = ui_util::init_btn(group_, common_atlas(), embed_image_common_name::btn_close3, "",
                                   {this,
                                    [this] {
                                        if (!claim_click(*this)) return;
                                        play_click();
                                        hide();
                                    }},
                                   COMMON_CLOSE_PLACE.x, COMMON_CLOSE_PLACE.y, true);
    complete_init();
}

bool pvp_hero_common_popup::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    remove_click_event();
    txt_msg_->set_text(arg_.msg);
    txt_msg2_->set_text(arg_.msg2);
    for (text_button* btn : btns_) {
        if (btn) btn->set_visible(false);
    }
    for (const common_popup_btn_data& record : arg_.btn_vec) {
        if (record.index() >= btns_.size() || !btns_[record.index()]) continue;
        if (!record.str().empty()) btns_[record.index()]->text(record.str());
        btns_[record.index()]->set_visible(true);
    }
    if (btn_close_) btn_close_->set_visible(arg_.is_show_close_btn);
    return true;
}

void pvp_hero_common_popup::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void pvp_hero_common_popup::on_dispose() {
    for (engine::ref<text_button>& btn : btns_) btn = ui_util::clear_text_btn(btn);
    btn_close_ = ui_util::clear_btn(btn_close_);
    txt_msg_ = ui_util::clear_text(txt_msg_);
    txt_msg2_ = ui_util::clear_text(txt_msg2_);
    popup_with::on_dispose();
}

} // namespace packbound::contents::pvp_hero::ui
