/*
 * Turns lines of script into a tree of statements in one pass, with a stack of open blocks whose
 * bottom is the root. Each line is first compared by indentation with the one above, which may
 * open or close blocks, and is then cut into tokens that add words, end statements or open and
 * close blocks. Words go to the last statement of the innermost block while that statement is
 * unfinished.
 */
#include "tools/bake/art/script.h"

namespace bake {
namespace {

class script_parser {
public:
    explicit script_parser(block& out_root) : open_{{&out_root, 0, true, {}}} {}

    void read_line(const source_line& in_line) {
        const std::string_view text = in_line.text;
        std::size_t start = text.find_first_not_of(" \t");
        // Must run before `where_` moves on, because begin_line still needs the place of the line
        // above.
        begin_line(start);
        where_ = in_line.where;
        for (; start != std::string_view::npos; start = text.find_first_not_of(" \t", start)) {
            // A '#' joined to other characters, as in `#ff8800`, is read as a word.
            if (text[start] == '#' && (start + 1 == text.size() || text[start + 1] == ' ')) break;
            // Taking at least one character makes a brace or semicolon a token of its own and
            // keeps the loop moving.
            const std::size_t end = std::max(word_end(text, start, "{};"), start + 1);
            read_token(text.substr(start, end - start));
            start = end;
        }
    }

    /// A line at the left margin ends everything above it, so a missing brace spoils only its own statement.
    void close_all() {
        while (open_.size() > 1) {
            const open_block last = open_.back();
            open_.pop_back();
            if (last.braced) {
                open_.resize(1);
                throw source_error(last.where, "this '{' is never closed");
            }
        }
    }

private:
    struct open_block {
        block* statements;
        std::size_t indent; ///< of the line that opened it
        bool braced;
        location where;
    };

    // With unbraced blocks opened at indents 0 and 4, a line at 4 closes the second and stays in
    // the first. A braced block stops this, since only its '}' may end it.
    void begin_line(std::size_t in_indent) {
        const bool line_above_opened_one = open_.size() > 1 && open_.back().where.line == where_.line;
        // Deeper text fills the block that the line above opened, if there is one. If that line
        // opened none, or ended in a keyword such as `group`, the last statement gets a new block.
        if (in_indent > indent_ && (!line_above_opened_one || awaits_block())) open(false);
        while (!open_.back().braced && open_.back().indent >= in_indent) open_.pop_back();
        indent_ = in_indent;
        in_statement_ = false;
    }

    /// Whether the line ended in a statement that means nothing without a block.
    bool awaits_block() const {
        static const std::set<std::string> KEYWORDS{"atlas", "pictures", "skeleton", "group", "bone", "part",
                                                    "skin",  "anim",     "for",      "if",    "else"};
        return in_statement_ && KEYWORDS.contains(open_.back().statements->back().parts.front());
    }

    void read_token(std::string_view in_token) {
        if (in_token == "{") {
            open(true);
        } else if (in_token == "}") {
            while (!open_.back().braced) open_.pop_back();
            // The root counts as braced, so the loop above stops there at the latest.
            if (open_.size() == 1) fail("this '}' closes nothing");
            open_.pop_back();
            in_statement_ = false;
        } else if (in_token == ";") {
            in_statement_ = false;
        } else if (in_token.ends_with(':')) {
            if (in_token.size() > 1) add_word(in_token.substr(0, in_token.size() - 1));
            open(false);
        } else {
            add_word(in_token);
        }
    }

    void add_word(std::string_view in_word) {
        block& current = *open_.back().statements;
        if (!in_statement_) current.push_back({where_, {}, {}});
        current.back().parts.emplace_back(in_word);
        in_statement_ = true;
    }

    void open(bool in_braced) {
        block& current = *open_.back().statements;
        if (current.empty()) fail("a block needs a statement before it");
        // The pointer into the outer list stays valid because that list cannot grow until this
        // block is popped.
        open_.push_back({&current.back().body, indent_, in_braced, where_});
        in_statement_ = false;
    }

    std::vector<open_block> open_;
    location where_;
    std::size_t indent_ = 0;
    bool in_statement_ = false;
};

} // namespace

block parse_script(const std::vector<source_line>& in_lines, report& in_report) {
    block root;
    script_parser parser(root);
    for (const source_line& line : in_lines) {
        // A '}' at the margin is left out, as it has to close its own block.
        if (line.text.find_first_of(" \t}") != 0) in_report.attempt(line.where, [&] { parser.close_all(); });
        in_report.attempt(line.where, [&] { parser.read_line(line); });
    }
    in_report.attempt({}, [&] { parser.close_all(); });
    return root;
}

} // namespace bake
