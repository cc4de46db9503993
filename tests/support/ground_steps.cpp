#include "tests/support/ground_steps.h"

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace {

// Columns are compared in bands this wide, so that a step in one wall or one glow is not averaged away.
constexpr int BAND = 16;
// Rows are compared this far apart, so that an edge that falls between two pixels is still measured whole.
constexpr int SPAN = 3;
// The large pictures are as wide as the screen; shadows and lights lie over them and have edges of their own.
constexpr double LARGE = 760;
// Levels of 255 that a join may add to what the picture changes by itself.
constexpr double LEEWAY = 4;
// Levels by which the rows of a picture may differ from those of its neighbour that they cover: what the pictures'
// compression leaves.
constexpr double COVERED_LEEWAY = 3;

struct placed {
    engine::image* picture;
    double top, bottom;

    bool covers(double in_from, double in_to) const { return top <= in_from + 0.5 && bottom >= in_to - 0.5; }
};

void collect(engine::display_object* in_node, std::vector<placed>& out_pictures) {
    if (!in_node->visible()) return;
    if (auto* const picture = dynamic_cast<engine::image*>(in_node)) {
        if (picture->width() >= LARGE)
            out_pictures.push_back(
                {picture, picture->local_to_global({0, 0}).y, picture->local_to_global({0, picture->height()}).y});
        return;
    }
    if (auto* const parent = dynamic_cast<engine::container*>(in_node))
        for (const engine::ref<engine::display_object>& child : parent->children()) collect(child.get(), out_pictures);
}

// The mean difference, over a band of columns, between two rows, in levels of 255.
double change(const engine::screenshot& in_shot, int in_x, int in_row_a, int in_row_b) {
    double sum = 0;
    int count = 0;
    for (int x = in_x; x < std::min(in_x + BAND, in_shot.width); ++x) {
        const std::uint32_t a = in_shot.pixel(x, in_row_a), b = in_shot.pixel(x, in_row_b);
        for (const int shift : {0, 8, 16}) {
            sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
            ++count;
        }
    }
    return sum / count;
}

// The mean difference, over a band of columns, between one row of two screens.
double difference(const engine::screenshot& in_a, const engine::screenshot& in_b, int in_x, int in_row) {
    double sum = 0;
    int count = 0;
    for (int x = in_x; x < std::min(in_x + BAND, in_a.width); ++x) {
        const std::uint32_t a = in_a.pixel(x, in_row), b = in_b.pixel(x, in_row);
        for (const int shift : {0, 8, 16}) {
            sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
            ++count;
        }
    }
    return sum / count;
}

} // namespace

std::string ground_steps(const std::function<engine::screenshot()>& in_shoot,
                         const std::vector<engine::display_object*>& in_grounds, const std::string& in_name) {
    std::vector<placed> pictures;
    for (engine::display_object* const ground : in_grounds) collect(ground, pictures);
    const engine::screenshot shot = in_shoot();
    std::ostringstream found;
    for (const placed& one : pictures) {
        for (const bool is_bottom : {false, true}) {
            const int row = static_cast<int>(std::lround(is_bottom ? one.bottom : one.top));
            if (row < 2 * SPAN || row > shot.height - 2 * SPAN) continue;
            // An edge that nothing lies beyond is where the ground ends, not where it meets anything.
            const double beyond_from = is_bottom ? row : row - 2 * SPAN, beyond_to = beyond_from + 2 * SPAN;
            const auto neighbour = std::find_if(pictures.begin(), pictures.end(), [&](const placed& in_other) {
                return in_other.picture != one.picture && in_other.covers(beyond_from, beyond_to);
            });
            if (neighbour == pictures.end()) continue;
            // Where the neighbour also lies under this edge, it shows by itself how the place changes there.
            std::optional<engine::screenshot> without;
            const bool overlaps = neighbour->covers(row - SPAN + 1, row + 1);
            for (int x = 0; x < shot.width; x += BAND) {
                const double across = change(shot, x, row - SPAN + 1, row + 1);
                const double beside = std::max(change(shot, x, row - 2 * SPAN + 1, row - SPAN + 1),
                                               change(shot, x, row + 1, row + SPAN + 1));
                if (across <= LEEWAY + 2 * beside) continue;
                if (overlaps) {
                    if (!without) {
                        one.picture->set_visible(false);
                        without = in_shoot();
                        one.picture->set_visible(true);
                    }
                    // The rows this picture lays over its neighbour's: the same place, if the two go on from each
                    // other, so the change was the place's own.
                    const int first = is_bottom ? row - SPAN : row;
                    double covered = 0;
                    for (int covered_row = first; covered_row < first + SPAN; ++covered_row)
                        covered += difference(shot, *without, x, covered_row) / SPAN;
                    if (covered <= COVERED_LEEWAY) continue;
                }
                found << in_name << ": at y " << row << ", x " << x << " the rows change by " << across
                      << " where around they change by " << beside << "\n";
                break;
            }
        }
    }
    return found.str();
}
