#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The named values of a web form: `url_variables{{"uid", uid}, {"count", 3}}`.
class url_variables {
public:
    struct variable {
        variable(std::string in_name, std::string in_value) : name(std::move(in_name)), value(std::move(in_value)) {}
        variable(std::string in_name, std::integral auto in_value)
            : variable(std::move(in_name), std::to_string(in_value)) {}
        variable(std::string in_name, double in_value);

        std::string name;
        std::string value;
    };

    url_variables() = default;
    url_variables(std::initializer_list<variable> in_variables) : variables_(in_variables) {}

    /// Reads application/x-www-form-urlencoded text. A broken escape stays as it was written.
    static url_variables parse(std::string_view in_text);

    void add(variable in_variable) { variables_.push_back(std::move(in_variable)); }
    /// Puts the variable before all the others.
    void add_first(variable in_variable) { variables_.insert(variables_.begin(), std::move(in_variable)); }
    /// Gives the first variable of that name the value, or adds it.
    void set(variable in_variable);
    /// The first value of that name, or the empty text.
    std::string get(std::string_view in_name) const;
    /// The form-encoded text.
    std::string to_string() const;

private:
    std::vector<variable> variables_;
};

} // namespace engine
