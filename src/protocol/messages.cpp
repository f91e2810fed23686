/*
 * Turns messages into MessagePack and back, with each record written as an array of its fields in
 * order. encode walks a message through write. decode first runs ShapeCheck over the bytes, then
 * builds the JSON tree, then reads the kind and lets readKind fill the matching alternative.
 * Reading recurses through read and readRecord, so a nested record is validated as soon as its own
 * fields are in. A failure at any level makes decode return nothing.
 */
#include "protocol/messages.h"

#include <nlohmann/json.hpp>

namespace crumple {
namespace {

using Json = nlohmann::json;

// Having fields() is what makes a type a record, so a new message needs no code here beyond its
// place in the variant.
template <class T>
concept Record = requires(T record) {
    record.fields();
};

/// A first pass that builds nothing. The parser recurses as deep as its input nests, and reserves what a length claims.
class ShapeCheck final : public Json::json_sax_t {
public:
    bool start_object(std::size_t size) override { return start_array(size); }
    bool end_object() override { return end_array(); }
    // A claimed size above kLargestMessage cannot be honest, since each element takes at least one
    // byte.
    bool start_array(std::size_t size) override { return ++depth_ <= kDeepest && size <= kLargestMessage; }
    bool end_array() override { return --depth_ >= 0; }

    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool key(string_t&) override { return true; }

    // No field is ever written as null or binary, so either one ends the pass.
    bool null() override { return false; }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    // CreateRoom uses all four levels: the message, its fields, the profile among them and the
    // profile's properties. A record nested deeper would need a higher limit.
    static constexpr int kDeepest = 4;
    int depth_ = 0;
};

template <class T>
Json write(T& value) {
    if constexpr (Record<T>) {
        // The explicit array_t keeps this an array whatever the fields hold; a message without
        // fields becomes an empty one.
        return std::apply([](auto&... field) { return Json(Json::array_t{write(field)...}); }, value.fields());
    } else if constexpr (std::is_same_v<T, Properties>) {
        Json map = Json::object();
        // Each value goes out as the type it holds, 3 as an integer and 3.0f as a float, so that
        // readProperties can find the same alternative again.
        for (auto& [key, property] : value) map[key] = std::visit([](auto& held) { return Json(held); }, property);
        return map;
    } else if constexpr (std::is_same_v<T, std::vector<RoomInfo>>) {
        Json list = Json::array();
        for (RoomInfo& room : value) list.push_back(write(room));
        return list;
    } else {
        return value;
    }
}

/// Never converts: a number of another type or too large for `T` is a failure.
template <class T>
bool read(const Json& json, T& value);

template <class T>
bool readAs(const Json& json, Property& property) {
    // The alternative is put in place before the attempt; after a failure the next attempt
    // replaces it.
    return read(json, property.emplace<T>());
}

template <Record T>
bool readRecord(const Json& json, T& record) {
    std::size_t next = 0;
    const auto readAll = [&](auto&... field) {
        // The size is compared before any element is touched, so the index cannot pass the end.
        // The fold runs left to right and stops at the first field that fails.
        return json.is_array() && json.size() == sizeof...(field) && (read(json[next++], field) && ...);
    };
    if (!std::apply(readAll, record.fields())) return false;
    if constexpr (requires { record.valid(); }) return record.valid();
    return true;
}

bool readProperties(const Json& json, Properties& properties) {
    if (!json.is_object()) return false;
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        Property& property = properties[key];
        // The four types exclude one another, so a value matches at most one. An integer too large
        // for int, such as 3000000000, matches none and fails the whole map.
        if (!readAs<bool>(value, property) && !readAs<int>(value, property) && !readAs<float>(value, property) &&
            !readAs<std::string>(value, property)) {
            return false;
        }
    }
    return true;
}

bool fitsInt(const Json& json) {
    // Unsigned numbers must be tested first: read as a signed 64-bit value, 18446744073709551615
    // would become -1 and pass.
    if (json.is_number_unsigned()) return std::in_range<int>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
}

template <class T>
bool read(const Json& json, T& value) {
    if constexpr (Record<T>) {
        return readRecord(json, value);
    } else if constexpr (std::is_same_v<T, Properties>) {
        return readProperties(json, value);
    } else if constexpr (std::is_same_v<T, std::vector<RoomInfo>>) {
        return json.is_array() && std::all_of(json.begin(), json.end(),
                                              [&](const Json& room) { return read(room, value.emplace_back()); });
    } else {
        // An enum such as Refusal falls to the integer case, and its message's valid() then checks
        // the range.
        const bool matches = std::is_same_v<T, bool>          ? json.is_boolean()
                             : std::is_same_v<T, std::string> ? json.is_string()
                             : std::is_same_v<T, float>       ? json.is_number_float()
                                                              : fitsInt(json);
        if (matches) json.get_to(value);
        return matches;
    }
}

template <class Message, std::size_t... kKinds>
bool readKind(int kind, const Json& body, Message& message, std::index_sequence<kKinds...>) {
    // Only the alternative whose index equals the kind is built and read: for ToServer, kind 2
    // gives JoinRoom. A negative kind or one past the list matches nothing, and the result is
    // false.
    return ((std::cmp_equal(kind, kKinds) && read(body, message.template emplace<kKinds>())) || ...);
}

}  // namespace

template <class Message>
std::vector<std::uint8_t> encode(Message message) {
    return Json::to_msgpack(
        Json::array_t{message.index(), std::visit([](auto& body) { return write(body); }, message)});
}

template <class Message>
std::optional<Message> decode(Bytes bytes) {
    ShapeCheck shape;
    // The size limit comes first, so that neither pass runs over an oversized input. Bytes left
    // over after the message fail the check as well.
    if (bytes.size() > kLargestMessage ||
        !Json::sax_parse(bytes.begin(), bytes.end(), &shape, Json::input_format_t::msgpack)) {
        return std::nullopt;
    }
    // This would throw on malformed input, which the first pass has already turned away.
    const Json json = Json::from_msgpack(bytes.begin(), bytes.end());
    int kind = 0;
    std::optional<Message> message(std::in_place);
    if (!json.is_array() || json.size() != 2 || !read(json[0], kind) ||
        !readKind(kind, json[1], *message, std::make_index_sequence<std::variant_size_v<Message>>())) {
        return std::nullopt;
    }
    return message;
}

// The templates are defined here and only declared in the header, so another variant type needs
// its own lines to link.
template std::vector<std::uint8_t> encode(ToServer);
template std::vector<std::uint8_t> encode(ToGame);
template std::optional<ToServer> decode(Bytes);
template std::optional<ToGame> decode(Bytes);

}  // namespace crumple
