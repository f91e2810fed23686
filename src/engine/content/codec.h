#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/content/value.h"

namespace crumple {

class Twins;

template <>
struct Codec<bool> {
    static bool read(const Value& value);
};

template <>
struct Codec<int> {
    static int read(const Value& value);
};

template <>
struct Codec<float> {
    static float read(const Value& value);
};

template <>
struct Codec<std::string> {
    static std::string read(const Value& value) { return value.text(); }
};

/// `[x, y]`, or one number for both.
template <>
struct Codec<Vec2> {
    static Vec2 read(const Value& value);
};

/// `"#rrggbb"` or `"#rrggbbaa"`, or `[colour, alpha]`.
template <>
struct Codec<Color> {
    static Color read(const Value& value);
};

std::size_t readChoice(const Value& value, std::span<const char* const> names);
/// The items of a list that must have exactly `count`.
std::vector<Value> readExactly(const Value& value, std::size_t count);

/// An enumeration is read by name once `constexpr auto enumNames(E)`, beside it, lists the names of 0, 1, 2...
template <class E>
requires requires(E e) {
    enumNames(e);
}
struct Codec<E> {
    static E read(const Value& value) { return static_cast<E>(readChoice(value, enumNames(E{}))); }
};

/// Points the references within a copied value at the copies of their targets.
template <class T>
void remapReferences(T& value, const Twins& twins) {
    if constexpr (requires { Codec<T>::remap(value, twins); }) Codec<T>::remap(value, twins);
}

/// A single text counts as a list of one.
template <class T>
struct Codec<std::vector<T>> {
    static std::vector<T> read(const Value& value) {
        std::vector<T> list;
        for (const Value& item : value.isText() ? std::vector{value} : value.items()) list.push_back(item.as<T>());
        return list;
    }
    static void remap(std::vector<T>& list, const Twins& twins) {
        for (T& item : list) remapReferences(item, twins);
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static std::array<T, N> read(const Value& value) {
        const std::vector<Value> items = readExactly(value, N);
        std::array<T, N> list;
        for (std::size_t i = 0; i < N; ++i) list[i] = items[i].as<T>();
        return list;
    }
    static void remap(std::array<T, N>& list, const Twins& twins) {
        for (T& item : list) remapReferences(item, twins);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static std::optional<T> read(const Value& value) { return value ? std::optional(value.as<T>()) : std::nullopt; }
    static void remap(std::optional<T>& item, const Twins& twins) {
        if (item) remapReferences(*item, twins);
    }
};

}  // namespace crumple
