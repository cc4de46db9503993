/*
 * Draws chosen artworks as labelled cells on one page and answers it as a PNG. draw_sheet picks
 * the artworks and hands each to a function that composes it and adds one cell, or one cell for
 * each moment of each animation. The sheet places cells as they arrive but renders them only at
 * the end, when the size of the page is known. An artwork that fails is reported, and the others
 * are still drawn.
 */
#include "tools/bake/art/sheets.h"

#include "tools/bake/art/composer.h"
#include "tools/bake/art/packing.h"
#include "tools/bake/art/rig.h"

namespace bake {
namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 16;
constexpr double LARGEST_CELL = 520;
constexpr int STRIP_MOMENTS = 6;
constexpr color BACKDROP{0.29, 0.24, 0.42};
constexpr color CELL{0.47, 0.42, 0.62};

node painted(path in_outline, const color& in_color) {
    node result;
    result.form.emplace().outline = std::move(in_outline);
    result.form->fill = gradient{in_color, in_color};
    return result;
}

/// Lays cells out in rows, in the order in which they come.
class sheet {
public:
    explicit sheet(double in_zoom) : zoom_(in_zoom) {}

    // An empty area adds no cell. The cursor moves only after the height check, so a cell that
    // does not fit leaves the earlier ones as they were.
    void add(const std::string& in_label, const node& in_drawing, const box& in_area) {
        if (in_area.empty()) return;
        // Limits the longer side to 520 pixels: an area of 1040 by 200 is drawn at 0.5 even if the
        // zoom is 1.
        const double zoom = std::min(zoom_, LARGEST_CELL / std::max(in_area.width(), in_area.height()));
        cutout cell = cutout::framed(in_label, in_drawing, {in_area.width(), in_area.height()}, zoom);
        cell.area = in_area;
        const node backing = painted(rect_path(in_area.grown(1), 0), CELL);
        // The backing comes first among the children so that the drawing lies on top of it.
        cell.drawing = node{{}, 1, {}, {}, {backing, in_drawing}};
        // Cells 520 wide start at 8, 536 and 1064. A fourth would end at 2120 and so opens a new
        // row, which must happen before the height is checked.
        if (x_ + cell.width + GAP > SHEET_WIDTH) break_row();
        if (top_ + cell.height + LABEL_HEIGHT + GAP > canvas::MAX_SIDE) fail("too much for one sheet; try zoom=.5");
        cell.x = x_;
        cell.y = top_;
        x_ += cell.width + GAP;
        bottom_ = std::max(bottom_, top_ + cell.height + LABEL_HEIGHT + GAP);
        cells_.push_back(std::move(cell));
    }

    // Breaking an empty row changes nothing, since `bottom_` moves only when a cell is added.
    void break_row() {
        x_ = GAP;
        top_ = bottom_;
    }

    std::string png() const {
        if (cells_.empty()) fail("nothing matches");
        int width = 0;
        for (const cutout& cell : cells_) width = std::max(width, cell.x + cell.width + GAP);
        const point size{1.0 * width, 1.0 * bottom_};
        canvas page(width, bottom_);
        page.paint(painted(rect_path({0, 0, size.x, size.y}, 0), BACKDROP), {});
        for (const cutout& cell : cells_) {
            page.stamp(cell.render(), cell.x, cell.y);
            const point middle{cell.x + cell.width / 2.0, cell.y + cell.height + LABEL_HEIGHT / 2.0 + 1};
            // Shrinks long labels to suit their cell: 17 letters under a cell 100 wide get 1.8 *
            // 108 / 18 = 10.8 rather than 12. The added 1 keeps an empty name from dividing by
            // zero.
            const double letters = std::min(12.0, 1.8 * (cell.width + GAP) / static_cast<double>(cell.name.size() + 1));
            page.paint(painted(text_path(cell.name, middle, letters), {1, 1, 1}), {});
        }
        return page.png(size, 1);
    }

private:
    double zoom_;
    std::vector<cutout> cells_;
    int x_ = GAP;
    int top_ = GAP;
    int bottom_ = GAP;
};

// Artwork with a size of its own is framed by that size, blank margins included; other artwork is
// framed by what is drawn, with 3 units around it.
void add_contact(const library& in_art, const artwork& in_work, sheet& out_sheet) {
    const figure composed = compose(in_art, in_work);
    const fs::path name = in_work.name;
    const std::string label = name.has_extension() ? name.stem().string() : in_work.name;
    if (in_work.size.x > 0) return out_sheet.add(label, composed.drawing, {0, 0, in_work.size.x, in_work.size.y});
    // An effect is often empty at rest, so a skeleton is shown in the middle of its first animation.
    const bool posed = name.extension() == ".dbswf" && !composed.animations.empty();
    const node shown = posed ? rig(composed).pose(composed.animations.front().name, 0.5) : composed.drawing;
    out_sheet.add(label, shown, bounds_of(shown).grown(3));
}

void add_strips(const library& in_art, const artwork& in_work, sheet& out_sheet) {
    const rig skeleton(compose(in_art, in_work));
    out_sheet.break_row();
    for (const animation& each : skeleton.animations) {
        node all;
        for (int i = 0; i < STRIP_MOMENTS; ++i) {
            // A loop ends where it began, so its six moments are sixths from 0 to 5/6. Other
            // animations step by fifths and show their last moment at 1.
            all.children.push_back(skeleton.pose(each.name, 1.0 * i / (each.loop ? STRIP_MOMENTS : STRIP_MOMENTS - 1)));
        }
        // All moments share the bounds of the whole animation, which gives them one scale and lets
        // movement show from cell to cell.
        for (const node& moment : all.children) out_sheet.add(each.name, moment, bounds_of(all).grown(3));
    }
}

} // namespace

std::string draw_sheet(const fs::path& in_art, sheet_kind in_kind, words in_words, report& in_report) {
    double zoom = 1;
    // Takes the zoom out of the list, as the words left over are used as filters or drawings.
    std::erase_if(in_words, [&](const std::string& word) {
        if (word.starts_with("zoom=")) zoom = to_number(word.substr(5));
        return word.starts_with("zoom=");
    });
    const library art(in_art, in_report);
    sheet result(zoom);
    const auto add = in_kind == sheet_kind::strip ? add_strips : add_contact;
    const auto offer = [&](const std::string& full_path, const artwork& work) {
        // A sketch is offered under its own text, which is also one of the words, so it passes
        // this test.
        if (is_selected(full_path, in_words)) in_report.attempt(work.source->where, [&] { add(art, work, result); });
    };
    if (in_kind == sheet_kind::sketch) {
        for (const std::string& text : in_words) {
            const location where{"the command line", 1};
            // The artwork only points to this statement, which therefore has to live until offer
            // returns.
            const statement sketch{where, {}, parse_script({{where, text}}, in_report)};
            offer(text, {text.substr(0, 24), &sketch, with_variables(art.defaults, {{"w", "96"}, {"h", "96"}})});
        }
        return result.png();
    }
    // A strip skips this part, because it draws skeletons only.
    if (in_kind == sheet_kind::contact) {
        for (const auto& [atlas_path, atlas] : art.atlases) {
            for (const auto& [name, work] : atlas.frames) offer(atlas_path + "/" + name, work);
        }
        for (const artwork& work : art.pictures) offer(work.name, work);
    }
    for (const artwork& work : art.skeletons) offer(work.name, work);
    return result.png();
}

} // namespace bake
