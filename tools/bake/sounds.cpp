#include "tools/bake/jobs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

namespace bake {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* SAMPLE_RATE = "44100";

/// Either a score or a chain of sox effects.
struct layer {
    std::string score;
    words effects;
};

struct sound {
    double level = 0.9;
    double gain = 1;
    double loop_seconds = 0;
    std::vector<layer> layers;
    words effects;
};

words operator+(words in_first, const words& in_second) {
    in_first.insert(in_first.end(), in_second.begin(), in_second.end());
    return in_first;
}

/// A temporary folder in which the sound programs work.
class studio {
public:
    studio() {
        std::string pattern = (fs::temp_directory_path() / "packbound-sound-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) fail("cannot make a temporary folder");
        folder_ = pattern;
    }
    ~studio() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    studio(const studio&) = delete;
    studio& operator=(const studio&) = delete;

    std::string record(const sound& in_sound) const {
        words mix = {"sox", "-R"};
        if (in_sound.layers.size() > 1) mix.push_back("-m");
        for (std::size_t i = 0; i < in_sound.layers.size(); ++i) {
            mix.push_back(std::to_string(i) + ".wav");
            record_layer(in_sound.layers[i], mix.back());
        }
        // The first step down leaves room for effects that add energy.
        run(mix + words{"mix.wav", "vol", "0.5"} + in_sound.effects);
        const std::string whole = in_sound.loop_seconds > 0 ? close_loop(in_sound.loop_seconds) : "mix.wav";
        const std::string decibels = number_text(20 * std::log10(in_sound.level / in_sound.gain));
        run({"sox", "-R", whole, "-b", "16", "final.wav", "gain", "-n", decibels});
        run({"lame", "--quiet", "-V", "4", "--resample", "44.1", "final.wav", "final.mp3"});
        return read_file(folder_ / "final.mp3");
    }

private:
    void record_layer(const layer& in_layer, const std::string& in_file) const {
        if (in_layer.score.empty()) {
            run(words{"sox", "-R", "-r", SAMPLE_RATE, "-c", "1", "-n", "mono.wav"} + in_layer.effects);
            run({"sox", "-R", "mono.wav", "-c", "2", in_file});
            return;
        }
        write_file(folder_ / "score.abc", in_layer.score);
        const std::string log = run({"abc2midi", "score.abc", "-o", "score.mid"});
        if (const std::size_t error = log.find("Error"); error != std::string::npos) {
            fail("the score is broken: " + log.substr(error, log.find('\n', error) - error));
        }
        run({"fluidsynth", "-niq", "-g", "0.4", "-r", SAMPLE_RATE, "-F", in_file, SOUND_FONT, "score.mid"});
    }

    /// Lays what rings on past the loop's end over its start.
    std::string close_loop(double in_seconds) const {
        const std::string length = number_text(in_seconds);
        run({"sox", "-R", "mix.wav", "head.wav", "pad", "0", length, "trim", "0", length});
        run({"sox", "-R", "mix.wav", "tail.wav", "pad", "0", length, "trim", length, length});
        run({"sox", "-R", "-m", "head.wav", "tail.wav", "loop.wav"});
        return "loop.wav";
    }

    /// Runs a program, without a shell, and answers what it printed.
    std::string run(words in_command) const {
        std::vector<char*> arguments;
        for (std::string& word : in_command) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder_.c_str());
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        const int refused = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (refused != 0) fail("cannot start " + in_command[0] + "; is it installed?");
        int status = 0;
        waitpid(child, &status, 0);
        std::string log = read_file(folder_ / "log");
        if (status != 0) fail(in_command[0] + " failed: " + log.substr(0, log.find('\n')));
        return log;
    }

    fs::path folder_;
};

layer read_layer(const words& in_words, const fs::path& in_folder) {
    if (in_words.size() == 2 && in_words[0] == "abc") return {read_file(in_folder / in_words[1]), {}};
    if (in_words.size() > 2 && in_words[0] == "notes") {
        std::string score = "X:1\nM:none\nL:1/16\nQ:1/4=120\nK:C\n%%MIDI program " + in_words[1] + "\n";
        for (std::size_t i = 2; i < in_words.size(); ++i) score += in_words[i] + " ";
        return {score + "\n", {}};
    }
    if (in_words.empty() || in_words[0] != "synth") fail("a layer is 'abc FILE', 'notes PROGRAM ABC' or 'synth ...'");
    return {"", in_words};
}

void read_option(const std::string& in_word, sound& out_sound) {
    const assignment option = as_assignment(in_word).value_or(assignment{});
    if (option.key == "level")
        out_sound.level = to_number(option.value);
    else if (option.key == "gain")
        out_sound.gain = to_number(option.value);
    else if (option.key == "loop")
        out_sound.loop_seconds = to_number(option.value);
    else
        fail("unknown option '" + in_word + "'");
}

job read_sound(const source_line& in_line, const fs::path& in_folder) {
    const std::size_t colon = in_line.text.find(':');
    const words head = split_words(in_line.text.substr(0, colon));
    if (colon == std::string::npos || head.empty()) fail("expected 'PATH: LAYERS'");
    sound result;
    for (std::size_t i = 1; i < head.size(); ++i) read_option(head[i], result);

    std::vector<words> layers(1);
    bool mixing = false;
    for (const std::string& word : split(in_line.text.substr(colon + 1), ' ')) {
        if (word == ">")
            mixing = true;
        else if (word == "|")
            layers.emplace_back();
        else if (!word.empty())
            (mixing ? result.effects : layers.back()).push_back(word);
    }
    recipe prepared;
    prepared.inputs.add(in_line.text);
    for (const words& each : layers) {
        result.layers.push_back(read_layer(each, in_folder));
        prepared.inputs.add(result.layers.back().score);
    }
    prepared.make = [result] { return std::vector{studio().record(result)}; };
    return {in_line.where, {head[0]}, [prepared] { return prepared; }};
}

} // namespace

void add_sound_jobs(const fs::path& in_folder, std::vector<job>& out_jobs, report& in_report) {
    for (const fs::path& path : find_files(in_folder, ".sound")) {
        for (const source_line& line : read_lines(path)) {
            in_report.attempt(line.where, [&] { out_jobs.push_back(read_sound(line, path.parent_path())); });
        }
    }
}

} // namespace bake
