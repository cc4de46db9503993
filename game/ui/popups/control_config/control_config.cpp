#include "game/ui/popups/control_config/control_config.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/font/font_finder.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/save_data.h"

namespace packbound::ui::popups::control_config {

namespace {

constexpr double BACKDROP_ALPHA = 0.1;
constexpr engine::point PANEL_PLACE{180, 150};
constexpr engine::point TITLE_PLACE{90, -34};
constexpr engine::point FIRST_ENTRY{28, 54};
constexpr double ENTRY_STEP = 107;
constexpr engine::point ICON_PLACE{11, 13};
constexpr engine::point ENTRY_SIZE{444, 104};
/// The touch area's frame is there only to take touches.
constexpr double TOUCH_ALPHA = 0.01;
constexpr engine::point CHECK_PLACE{384, 22};
constexpr double CHOICE_CORNER = 24;
constexpr engine::rect NAME_BOX{119, 10, 234, 35};
constexpr engine::rect DESC_BOX{119, 35, 312, 60};
constexpr double NAME_SIZE = 18;
constexpr double DESC_SIZE = 16;

logic::game::save_data& settings() { return logic::game::save_data::getInstance(); }

} // namespace

namespace type {

/// One control mode. The current one is marked and takes no touches.
class type_abstract : public engine::sprite {
public:
    static constexpr theme::color TXT_COLOR_NORMAL = 0xFFFFFF;
    static constexpr theme::color TXT_COLOR_SELECT = 0x10A8A3;

protected:
    type_abstract(const engine::texture_atlas* in_atlas, int in_type) : type_(in_type) { init(in_atlas); }

    /// The touch area, the two texts, the icon's place and the two marks.
    virtual void init(const engine::texture_atlas* in_atlas) {
        const auto choose = [this] {
            if (type_ == -1) return;
            play_click();
            settings().set_control_type(type_);
        };
        btn_ = ui_util::init_btn(this, in_atlas, "choice", "", {this, choose}, 0, 0, true);
        btn_->set_width(ENTRY_SIZE.x);
        btn_->set_height(ENTRY_SIZE.y);
        btn_->set_alpha(TOUCH_ALPHA);
        btn_->alpha_when_disabled = 1;
        txt_name_ = kit::add_text(this, NAME_BOX, "", {NAME_SIZE, TXT_COLOR_NORMAL}, text_align_enum::LEFT);
        txt_desc_ = kit::add_text(this, DESC_BOX, "", {DESC_SIZE, TXT_COLOR_NORMAL}, text_align_enum::LEFT);
        txt_name_->set_font(font_finder::title_font_vexel());
        txt_desc_->set_font(font_finder::title_font_vexel());
        icon_at_ = num_children();
        // The frame is drawn as it is, at its own size; its middle is empty, which the layout check is told, so the
        // words show through it.
        engine::texture* const choice = in_atlas->get_texture("choice");
        const engine::point own_size{choice->width(), choice->height()};
        img_choice_ = ui_util::init_scale9_img(
            this, choice, {0, 0, own_size.x, own_size.y},
            {CHOICE_CORNER, CHOICE_CORNER, own_size.x - 2 * CHOICE_CORNER, own_size.y - 2 * CHOICE_CORNER});
        img_choice_->set_hollow(true);
        img_check_ = ui_util::init_img(this, in_atlas, "check", CHECK_PLACE.x, CHECK_PLACE.y);
    }
    /// Each mode's picture comes from the battle's own atlas, as on its control button.
    virtual void init_icon() {}
    /// The icon stands between the texts and the marks.
    virtual void init_icon_internal(engine::texture* in_texture) {
        if (engine::image* const icon = ui_util::init_img_using_texture(this, in_texture, ICON_PLACE.x, ICON_PLACE.y))
            set_child_index(icon, icon_at_);
    }
    void set_texts(int in_name_id, int in_desc_id) {
        txt_name_->set_text(lang_text(in_name_id));
        txt_desc_->set_text(lang_text(in_desc_id));
    }

