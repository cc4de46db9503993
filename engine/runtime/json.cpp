/*
 * Holds JSON values as trees of `json`, reads them from text and writes them back. For reading,
 * nlohmann's parser sends events to `builder`, which keeps a stack of open containers and puts
 * each finished value into the one above it. Writing walks the tree recursively and appends to one
 * string. Lookups that find nothing return one shared null, whose address is how `has` tells a
 * missing member from a stored null. Members go in through `set`, which keeps keys unique and
 * numeric keys in front; lookup, order and comparison rely on that.
 */
#include "engine/runtime/json.h"

#include "engine/runtime/numbers.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::size_t DEEPEST_NESTING = 64;
constexpr std::int64_t NOT_AN_INDEX = std::numeric_limits<std::int64_t>::max();

// Where a key sorts: "0", "1", ... by their value, all others after them.
std::int64_t key_rank(std::string_view in_key) {
    // Only the plain spelling of a 32-bit number counts: "7" ranks 7, while "07", "-1" and
    // "4294967296" rank as text.
    if (in_key.empty() || in_key.size() > 10 || (in_key[0] == '0' && in_key.size() > 1)) return NOT_AN_INDEX;
    std::uint32_t index = 0;
    const auto [stop, error] = std::from_chars(in_key.data(), in_key.data() + in_key.size(), index);
    return error == std::errc() && stop == in_key.data() + in_key.size() ? index : NOT_AN_INDEX;
}

const json& null_value() {
    // Must stay a single object, because `has` compares addresses with it.
    static const json NONE;
    return NONE;
}

// Builds a value from the parser's events.
class builder : public nlohmann::json::json_sax_t {
public:
    json result;
    // Why the text is no JSON.
    std::string error;

    bool null() override { return put(json()); }
    bool boolean(bool in_value) override { return put(in_value); }
    // Numbers are kept as doubles, so integers beyond 2^53 may be rounded: 9007199254740993
    // becomes 9007199254740992.
    bool number_integer(number_integer_t in_value) override { return put(in_value); }
    bool number_unsigned(number_unsigned_t in_value) override { return put(in_value); }
    bool number_float(number_float_t in_value, const string_t&) override { return put(in_value); }
    bool string(string_t& in_value) override { return put(in_value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(json::object()); }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& in_key) override {
        open_.back().key = in_key;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& in_error) override {
        error = in_error.what();
        return false;
    }

private:
    bool open(json in_container) {
        open_.push_back({"", std::move(in_container)});
        // The 64th open container is still accepted; the 65th stops the parser, which bounds the
        // depth of every parsed tree.
        if (open_.size() <= DEEPEST_NESTING) return true;
        error = "nested too deep";
        return false;
    }

    bool close() {
        json finished = std::move(open_.back().value);
        // The container leaves the stack before `put`, so that it lands in its parent. In [[1]]
        // the inner array becomes an element of the outer one, which then finds the stack empty
        // and becomes the result.
        open_.pop_back();
        return put(std::move(finished));
    }

    // A key that occurs twice in an object keeps its first place and takes the last value, since
    // `set` replaces.
    bool put(json in_value) {
        if (open_.empty())
            result = std::move(in_value);
        else if (open_.back().value.is_array())
            open_.back().value.push(std::move(in_value));
        else
            open_.back().value.set(open_.back().key, std::move(in_value));
        return true;
    }

    // The unfinished containers, each with the key of its next member.
    std::vector<json::member> open_;
};

