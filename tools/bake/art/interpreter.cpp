/*
 * Executes parsed blocks statement by statement. `run` passes each statement to `step`, which
 * fills in variables, handles control flow itself and gives the rest to the subclass's `execute`;
 * that may come back through `call` to run a definition's body. Variables live in scopes linked
 * outwards, and nested runs share the random generator and the call depth.
 */
#include "tools/bake/art/interpreter.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int MAX_CALL_DEPTH = 64;

// Looks at the first word after the keyword only. The comparison is between texts, so "1==1.0" is
// false, while "a!=b" is true because the sides' inequality matches the sign. A variable with an
// empty value has vanished by now, which leaves too few words and counts as false.
bool is_true(const words& in_parts) {
    if (in_parts.size() < 2) return false;
    const std::string& test = in_parts[1];
    for (const std::string_view sign : {"==", "!="}) {
        const std::size_t place = test.find(sign);
        if (place != std::string::npos) return (test.substr(0, place) == test.substr(place + 2)) == (sign == "==");
    }
    return test != "0" && test != "none";
}

std::string_view parameter_name(std::string_view in_word) { return in_word.substr(0, in_word.find('=')); }

} // namespace

// The scope pointer is this run's own copy, so a `let` lasts until the end of the block and does
// not reach the caller. The branch flag is likewise separate for each block.
void interpreter::run(const block& in_block, scope_ptr in_scope) {
    bool branch_taken = false;
    for (const statement& each : in_block) {
        // Failures are caught one statement at a time: if `recover` returns, the next statement
        // still runs.
        try {
            at(each.where, [&] { step(each, in_scope, branch_taken); });
        } catch (const source_error& error) {
            recover(error);
        }
    }
}

void interpreter::step(const statement& in_statement, scope_ptr& in_scope, bool& in_branch_taken) {
    const std::string& keyword = in_statement.parts.front();
    if (keyword == "def" || keyword == "color" || keyword == "default") return; // gathered beforehand
    if (keyword == "let") {
        for (std::size_t i = 1; i < in_statement.parts.size(); ++i) {
            // Substituted word by word without splitting, so a value may contain spaces. The scope
            // is replaced after each assignment, so in "let a=1 b=$a" the second sees the first.
            const auto set = as_assignment(substitute(in_statement.parts[i], in_scope.get(), random_));
            if (!set) fail("expected 'let NAME=VALUE'");
            in_scope = with_variables(in_scope, {{set->key, unquote(set->value)}});
        }
        return;
    }
    // The keyword comes from the source, but the name to execute comes from the expanded words. A
    // statement can thus start with a variable that holds a drawing's name, or "none" to do
    // nothing.
    command current{in_statement, expand(in_statement.parts, in_scope.get()), in_scope};
    if (current.parts.empty() || current.parts.front() == "none") return;
    if (keyword == "if") {
        // Stays set until the next `if` of the same block, even across other statements; an `if`
        // inside the body has a flag of its own.
        in_branch_taken = is_true(current.parts);
        if (in_branch_taken) run(in_statement.body, in_scope);
    } else if (keyword == "else") {
        if (!in_branch_taken) run(in_statement.body, in_scope);
    } else if (keyword == "for") {
        run_loop(current);
    } else if (keyword == "children") {
        run_children(in_scope.get());
    } else if (keyword == "seed" && current.parts.size() == 2 && as_number(current.parts[1])) {
        random_.seed(static_cast<unsigned>(std::abs(to_number(current.parts[1]))));
    } else {
        execute(current);
    }
}

words interpreter::expand(const words& in_parts, const scope* in_scope) {
    words expanded;
    expanded.reserve(in_parts.size());
    for (const std::string& word : in_parts) {
        std::string value = substitute(word, in_scope, random_);
        // Only a word that begins with a variable can turn into several: if $c is "red blue", "$c"
        // gives two words, but "x$c" stays one. Empty values are left out.
        if (word.starts_with('$') && value.find(' ') != std::string::npos) {
            for (std::string& piece : split_words(value)) expanded.push_back(std::move(piece));
        } else if (!value.empty()) {
            expanded.push_back(std::move(value));
        }
    }
    return expanded;
}

