#pragma once

#include "tools/bake/art/scope.h"

#include <map>

namespace bake {

/// The `def` statements of all files, by name.
using definitions = std::map<std::string, const statement*, std::less<>>;

/// Runs the logic of the art notation (variables, loops, conditions, calls) and leaves other statements to a subclass.
class interpreter {
public:
    explicit interpreter(const definitions& in_definitions) : definitions_(in_definitions) {}
    virtual ~interpreter() = default;

    void run(const block& in_block, scope_ptr in_scope);

protected:
    /// A statement with its variables filled in.
    struct command {
        const statement& source;
        words parts;
        scope_ptr variables;
    };

    virtual void execute(command& in_command) = 0;
    /// Decides what becomes of a statement that fails; by default the failure ends the run.
    virtual void recover(const source_error& in_error) { throw in_error; }

    const statement& definition_of(const std::string& in_name) const;
    static bool has_parameter(const statement& in_definition, std::string_view in_name);
    /// Runs the definition that the command names, with the rest of its words as arguments.
    void call(const command& in_command);

private:
    words expand(const words& in_parts, const scope* in_scope);
    void step(const statement& in_statement, scope_ptr& in_scope, bool& in_branch_taken);
    void run_loop(const command& in_command);
    void run_children(const scope* in_scope);

    const definitions& definitions_;
    std::mt19937 random_;
    int depth_ = 0;
};

} // namespace bake
