#pragma once

#include "engine/vexel/gauge.h"
#include "game/ui/common/txt_multiline.h"
#include "game/ui/popups/help/help_popup.h"

namespace packbound::ui::popups {

/// The forge's help screens draw their pictures' marks from the forge's atlas.
class blacksmith_help_abstract : public help_popup {
protected:
    /// The loading circle and the atlas alone: these helps keep the scale they were made at.
    void init() override {
        // The loading circle and the atlas alone; the screen keeps the scale it is made with.
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/blacksmith_reinforcement_help/blacksmith_reinforcement_help");
    }
    /// Each show puts the first tab up without telling the bar's listener, which it joins only then.
    bool opens_silently() const override { return true; }
    /// Each part is placed and hidden before it joins the panel.
    bool hides_part_before_adding() const override { return true; }
    /// Their parts are pages of texts, with no list to measure.
    bool remeasures_added_part() const override { return false; }

    /// Heads the screen on its own panel with its mark, picture, title and line in the forge's heading colour,
    /// over tabs on the forge's tab picture, each at its place.
    void init_forge_frame(const char* in_icon, std::string in_picture, int in_title, int in_desc,
                          const header_places& in_places, const std::vector<int>& in_tabs);
};

/// A text of the forge's helps: the title font, left and top, in the help's body colour unless told otherwise.
engine::text_field* add_forge_help_text(engine::container* in_parent, const engine::rect& in_box,
                                        std::string_view in_text, double in_size,
                                        theme::color in_color = help_style::BODY_COLOR);
/// The same in the helps' heading colour.
engine::text_field* add_forge_help_heading(engine::container* in_parent, const engine::rect& in_box,
                                           std::string_view in_text, double in_size);

/// The parts of the reinforcement's help, one a tab, each of pages that turn with two arrows.
namespace blacksmith_reinforcement_help {

namespace tab {
/// A tab of the help: one text button, its label cyan while chosen, black otherwise.
class tab_btn : public help_text_reset_tab_btn {
public:
    tab_btn(int in_type, engine::texture* in_texture, std::string_view in_caption, help_text_tab_list* in_owner);
};
/// The help's four tabs, 144 apart.
class tab_list : public help_text_tab_list {
public:
    static constexpr int TYPE_DESC = 0;
    static constexpr int TYPE_REINFORCEMENT = 1;
    static constexpr int TYPE_ACHIEVEMENT = 2;
    static constexpr int TYPE_POINT = 3;

    /// Its tabs on the atlas's "tab_btn"; none without it.
    explicit tab_list(engine::texture_atlas* in_atlas);
};
} // namespace tab

/// The base of the help's tabs: pages without a list, which turn with two arrows, without a sound.
class part_abstract : public help_arrow_part {
public:
    using help_arrow_part::help_arrow_part;

private:
    /// Disposing frees the arrows and pages only; the listener mark stays as it was.
    bool detaches_on_dispose() const override { return false; }
};

/// A page that draws from the forge's atlas.
class atlas_page : public page_abstract {
public:
    explicit atlas_page(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

protected:
    void on_dispose() override {
        // Lent by the screen, which frees it.
        atlas_ = nullptr;
        page_abstract::on_dispose();
    }

    const engine::texture_atlas* atlas_;
};

/// What reinforcement is: one page, no arrows.
namespace desc {
class page1 : public page_abstract {
    void init() override;
};
class desc : public part_abstract {
public:
    explicit desc(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

private:
    void init() override;
};
} // namespace desc

/// Which pieces, how an attempt goes, and the two items that help it: three pages.
namespace reinforcement {
/// One reinforcement item: its slot with its icon inside, its name and what it does beside it.
class reinforcement_stone_desc : public engine::sprite {
public:
    /// Built at once; an item the catalogue lacks leaves the block empty.
    reinforcement_stone_desc(int in_index, const engine::texture_atlas* in_atlas);

private:
    /// Frees the slot, the texts and the picture, whose load still under way is dropped.
    void on_dispose() override;

    engine::ref<engine::image> img_slot_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<user_pic> pic_;
};
class page1 : public page_abstract {
    void init() override;
};
class page2 : public page_abstract {
    void init() override;
    /// Frees its block of lines.
    void on_dispose() override;

    engine::ref<txt_multiline> txt_desc_;
};
class page3 : public atlas_page {
public:
    using atlas_page::atlas_page;

private:
    void init() override;
    /// Frees both item blocks, then forgets the atlas.
    void on_dispose() override;

    std::vector<engine::ref<reinforcement_stone_desc>> desc_vec_;
};
class reinforcement : public part_abstract {
public:
    explicit reinforcement(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

private:
    void init() override;
};
} // namespace reinforcement

/// The four titles, what each brings and how far the player's total has come: two pages under a heading and the
/// total.
namespace achievement {
/// One title: its benefits, the points it needs, a gauge of the player's total against them and that total.
class point_buff_desc : public engine::sprite {
public:
    static constexpr double TXT_DESC_START_Y = 27;
    static constexpr double TXT_DESC_OFFSET_Y = 22;

    /// Built at once, from the player's total as it stands.
    point_buff_desc(int in_tier, const engine::texture_atlas* in_atlas);

private:
    /// Frees the texts, the gauge's ground, the gauge and the benefit lines.
    void on_dispose() override;

    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_target_;
    engine::ref<engine::text_field> txt_progress_;
    engine::ref<engine::image> img_gauge_bg_;
    engine::ref<engine::gauge> gauge_;
    std::vector<engine::ref<engine::text_field>> txt_desc_vec_;
};
/// The two pages of point blocks: each holds its blocks and frees them itself.
class blocks_page : public atlas_page {
public:
    using atlas_page::atlas_page;

protected:
    /// Frees both blocks, then forgets the atlas.
    void on_dispose() override;

    std::vector<engine::ref<point_buff_desc>> desc_vec_;
};
class page1 : public blocks_page {
public:
    using blocks_page::blocks_page;

private:
    void init() override;
};
class page2 : public blocks_page {
public:
    using blocks_page::blocks_page;

private:
    void init() override;
};
class achievement : public part_abstract {
public:
    explicit achievement(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

private:
    void init() override;
    /// Frees the two header texts, then the pages and arrows.
    void on_dispose() override;

    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_point_;
};
} // namespace achievement

/// The points an attempt earns by grade and level, two grades a page, under the player's total.
namespace point {
class page1 : public page_abstract {
    void init() override;
    /// Frees its lines.
    void on_dispose() override;

    /// In display order.
    std::vector<engine::ref<engine::text_field>> txt_vec_;
};
class page2 : public page_abstract {
    void init() override;
    /// Frees its lines.
    void on_dispose() override;

    /// In display order.
    std::vector<engine::ref<engine::text_field>> txt_vec_;
};
class point : public part_abstract {
public:
    explicit point(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

private:
    void init() override;
    /// Frees the total and the help, then the pages and arrows.
    void on_dispose() override;

    engine::ref<engine::text_field> txt_point_;
    engine::ref<engine::text_field> txt_help_;
};
} // namespace point

/// How reinforcement works, its rules, its titles and the points each attempt earns.
class blacksmith_reinforcement_help : public blacksmith_help_abstract {
    void init_contents() override;
    void onHide() override;
    void make_parts(const engine::rect& in_room) override;
    engine::ref<engine::sprite> make_face_tabs(engine::texture*, const std::vector<std::string>&,
                                               const tab_label&) const override {
        return engine::make<tab::tab_list>(atlas_.get());
    }
};

} // namespace blacksmith_reinforcement_help

} // namespace packbound::ui::popups
