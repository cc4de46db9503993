#include "game/contents/album/story/album_story.h"

#include "game/contents/album/album_cell.h"
#include "game/ui/popups/common/common_popup.h"

#include <variant>

namespace packbound::contents::album {

namespace story {
/// A scene or a note, as its table holds it.
using story_record = std::variant<const logic::story::story_data*, const logic::story_note::story_note_data*>;
} // namespace story
using story::story_record;

namespace {

constexpr double STORY_LIST_HEIGHT = 420;
// Scenes and notes: cells of 211 x 420, 35 apart, the picture at its own size over its caption.
constexpr engine::point STORY_CELL{211, 420};
constexpr double STORY_GAP = 35;
constexpr double STORY_TOP = 40;
constexpr double STORY_CAPTION_Y = STORY_TOP + 262;
constexpr double STORY_CAPTION_HEIGHT = 60;
constexpr double STORY_CAPTION_SIZE = 22;
// A scene or note still to come is greyed and faded to this.
constexpr double FADED_ALPHA = 0.7;

/// The record as a row of that table; null for the other kind.
template <class Row> const Row* record_of(const story_record& in_record) {
    const auto* const held = std::get_if<const Row*>(&in_record);
    return held ? *held : nullptr;
}

/// A record's picture from its folder and its caption, the picture greyed and faded while still to come.
void draw_record(user_pic* in_pic, engine::text_field* in_caption, std::string_view in_folder, int in_index,
                 bool in_is_open, std::string_view in_text) {
    in_pic->set_pic_using_url(
        "", img_path("overview_img/story_album/" + std::string(in_folder) + "/" + std::to_string(in_index) + ".png"));
    in_caption->set_text(in_text);
    if (in_is_open) {
        in_pic->reset_filter();
    } else {
        in_pic->set_gray_filter();
    }
    in_pic->set_alpha(in_is_open ? 1 : FADED_ALPHA);
}

/// A scene or a note: its picture at its own size over its caption, both made once and set by the record.
class story_cell : public album_cell<story_record> {
public:
    using album_cell::album_cell;

protected:
    void init() override {
        pic_ = add_child(engine::make<user_pic>());
        pic_->set_position(0, STORY_TOP);
        txt_caption_ = kit::add_text(this, {0, STORY_CAPTION_Y, STORY_CELL.x, STORY_CAPTION_HEIGHT}, "",
                                     theme::HEADING.sized(STORY_CAPTION_SIZE).titled(), text_align_enum::CENTER,
                                     text_align_enum::TOP);
    }
    void on_click() override {}

    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_caption_;
};

class item_story : public story_cell {
public:
    using story_cell::story_cell;

    /// Takes a scene; false for a note or nothing.
    bool set_info(const story_record& in_record) override {
        const auto* const scene = std::get_if<const logic::story::story_data*>(&in_record);
        return scene && *scene;
    }

private:
    void init() override {
        story_cell::init();
        // A scene seen plays again; one still to come tells after which stage it opens.
        const auto open = [this] {
            const logic::story::story_data* const scene = record_of<logic::story::story_data>(info());
            if (!scene) return;
            play_click();
            if (logic::story::story_data_manager::getInstance().is_exist(scene->index())) {
                popup_manager::getInstance().show(popup_enums::POPUP_STORY, {scene->index()});
                return;
            }
            // The condition is read from the scenes' own table.
            const logic::story::story_data* const row =
                logic::story::story_manager::getInstance().get_data(scene->index());
            if (!row) return;
            popup_manager::getInstance().show_common_popup(
                lang_text(lang_enum::SHOW_AFTER_CLEAR, logic::stage_data::stage_data_enum::str_lv(row->show_lv()),
                          row->show_stage_lv()),
                common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
        };
        kit::on_tap(pic_, unless_dragged({this, open}));
    }
    void refresh() override {
        // A fast fling draws nothing; the list draws the cells in view once it ends.
        if (is_strong_auto_move()) return;
        const logic::story::story_data* const scene = record_of<logic::story::story_data>(info());
        if (!scene) return;
        draw_record(pic_.get(), txt_caption_.get(), "story", scene->index(),
                    logic::story::story_data_manager::getInstance().is_exist(scene->index()),
                    lang_text(lang_enum::TXT_SCENE, scene->str_number()));
    }
};

class item_note : public story_cell {
public:
    using story_cell::story_cell;

