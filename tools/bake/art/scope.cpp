/*
 * Replaces the variables and bracketed expressions within a word by their values. substitute
 * copies plain text, looks up $names through find_variable and hands each '(' to a calculator,
 * which evaluates while it reads and takes what it has read off the front of the same text. The
 * calculator calls back into substitute for the choice that pick makes. Random numbers come from
 * the caller's generator, so the order of evaluation decides the values.
 */
#include "tools/bake/art/scope.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

struct binary_operator {
    std::string_view sign;
    int precedence;
    double (*apply)(double, double);
};

// Longer signs stand before their beginnings: with '<' ahead of '<=', the '=' would be left
// unread. Comparisons and logic give 1 or 0.
constexpr std::array<binary_operator, 13> OPERATORS{{
    {"||", 1, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {"&&", 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
    {"==", 3, [](double a, double b) -> double { return a == b; }},
    {"!=", 3, [](double a, double b) -> double { return a != b; }},
    {"<=", 3, [](double a, double b) -> double { return a <= b; }},
    {">=", 3, [](double a, double b) -> double { return a >= b; }},
    {"<", 3, [](double a, double b) -> double { return a < b; }},
    {">", 3, [](double a, double b) -> double { return a > b; }},
    {"+", 4, [](double a, double b) { return a + b; }},
    {"-", 4, [](double a, double b) { return a - b; }},
    {"*", 5, [](double a, double b) { return a * b; }},
    {"/", 5, [](double a, double b) { return a / b; }},
    {"%", 5, [](double a, double b) { return std::fmod(a, b); }},
}};

bool is_digit(char in_char) { return in_char >= '0' && in_char <= '9'; }

std::string_view leading_name(std::string_view in_text) {
    std::size_t end = 0;
    while (end < in_text.size() && (std::isalnum(static_cast<unsigned char>(in_text[end])) || in_text[end] == '_'))
        ++end;
    return in_text.substr(0, end);
}

const std::string& variable(const scope* in_scope, std::string_view in_name) {
    const std::string* value = find_variable(in_scope, in_name);
    if (value == nullptr) fail("there is no variable '" + std::string(in_name) + "'");
    return *value;
}

/// Reads one bracketed expression from the front of a text.
class calculator {
public:
    // The text is held by reference, so the caller goes on after the closing bracket.
    calculator(std::string_view& in_text, const scope* in_scope, std::mt19937& in_random)
        : rest_(in_text), scope_(in_scope), random_(in_random) {}

    std::string bracket() {
        expect("(");
        std::string value;
        const std::string_view name = leading_name(rest_);
        if (take("pick(")) {
            value = pick();
        } else if (rest_.substr(name.size()).starts_with(')') && find_variable(scope_, name) != nullptr) {
            // A lone name hands over its text unchanged, so a variable may hold a word that is not
            // a number.
            value = variable(scope_, name);
            take(name);
        } else {
            value = number_text(expression());
        }
        expect(")");
        return value;
    }

private:
    bool take(std::string_view in_token) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(in_token)) return false;
        rest_.remove_prefix(in_token.size());
        return true;
    }

    void expect(std::string_view in_token) {
        if (!take(in_token)) fail("expected '" + std::string(in_token) + "' before '" + std::string(rest_) + "'");
    }

    std::string pick() {
        const double index = expression();
        expect(",");
        // The choices run up to the next ')', so they may contain $names but no closed brackets of
        // their own.
        const words choices = split(rest_.substr(0, rest_.find(')')), ',');
        rest_.remove_prefix(std::min(rest_.find(')'), rest_.size()));
        expect(")");
        // The index loses its sign and fraction and wraps round: among three choices, 4 and -1
        // both pick the second.
        return substitute(choices[static_cast<std::size_t>(std::abs(index)) % choices.size()], scope_, random_);
    }

    double expression(int in_precedence = 1) {
        double value = operand();
        for (bool found = true; found;) {
            found = false;
            for (const binary_operator& each : OPERATORS) {
                // The level is tested before take, which would otherwise eat a sign meant for an
                // outer call.
                if (each.precedence < in_precedence || !take(each.sign)) continue;
                // The right side takes only tighter signs, which groups from the left: 8-3-2 is 3,
                // not 7. It is evaluated for || and && too, whatever the left side gave.
                value = each.apply(value, expression(each.precedence + 1));
                found = true;
                break;
            }
        }
        return value;
    }

    double operand() {
        if (take("-")) return -operand();
        if (take("!")) return operand() == 0 ? 1 : 0;
        if (take("(")) {
            const double value = expression();
            expect(")");
            return value;
        }
        // The '$' is optional inside brackets.
        take("$");
        const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("0123456789."));
        if (!digits.empty() && take(digits)) return to_number(digits);
        const std::string_view name = leading_name(rest_);
        take(name);
        if (!take("(")) return to_number(variable(scope_, name));
        if (name == "pick") return to_number(pick());
        const double first = expression();
        // A missing second argument counts as 0, so max(-5) is 0 and rand(5) lies between 0 and 5.
        const double second = take(",") ? expression() : 0;
        expect(")");
        return call(name, first, second);
    }

    double call(std::string_view in_name, double in_first, double in_second) {
        constexpr double RADIANS = std::numbers::pi / 180;
        if (in_name == "min") return std::min(in_first, in_second);
        if (in_name == "max") return std::max(in_first, in_second);
        if (in_name == "abs") return std::abs(in_first);
        if (in_name == "floor") return std::floor(in_first);
        if (in_name == "sin") return std::sin(in_first * RADIANS);
        if (in_name == "cos") return std::cos(in_first * RADIANS);
        // The generator gives 0 to 2^32 - 1, so the fraction stays below 1: rand(10, 20) with a
        // draw of 2^31 is 15.
        if (in_name == "rand") return in_first + (in_second - in_first) * static_cast<double>(random_()) / 0x1p32;
        fail("there is no function '" + std::string(in_name) + "'");
    }

    std::string_view& rest_;
    const scope* scope_;
    std::mt19937& random_;
};

} // namespace