void write_string(const std::string& in_text, std::string& out_line) {
    const bool plain = std::all_of(in_text.begin(), in_text.end(), [](unsigned char in_letter) {
        return in_letter >= ' ' && in_letter <= '~' && in_letter != '"' && in_letter != '\\';
    });
    // Printable ASCII without quotes or backslashes needs no escaping and skips the library. Other
    // text goes through it, where broken UTF-8 turns into replacement characters instead of
    // throwing.
    if (plain)
        out_line.append(1, '"').append(in_text).append(1, '"');
    else
        out_line += nlohmann::json(in_text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void write_value(const json& in_value, std::string& out_line) {
    if (in_value.is_string()) {
        write_string(in_value.as_string(), out_line);
    } else if (in_value.is_array()) {
        out_line += '[';
        for (const json& element : in_value.elements()) {
            // Only the first element has the address of the array's start, so each later one gets
            // a comma before it.
            if (&element != in_value.elements().data()) out_line += ',';
            write_value(element, out_line);
        }
        out_line += ']';
    } else if (in_value.is_object()) {
        out_line += '{';
        for (const json::member& member : in_value.members()) {
            if (&member != in_value.members().data()) out_line += ',';
            write_string(member.key, out_line);
            out_line += ':';
            write_value(member.value, out_line);
        }
        out_line += '}';
    } else {
        // JSON has no infinity or not-a-number, so both are written as null.
        out_line += in_value.is_null() || !std::isfinite(in_value.as_number()) ? "null" : in_value.as_string();
    }
}

} // namespace

// These are defined here because the header declares `member` only by name inside the class, and
// the vector of members needs the full type.
json::json() = default;
json::json(std::nullptr_t) {}
json::json(kind in_kind, double in_number) : kind_(in_kind), number_(in_number) {}
json::json(std::string in_text) : kind_(kind::string), text_(std::move(in_text)) {}
json::json(const char* in_text) : json(std::string(in_text)) {}
json::json(const json& in_other) = default;
json::json(json&& in_other) noexcept = default;
json::~json() = default;

// Taking the value by copy or move and then swapping makes it possible to assign a value one of
// its own children: the child is copied before the old tree goes.
json& json::operator=(json in_other) noexcept {
    kind_ = in_other.kind_;
    number_ = in_other.number_;
    text_.swap(in_other.text_);
    elements_.swap(in_other.elements_);
    members_.swap(in_other.members_);
    return *this;
}

json json::array() { return {kind::array, 0}; }

json json::object() { return {kind::object, 0}; }

json json::object(std::initializer_list<member> in_members) {
    json made = object();
    for (const member& next : in_members) made.set(next.key, next.value);
    return made;
}

std::optional<json> json::parse(std::string_view in_text, std::string* out_error) {
    builder events;
    if (!nlohmann::json::sax_parse(in_text, &events)) {
        if (out_error) *out_error = events.error;
        return std::nullopt;
    }
    // A member is not moved implicitly on return; without the move the whole tree would be copied.
    return std::move(events.result);
}

std::string json::dump() const {
    std::string line;
    write_value(*this, line);
    return line;
}

double json::as_number(double in_fallback) const {
    if (is_number() || is_bool()) return number_;
    return is_string() ? parse_number(text_, in_fallback) : in_fallback;
}

// Cuts off fractions and clamps: "3.9" gives 3 and 1e10 gives 2147483647.
int json::as_int(int in_fallback) const { return to_int(as_number(in_fallback)); }

// Null has number 0 and no text, so it is false. The texts "0" and "false" are not empty and so
// are true.
bool json::as_bool() const { return is_array() || is_object() || number_ != 0 || !text_.empty(); }

std::string json::as_string() const {
    if (is_bool()) return number_ != 0 ? "true" : "false";
    // Null, arrays and objects never have text, so they give "".
    return is_number() ? number_text(number_) : text_;
}

const json& json::operator[](std::string_view in_key) const {
    for (const member& next : members_)
        if (next.key == in_key) return next.value;
    return null_value();
}

const json& json::operator[](int in_index) const {
    if (is_object()) return (*this)[std::to_string(in_index)];
    return in_index >= 0 && in_index < size() ? elements_[in_index] : null_value();
}

bool json::has(std::string_view in_key) const { return &(*this)[in_key] != &null_value(); }

// At most one of the two vectors is filled, so the sum is the size of either kind and 0 for the
// rest.
int json::size() const { return static_cast<int>(elements_.size() + members_.size()); }

// The pointers lead into this value and hold only until it is changed or destroyed.
std::vector<const json*> json::values() const {
    std::vector<const json*> all;
    for (const json& element : elements_) all.push_back(&element);
    for (const member& next : members_) all.push_back(&next.value);
    return all;
}

json& json::set(std::string_view in_key, json in_value) {
    // Whatever another kind of value held is dropped here.
    if (!is_object()) *this = object();
    for (member& next : members_) {
        if (next.key != in_key) continue;
        next.value = std::move(in_value);
        return *this;
    }
    // A numeric key walks back from the end past every higher rank. Adding "1" to "0", "2", "name"
    // passes "name" and "2" and gives "0", "1", "2", "name". A text key stays at the end.
    const std::int64_t rank = key_rank(in_key);
    auto place = members_.end();
    while (rank != NOT_AN_INDEX && place != members_.begin() && key_rank((place - 1)->key) > rank) --place;
    members_.insert(place, {std::string(in_key), std::move(in_value)});
    return *this;
}

json& json::set(int in_key, json in_value) { return set(std::to_string(in_key), std::move(in_value)); }

// The element comes by value, so pushing a copy of one of this array's own elements survives the
// vector's growth.
json& json::push(json in_value) {
    if (!is_array()) *this = array();
    elements_.push_back(std::move(in_value));
    return *this;
}

void json::erase(std::string_view in_key) {
    std::erase_if(members_, [&](const member& in_member) { return in_member.key == in_key; });
}

// Keys are unique, so equal counts and a match for each member are enough. Without `has`, {"a":
// null} would equal {"b": null}, as a missing member reads as null.
bool json::operator==(const json& in_other) const {
    return kind_ == in_other.kind_ && number_ == in_other.number_ && text_ == in_other.text_ &&
           elements_ == in_other.elements_ && members_.size() == in_other.members_.size() &&
           std::all_of(members_.begin(), members_.end(), [&](const member& in_member) {
               return in_other.has(in_member.key) && in_other[in_member.key] == in_member.value;
           });
}

} // namespace engine