    /// Takes a note; false for a scene or nothing.
    bool set_info(const story_record& in_record) override {
        const auto* const note = std::get_if<const logic::story_note::story_note_data*>(&in_record);
        return note && *note;
    }

private:
    void init() override {
        story_cell::init();
        // A note found opens its detail; one still to be found takes no touch.
        const auto open = [this] {
            const logic::story_note::story_note_data* const note =
                record_of<logic::story_note::story_note_data>(info());
            if (!note || !logic::story_note::story_note_data_manager::getInstance().is_exist(note->index())) return;
            play_click();
            logic::story_note::story_note_manager::getInstance().show_detail_popup(note->index(), true);
        };
        kit::on_tap(pic_, unless_dragged({this, open}));
    }
    void refresh() override {
        // A fast fling draws nothing; the list draws the cells in view once it ends.
        if (is_strong_auto_move()) return;
        const logic::story_note::story_note_data* const note = record_of<logic::story_note::story_note_data>(info());
        if (!note) return;
        const bool is_found = logic::story_note::story_note_data_manager::getInstance().is_exist(note->index());
        draw_record(pic_.get(), txt_caption_.get(), "note", note->index(), is_found,
                    lang_text(lang_enum::TXT_NOTE_ALBUM_NAME, note->str_number(), note->name()));
        // A note still to be found takes no touch.
        pic_->set_touchable(is_found);
    }
};

std::vector<story_record> story_of(int in_type) {
    std::vector<story_record> records;
    if (in_type == album_story::TAB_STORY)
        for (const auto& scene : logic::story::story_manager::getInstance().item_vec()) records.emplace_back(&scene);
    if (in_type == album_story::TAB_NOTE)
        for (const auto& note : logic::story_note::story_note_manager::getInstance().item_vec())
            records.emplace_back(&note);
    return records;
}

} // namespace

namespace story::list {

/// The scenes or the notes, each listing made of new cells: the two kinds share nothing.
class list : public list_view<story_record> {
public:
    /// Joins its part before its cells and its scrolling are made, so that the scrolling measures it in place.
    list(const engine::rect& in_box, const list_layout& in_layout, engine::container* in_part)
        : list_view(
              in_box, in_layout, [this] { return make_row(); }, in_part) {}

    /// False for a sub-tab other than the scenes' and the notes' or an empty source, and the list stays empty.
    bool make(const engine::texture_atlas* in_atlas, int in_type) {
        if (in_type != album_story::TAB_STORY && in_type != album_story::TAB_NOTE) {
            reset_list();
            drop_rows();
            return false;
        }
        kind_ = in_type;
        // Once the list stands reset, the rows of the last listing go, then the table is walked and every entry gets
        // a new one.
        make_list_fed(
            [this, in_type](const std::function<void(const story_record&)>& in_fill_row) {
                drop_rows();
                for (const story_record& entry : story_of(in_type)) in_fill_row(entry);
            },
            false, in_atlas);
        return !records().empty();
    }

private:
    /// A cell of the kind being listed.
    engine::ref<row_layer> make_row() const {
        if (kind_ == album_story::TAB_STORY) return engine::make<item_story>();
        return engine::make<item_note>();
    }

    int kind_ = album_story::TAB_STORY;
};

} // namespace story::list

album_story::album_story(engine::texture_atlas* in_atlas) : album_part_abstract(in_atlas) {}

void album_story::init() {
    img_layer_ = add_layer(this, atlas_.get());
    init_tab();
}

void album_story::on_dispose() {
    img_layer_.dispose_and_reset();
    album_part_abstract::on_dispose();
}

void album_story::init_tab_item() {
    add_sub_tab(tab_.get(), atlas_.get(), TAB_STORY, lang_enum::SCENE);
    add_sub_tab(tab_.get(), atlas_.get(), TAB_NOTE, lang_enum::TXT_STORY_NOTE, 20, 18);
}

bool album_story::init_list() {
    if (list_obj_) return false;
    const list_layout layout{.axis = list_axis::horizontal,
                             .item_width = STORY_CELL.x,
                             .item_height = STORY_CELL.y,
                             .gap_h = STORY_GAP,
                             .start_x = STORY_GAP / 2,
                             .pool_lines = 5,
                             .starts_scrolling = false};
    list_obj_ = engine::make<story::list::list>(list_room(tab_.get(), STORY_LIST_HEIGHT), layout, this).get();
    return true;
}

bool album_story::make_list(int in_type) {
    return list_obj_ && static_cast<story::list::list*>(list_obj_.get())->make(atlas_.get(), in_type);
}

bool album_story::reset(int in_tab) { return reset_to(tab_.get(), in_tab, TAB_STORY); }

} // namespace packbound::contents::album