scope_ptr with_variables(scope_ptr in_outer, std::vector<assignment> in_variables) {
    return std::make_shared<scope>(scope{std::move(in_outer), std::move(in_variables), nullptr});
}

const std::string* find_variable(const scope* in_scope, std::string_view in_name) {
    for (; in_scope != nullptr; in_scope = in_scope->outer.get()) {
        for (const assignment& each : in_scope->variables) {
            // The nearest scope wins, so inner variables hide outer ones of the same name. The
            // pointer stays good as long as that scope lives and its list is unchanged.
            if (each.key == in_name) return &each.value;
        }
    }
    return nullptr;
}

std::string substitute(std::string_view in_word, const scope* in_scope, std::mt19937& in_random) {
    std::string result;
    // Path data is told by its capital first letter. For M10$y with y = 5 the comma below gives
    // M10,5, where M105 would be another number.
    const bool is_path = !in_word.empty() && (std::isupper(static_cast<unsigned char>(in_word[0])) != 0);
    // Values go straight to the result and are not searched again, so a '$' inside one stays as it
    // is.
    for (std::size_t sign = 0; (sign = in_word.find_first_of("$(")) != std::string_view::npos;) {
        result += in_word.substr(0, sign);
        in_word.remove_prefix(sign);
        std::string value;
        if (in_word.starts_with('$')) {
            const std::string_view name = leading_name(in_word.substr(1));
            value = variable(in_scope, name);
            in_word.remove_prefix(name.size() + 1);
        } else {
            value = calculator(in_word, in_scope, in_random).bracket();
        }
        // In path data a value must not run into the number before it.
        if (is_path && !result.empty() && is_digit(result.back())) result += ',';
        result += value;
    }
    return result += in_word;
}

} // namespace bake
