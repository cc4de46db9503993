/*
 * Turns the bytes of a skeleton file into a rig and samples its animations. `rig::read` takes the
 * header apart, makes the sheet from the image at the end, then lets `read_body` and
 * `read_animation` fill the rig from the JSON between them. Bones, slots and skins refer to one
 * another by index or by pointer into the rig's own vectors, so the order of reading matters.
 * Afterwards `animation::apply` asks each track of a bone for its value at a time and writes it
 * into a pose.
 */
#include "engine/kinemo/rig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/vexel/render/pixel_sheet.h"

namespace engine::kinemo {
namespace {

constexpr std::string_view MAGIC = "PBSK";
constexpr std::size_t HEADER_SIZE = 8;

constexpr std::pair<std::string_view, double bone_pose::*> PROPERTIES[] = {
    {"x", &bone_pose::x},
    {"y", &bone_pose::y},
    {"rotation", &bone_pose::rotation},
    {"scale_x", &bone_pose::scale_x},
    {"scale_y", &bone_pose::scale_y},
    {"alpha", &bone_pose::alpha},
};
constexpr std::pair<std::string_view, easing> EASINGS[] = {
    {"linear", easing::linear}, {"smooth", easing::smooth}, {"in", easing::in},
    {"out", easing::out},       {"step", easing::step},
};

// The readers below throw on anything malformed; `rig::read` turns that into null.
template <class Value, std::size_t COUNT>
Value named(const std::pair<std::string_view, Value> (&in_table)[COUNT], const std::string& in_name) {
    // An unknown name throws, so one misspelt property or easing rejects the whole file.
    for (const auto& [name, value] : in_table) {
        if (name == in_name) {
            return value;
        }
    }
    throw std::out_of_range(in_name);
}

void read_body(const nlohmann::json& in_file, rig& out_rig) {
    // Sheet sizes are in pixels and boxes in the bone's units: at a `ppu` of 2, a frame 200 pixels
    // wide makes a box 100 wide. `left` and `top` are taken as they are.
    const double density = in_file.value("ppu", 1.0);
    // Pictures must all be in place before slots and skins are read, because those keep pointers
    // into this vector and a later `push_back` could move its elements.
    for (const auto& frame : in_file.at("frames")) {
        const rect source{frame.at("x"), frame.at("y"), frame.at("width"), frame.at("height")};
        const rect box{frame.at("left"), frame.at("top"), source.width / density, source.height / density};
        out_rig.pictures.push_back({frame.value("name", ""), source, box, {}});
    }
    for (const auto& entry : in_file.at("bones")) {
        const int parent = entry.value("parent", -1);
        // A parent must already have been read, which also rules out cycles and a bone that is its
        // own parent.
        if (parent >= std::ssize(out_rig.bones)) {
            throw std::out_of_range("parent");
        }
        out_rig.bones.push_back({entry.at("name"), parent, point{entry.value("x", 0.0), entry.value("y", 0.0)},
                                 entry.value("alpha", 1.0), entry.value("visible", true), -1});
    }
    for (const auto& entry : in_file.at("slots")) {
        const int owner = entry.at("bone");
        const int frame = entry.at("frame");
        // Only the first slot of a bone is recorded; later ones leave it alone. A negative owner
        // becomes a huge index here, so `at` throws for it too.
        if (int& first = out_rig.bones.at(owner).first_slot; first < 0) {
            first = static_cast<int>(out_rig.slots.size());
        }
        out_rig.slots.push_back({owner, frame < 0 ? nullptr : &out_rig.pictures.at(frame)});
    }
    for (const auto& entry : in_file.value("skin_slots", nlohmann::json::array())) {
        const int owner = entry.at("bone");
        // Checked by hand, since nothing here looks the bone up through `at`.
        if (owner < 0 || owner >= std::ssize(out_rig.bones)) {
            throw std::out_of_range("bone");
        }
        out_rig.pictures.at(entry.at("skin")).skin.push_back({owner, &out_rig.pictures.at(entry.at("frame"))});
    }
}

animation read_animation(const nlohmann::json& in_entry, std::size_t in_bones) {
    animation result{in_entry.at("name"), in_entry.at("duration"), in_entry.value("loop", false), {}};
    // One list per bone, even for bones that never move, so `animation::apply` can index it
    // without a check.
    result.tracks.resize(in_bones);
    for (const auto& entry : in_entry.at("tracks")) {
        track course{named(PROPERTIES, entry.at("property")), named(EASINGS, entry.value("ease", "smooth")), {}};
        for (const auto& key : entry.at("keys")) {
            course.keys.push_back({key.at(0), key.at(1)});
        }
        // A track without keys is dropped, because `track::value_at` needs at least one.
        if (!course.keys.empty()) {
            result.tracks.at(entry.at("bone").get<std::size_t>()).push_back(std::move(course));
        }
    }
    return result;
}

// Bends a share of the way between two keys. At 0.25, smooth gives 0.15625, in 0.0625 and out
// 0.4375; step stays at 0, holding the earlier key's value until the next one is reached.
double eased(easing in_ease, double in_share) {
    switch (in_ease) {
    case easing::smooth: return in_share * in_share * (3 - 2 * in_share);
    case easing::in: return in_share * in_share;
    case easing::out: return in_share * (2 - in_share);
    case easing::step: return 0;
    case easing::linear: break;
    }
    return in_share;
}

template <class Entry> const Entry* find_named(const std::vector<Entry>& in_entries, std::string_view in_name) {
    // Among duplicates the first wins.
    const auto found = std::find_if(in_entries.begin(), in_entries.end(),
                                    [&](const Entry& in_entry) { return in_entry.name == in_name; });
    return found == in_entries.end() ? nullptr : &*found;
}

} // namespace

double track::value_at(double in_time) const {
    const auto next =
        std::find_if(keys.begin(), keys.end(), [in_time](const key& in_key) { return in_key.time > in_time; });
    // Before the first key its value holds, and from the last key on that one's does.
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.begin() ? keys.front() : keys.back()).value;
    }
    // `last` is at or before the time and `next` strictly after it, so the divisor is never zero,
    // even with two keys at one time. Linear keys of 10 at 0 s and 20 at 2 s give 12.5 at 0.5 s.
    const key& last = *(next - 1);
    return std::lerp(last.value, next->value, eased(ease, (in_time - last.time) / (next->time - last.time)));
}

