#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A JSON value that is read loosely: whatever is missing or of the wrong kind reads as 0, false, "" or empty.
class json {
public:
    enum class kind : std::uint8_t { null, boolean, number, string, array, object };
    struct member;

    json();
    json(std::nullptr_t);
    template <class Number>
    requires std::is_arithmetic_v<Number> json(Number in_value)
        : json(std::is_same_v<Number, bool> ? kind::boolean : kind::number, static_cast<double>(in_value)) {}
    json(std::string in_text);
    json(const char* in_text);
    json(const json& in_other);
    json(json&& in_other) noexcept;
    json& operator=(json in_other) noexcept;
    ~json();

    static json array();
    static json object();
    // `json::object({{"gold", 5}, {"name", "Pip"}})`
    static json object(std::initializer_list<member> in_members);

    // Nothing for a text that is no JSON or is nested absurdly deep, with the reason in `out_error` when given. A
    // byte-order mark is skipped.
    static std::optional<json> parse(std::string_view in_text, std::string* out_error = nullptr);
    // One line, members in the order in which they were added.
    std::string dump() const;

    kind type() const { return kind_; }
    bool is_null() const { return kind_ == kind::null; }
    bool is_bool() const { return kind_ == kind::boolean; }
    bool is_number() const { return kind_ == kind::number; }
    bool is_string() const { return kind_ == kind::string; }
    bool is_array() const { return kind_ == kind::array; }
    bool is_object() const { return kind_ == kind::object; }

    // A number, a flag as 0 or 1, or a text that holds a number; else the fallback.
    double as_number(double in_fallback = 0) const;
    int as_int(int in_fallback = 0) const;
    // True for true, a number other than 0, a text that is not empty, an array and an object.
    bool as_bool() const;
    // A text, or a number or flag written out.
    std::string as_string() const;

    // A member, or null.
    const json& operator[](std::string_view in_key) const;
    // An array's element or the member keyed by that number, or null.
    const json& operator[](int in_index) const;
    bool has(std::string_view in_key) const;
    // How many elements or members.
    int size() const;
    // An array's elements, or an object's values with those keyed "0", "1", ... first and in numeric order.
    std::vector<const json*> values() const;
    // An array's elements; empty for anything else.
    const std::vector<json>& elements() const { return elements_; }
    // An object's members, those keyed "0", "1", ... first and in numeric order; empty for anything else.
    const std::vector<member>& members() const { return members_; }

    // Adds or replaces a member, making this an object first. Returns this.
    json& set(std::string_view in_key, json in_value);
    json& set(int in_key, json in_value);
    // Appends an element, making this an array first. Returns this.
    json& push(json in_value);
    void erase(std::string_view in_key);

    // Members may stand in any order.
    bool operator==(const json& in_other) const;

private:
    json(kind in_kind, double in_number);

    kind kind_ = kind::null;
    double number_ = 0;
    std::string text_;
    std::vector<json> elements_;
    std::vector<member> members_;
};

struct json::member {
    std::string key;
    json value;
};

} // namespace engine