void interpreter::run_loop(const command& in_command) {
    const words& parts = in_command.parts;
    words values;
    if (parts.size() >= 3 && parts[2] == "in") {
        values.assign(parts.begin() + 3, parts.end());
    } else if (parts.size() == 4) {
        const double first = to_number(parts[2]);
        // Both ends are included: 1 to 3 gives 1, 2, 3, and 0.5 to 3 gives 0.5, 1.5, 2.5. A first
        // number above the last gives no pass.
        for (int i = 0; first + i <= to_number(parts[3]); ++i) values.push_back(number_text(first + i));
    } else {
        fail("expected 'for NAME FIRST LAST' or 'for NAME in WORDS'");
    }
    for (const std::string& value : values) {
        // Each pass builds on the loop's outer scope, so a `let` in one pass is gone in the next.
        run(in_command.source.body, with_variables(in_command.variables, {{parts[1], unquote(value)}}));
    }
}

void interpreter::run_children(const scope* in_scope) {
    while (in_scope != nullptr && in_scope->children == nullptr) in_scope = in_scope->outer.get();
    if (in_scope == nullptr) fail("'children' stands outside a def");
    // Runs the block among the caller's variables, not the definition's parameters. A `children`
    // inside that block therefore means the one passed to the caller.
    run(*in_scope->children, in_scope->outer);
}

const statement& interpreter::definition_of(const std::string& in_name) const {
    const auto found = definitions_.find(in_name);
    if (found == definitions_.end()) fail("there is no drawing '" + in_name + "'");
    return *found->second;
}

bool interpreter::has_parameter(const statement& in_definition, std::string_view in_name) {
    // The first two words are `def` and the name, which a registered definition must have.
    return std::any_of(in_definition.parts.begin() + 2, in_definition.parts.end(),
                       [&](const std::string& word) { return parameter_name(word) == in_name; });
}

void interpreter::call(const command& in_command) {
    const std::string& name = in_command.parts.front();
    const statement& definition = definition_of(name);
    // The caller's scope lies outside the new one, so a body can also read variables that it does
    // not take as parameters.
    const auto inner = std::make_shared<scope>(scope{in_command.variables, {}, &in_command.source.body});
    std::size_t position = 2;
    for (std::size_t i = 1; i < in_command.parts.size(); ++i) {
        const std::string& word = in_command.parts[i];
        if (const auto named = as_assignment(word)) {
            // Besides parameters, a named argument may set any variable already visible, which
            // overrides it for this call.
            if (!has_parameter(definition, named->key) && find_variable(inner.get(), named->key) == nullptr) {
                fail("'" + name + "' has no parameter '" + named->key + "'");
            }
            inner->variables.insert(inner->variables.begin(), {named->key, unquote(named->value)});
        } else {
            if (position >= definition.parts.size()) fail("'" + name + "' has no use for '" + word + "'");
            // Only unnamed words advance the position: with "def box w h", the call "box h=3 5"
            // sets h to 3 and w to 5.
            inner->variables.push_back({std::string(parameter_name(definition.parts[position++])), unquote(word)});
        }
    }
    for (; position < definition.parts.size(); ++position) {
        const std::string& word = definition.parts[position];
        const auto is_given = [&](const assignment& each) { return each.key == parameter_name(word); };
        if (std::any_of(inner->variables.begin(), inner->variables.end(), is_given)) continue;
        const auto fallback = as_assignment(word);
        if (!fallback) fail("'" + name + "' needs its parameter '" + word + "'");
        // Defaults are worked out in the new scope, so they can use parameters set before them:
        // with "def f a b=$a", "f 4" gives b the value 4.
        inner->variables.push_back({fallback->key, unquote(substitute(fallback->value, inner.get(), random_))});
    }

    if (depth_ >= MAX_CALL_DEPTH) fail("'" + name + "' calls itself without end");
    ++depth_;
    try {
        run(definition.body, inner);
    } catch (const source_error& error) {
        // The depth must drop on failure too, since a subclass may recover and go on. Inner calls
        // pass the error on unchanged; the outermost adds its name.
        if (--depth_ > 0) throw;
        fail("in '" + name + "': " + error.what());
    }
    --depth_;
}

} // namespace bake