    void on_dispose() override {
        type_ = -1;
        sprite::on_dispose();
    }

public:
    int type() const { return type_; }
    /// An enabled entry takes touches and is unmarked; the current mode's entry is not enabled.
    void enabled(bool in_enabled) {
        btn_->set_enabled(in_enabled);
        img_check_->set_visible(!in_enabled);
        img_choice_->set_visible(!in_enabled);
        txt_name_->set_color(in_enabled ? TXT_COLOR_NORMAL : TXT_COLOR_SELECT);
        txt_desc_->set_color(in_enabled ? TXT_COLOR_NORMAL : TXT_COLOR_SELECT);
    }

private:
    int type_;
    int icon_at_ = 0;
    engine::ref<engine::button> btn_;
    engine::ref<engine::image> img_check_;
    engine::ref<scale9_image> img_choice_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_desc_;
};

class type_auto : public type_abstract {
public:
    explicit type_auto(const engine::texture_atlas* in_atlas) : type_abstract(in_atlas, 0) {
        init_icon();
        set_texts(lang_enum::CONTROL_TYPE_AUTO, lang_enum::CONTROL_TYPE_AUTO_DESC);
    }

private:
    void init_icon() override { init_icon_internal(ingame_texture("hud/control/type1")); }
};

class type_semi_auto : public type_abstract {
public:
    explicit type_semi_auto(const engine::texture_atlas* in_atlas) : type_abstract(in_atlas, 1) {
        init_icon();
        set_texts(lang_enum::CONTROL_TYPE_SEMI, lang_enum::CONTROL_TYPE_SEMI_DESC);
    }

private:
    void init_icon() override { init_icon_internal(ingame_texture("hud/control/type2")); }
};

class type_manual : public type_abstract {
public:
    explicit type_manual(const engine::texture_atlas* in_atlas) : type_abstract(in_atlas, 2) {
        init_icon();
        set_texts(lang_enum::CONTROL_TYPE_MANUAL, lang_enum::CONTROL_TYPE_MANUAL_DESC);
    }

private:
    void init_icon() override { init_icon_internal(ingame_texture("hud/control/type3")); }
};

} // namespace type

namespace {

constexpr int MODE_COUNT = 3;

} // namespace

engine::ref<type::type_abstract> control_config::make_entry(int in_type) const {
    switch (in_type) {
    case 0: return engine::make<type::type_auto>(atlas_);
    case 1: return engine::make<type::type_semi_auto>(atlas_);
    default: return engine::make<type::type_manual>(atlas_);
    }
}

control_config::control_config() : popup_base(true, false, BACKDROP_ALPHA) {}

void control_config::init_contents() {
    init_panel({}, false);
    img_title_ = ui_util::init_img(group_, atlas_, "title", TITLE_PLACE.x, TITLE_PLACE.y);
    for (int type = 0; type < MODE_COUNT; ++type) {
        type::type_abstract* const entry = group_->add_child(make_entry(type));
        entry->set_position(FIRST_ENTRY.x, FIRST_ENTRY.y + ENTRY_STEP * type);
        type_vec_.emplace_back(entry);
    }
    complete_init();
}

bool control_config::refresh_pos(double /*in_offset_x*/, double /*in_offset_y*/) {
    if (!group_) return false;
    group_->set_position(PANEL_PLACE.x, PANEL_PLACE.y);
    return true;
}

void control_config::refresh() {
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REFRESH_CONTROL_TYPE, this,
                                                   &control_config::refresh_entries);
    refresh_entries();
    origin_type_ = settings().control_type();
    game_etc_manager::getInstance().dispatch_result_auto_timer_stop();
}

void control_config::refresh_entries() {
    for (type::type_abstract* const entry : type_vec_) entry->enabled(entry->type() != settings().control_type());
}

void control_config::onHide() {
    game_manager& game = game_manager::getInstance();
    set_visible(false);
    if (settings().control_type() != origin_type_) game.dispatch_event(game_enum::EVENT_CHECK_USE_SKILL_ALL);
    game.remove_event_listener(game_enum::EVENT_REFRESH_CONTROL_TYPE, this);
    popup_base::onHide();
    game.dispatch_event(game_enum::EVENT_RESUME);
}

void control_config::on_dispose() {
    img_title_.reset();
    type_vec_.clear();
    origin_type_ = -1;
    popup_base::on_dispose();
}

} // namespace packbound::ui::popups::control_config