void animation::apply(int in_bone, double in_time, bone_pose& io_pose) const {
    for (const track& course : tracks[in_bone]) {
        io_pose.*course.property = course.value_at(in_time);
    }
}

std::unique_ptr<rig> rig::read(std::string_view in_file, const std::string& in_name) {
    if (in_file.size() < HEADER_SIZE || !in_file.starts_with(MAGIC)) {
        return nullptr;
    }
    std::size_t length = 0;
    // Four bytes after the magic hold the length, lowest byte first, so they are walked backwards:
    // 10 01 00 00 in hex gives 272.
    for (std::size_t at = HEADER_SIZE; at > MAGIC.size(); --at) {
        length = length << 8 | static_cast<std::uint8_t>(in_file[at - 1]);
    }
    auto result = std::make_unique<rig>();
    try {
        // A length that points past the end makes `substr` throw, which ends in null like other
        // malformed input.
        const std::string_view png = in_file.substr(HEADER_SIZE + length);
        result->sheet = std::make_shared<pixel_sheet>(picture_header::read(png).value(), png, in_name);
        const auto description = nlohmann::json::parse(in_file.substr(HEADER_SIZE, length));
        read_body(description, *result);
        for (const auto& entry : description.at("animations")) {
            result->animations.push_back(read_animation(entry, result->bones.size()));
            result->animation_names.push_back(result->animations.back().name);
        }
    } catch (const std::exception&) {
        return nullptr;
    }
    return result;
}

const picture* rig::find_picture(std::string_view in_name) const { return find_named(pictures, in_name); }

const animation* rig::find_animation(std::string_view in_name) const { return find_named(animations, in_name); }

} // namespace engine::kinemo
