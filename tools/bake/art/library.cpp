/*
 * Reads the art files and lists the artworks that they ask for, without drawing them. A first pass
 * over all files gathers colours, definitions and defaults; a second runs the outer statements
 * through a planner. The planner notes each artwork with its statement and variables, and its
 * current destination decides whether a frame goes to an atlas or becomes a picture file. Artworks
 * and definitions point into the parsed scripts, which must therefore outlive them.
 */
#include "tools/bake/art/library.h"

namespace bake {
namespace {

// "64x32" gives (64, 32). Any other word gives nothing instead of failing, so the planner can go
// on to read the statement in another way.
std::optional<point> as_size(const std::string& in_word) {
    const words sides = split(in_word, 'x');
    if (sides.size() != 2 || !as_number(sides[0]) || !as_number(sides[1])) return std::nullopt;
    return point{to_number(sides[0]), to_number(sides[1])};
}

std::optional<std::string> find_option(const words& in_parts, std::string_view in_key) {
    for (const std::string& word : in_parts) {
        if (const auto option = as_assignment(word); option && option->key == in_key) return option->value;
    }
    return std::nullopt;
}

double density(const words& in_parts, double in_default) {
    const auto option = find_option(in_parts, "ppu");
    return option ? to_number(*option) : in_default;
}

/// Runs the outer statements of the art files and notes each frame, picture, skeleton and font that they ask for.
class planner : public interpreter {
public:
    planner(library& in_library, report& in_report)
        : interpreter(in_library.drawings), library_(in_library), report_(in_report) {}

private:
    struct destination {
        atlas_plan* atlas = nullptr;
        std::string folder;
        double pixels_per_unit = DEFAULT_PIXELS_PER_UNIT;
    };

    // Throws the error again inside `attempt` to hand it to the report. Once this returns, the run
    // goes on with the next statement.
    void recover(const source_error& in_error) override {
        report_.attempt({}, [&] { throw in_error; });
    }

    void execute(command& in_command) override {
        const words& parts = in_command.parts;
        // A lone word names no artwork, so it can only be a call.
        if (parts.size() < 2) return call(in_command);
        artwork work{
            unquote(parts[1]), &in_command.source, in_command.variables, {}, density(parts, DEFAULT_PIXELS_PER_UNIT)};
        // Tested before the keywords, so a size as second word makes a frame whatever the first
        // word is. The first word is then the name, and the density falls back to that of the
        // surrounding destination.
        if (const auto size = as_size(parts[1])) {
            work.name = unquote(parts[0]);
            work.pixels_per_unit = density(parts, destination_.pixels_per_unit);
            add_frame(work, *size);
        } else if (parts[0] == "atlas") {
            run_into({&open_atlas(work.name, parts), "", work.pixels_per_unit}, in_command);
        } else if (parts[0] == "pictures") {
            run_into({nullptr, work.name, work.pixels_per_unit}, in_command);
        } else if (parts[0] == "skeleton") {
            work.name = "images/kinemo/" + work.name + ".dbswf";
            library_.skeletons.push_back(work);
        } else if (parts[0] == "font" && parts.size() >= 4) {
            // Only the height is given; the width stays 0. The statement's body can read the same
            // number as $size.
            work.size = {0, to_number(parts[2])};
            work.variables = with_variables(work.variables, {{"size", parts[2]}});
            library_.fonts.push_back({work, unquote(parts[3])});
        } else {
            call(in_command);
        }
    }

    atlas_plan& open_atlas(const std::string& in_path, const words& in_parts) {
        // Opening a path again continues the same atlas. Its packed path and density stay as they
        // were unless the new statement gives others; at first "ui/menu" is packed to
        // "images/atf/menu.atf".
        atlas_plan& atlas = library_.atlases[in_path];
        if (atlas.packed_path.empty())
            atlas.packed_path = "images/atf/" + fs::path(in_path).filename().string() + ".atf";
        atlas.packed_path = find_option(in_parts, "atf").value_or(atlas.packed_path);
        atlas.pixels_per_unit = density(in_parts, atlas.pixels_per_unit);
        return atlas;
    }

    void run_into(destination in_destination, const command& in_command) {
        // After the swap the parameter holds the former destination, which is put back once the
        // body has run. This lets destinations nest.
        std::swap(destination_, in_destination);
        run(in_command.source.body, in_command.variables);
        destination_ = in_destination;
    }

    void add_frame(artwork in_work, point in_size) {
        if (in_size.x <= 0 || in_size.y <= 0) fail("a frame needs a size above zero");
        in_work.size = in_size;
        // Makes the frame's size available to its statements as $w and $h.
        in_work.variables =
            with_variables(in_work.variables, {{"w", number_text(in_size.x)}, {"h", number_text(in_size.y)}});
        if (destination_.atlas != nullptr) {
            // On a repeated name `emplace` keeps the first frame, whose place goes into the
            // message. The same name in another atlas is no conflict.
            const auto [earlier, is_new] = destination_.atlas->frames.emplace(in_work.name, in_work);
            if (!is_new) fail("'" + in_work.name + "' is already drawn at " + earlier->second.source->where.text());
            return;
        }
        // The initial destination has neither an atlas nor a folder, so a frame outside both ends
        // here.
        if (destination_.folder.empty()) fail("a frame belongs under 'atlas' or 'pictures'");
        if (!in_work.name.ends_with(".png") && !in_work.name.ends_with(".jpg")) fail("a picture is a .png or a .jpg");
        in_work.name = (fs::path(destination_.folder) / in_work.name).string();
        library_.pictures.push_back(in_work);
    }

    library& library_;
    report& report_;
    destination destination_;
};

// Handles the three kinds of statement that the interpreter skips and ignores all others. It sees
// outer statements only, so a definition inside another block is not registered.
void declare(const statement& in_statement, library& out_library) {
    const words& parts = in_statement.parts;
    if (parts[0] == "color") {
        out_library.colors.define(parts);
    } else if (parts[0] == "def") {
        if (parts.size() < 2) fail("a drawing needs a name");
        // Stores the statement's address, not a copy. A second definition of the same name is
        // reported and the first one stays.
        const auto [earlier, is_new] = out_library.drawings.emplace(parts[1], &in_statement);
        if (!is_new) fail("'" + parts[1] + "' is already defined at " + earlier->second->where.text());
    } else if (parts[0] == "default") {
        // A bare "default" has itself as its last word, which is no assignment, so it fails like
        // any other malformed one.
        const auto set = as_assignment(parts.back());
        if (!set || parts.size() != 2) fail("expected 'default NAME=VALUE'");
        out_library.defaults = with_variables(out_library.defaults, {*set});
    }
}

} // namespace

library::library(const fs::path& in_folder, report& in_report) {
    std::vector<fs::path> files = find_files(in_folder, ".art");
    // Other files may derive their colours from the palette's.
    std::stable_partition(files.begin(), files.end(), [](const fs::path& file) { return file.stem() == "palette"; });
    for (const fs::path& file : files) {
        // Iterates over the script as stored in the library, so the addresses that `declare` keeps
        // belong to lasting statements and not to a temporary.
        for (const statement& each : scripts.emplace_back(parse_script(read_lines(file), in_report))) {
            in_report.attempt(each.where, [&] { declare(each, *this); });
        }
    }
    // Starts only after every file is declared, so a frame can use a drawing or default from a
    // later file. Each script gets a new planner, and with it a fresh destination and random
    // sequence.
    for (const block& script : scripts) planner(*this, in_report).run(script, defaults);
}

} // namespace bake
