#include "tests/support/ground_steps.h"

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>

namespace {

// Columns are compared in bands this wide, so that a step in one wall or one glow is not averaged away.
constexpr int BAND = 16;
// Rows are compared this far apart, so that an edge that falls between two pixels is still measured whole.
constexpr int SPAN = 3;
// The large pictures are as wide as the screen; shadows and lights lie over them and have edges of their own.
constexpr double LARGE = 760;

void walk(const engine::display_object* in_node, const std::function<void(const engine::image&)>& in_visit) {
    if (!in_node->visible()) return;
    if (const auto* const picture = dynamic_cast<const engine::image*>(in_node)) {
        if (picture->width() >= LARGE) in_visit(*picture);
        return;
    }
    if (const auto* const parent = dynamic_cast<const engine::container*>(in_node))
        for (const engine::display_object* const child : parent->children()) walk(child, in_visit);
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

} // namespace

std::string ground_steps(const engine::screenshot& in_shot, const engine::display_object* in_ground,
                         const std::string& in_name) {
    std::ostringstream found;
    walk(in_ground, [&](const engine::image& in_picture) {
        for (const double edge :
             {in_picture.local_to_global({0, 0}).y, in_picture.local_to_global({0, in_picture.height()}).y}) {
            const int row = static_cast<int>(std::lround(edge));
            if (row < 2 * SPAN || row > in_shot.height - 2 * SPAN) continue;
            for (int x = 0; x < in_shot.width; x += BAND) {
                const double across = change(in_shot, x, row - SPAN + 1, row + 1);
                const double beside = std::max(change(in_shot, x, row - 2 * SPAN + 1, row - SPAN + 1),
                                               change(in_shot, x, row + 1, row + SPAN + 1));
                if (across <= 4 + 2 * beside) continue;
                found << in_name << ": at y " << row << ", x " << x << " the rows change by " << across
                      << " where around they change by " << beside << "\n";
                break;
            }
        }
    });
    return found.str();
}
