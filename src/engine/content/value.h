#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

namespace crumple {

struct Scope;

/// How a type is read from content: `static T read(const Value&)`. A type that holds references to objects also has
/// `static void remap(T&, const Twins&)`. See codec.h for the plain types and scene/schema.h for records.
template <class T>
struct Codec;

/// A node together with the scope it was written in, in which `$name` and `${name}` stand for parameters. Every failure
/// is a `ContentError` that points at the node.
class Value {
public:
    /// Without a scope, texts are taken as they stand.
    explicit Value(const Node& node, const Scope* scope = nullptr);

    bool isNone() const { return kind() == Node::Kind::none; }
    bool isText() const { return kind() == Node::Kind::text; }
    bool isList() const { return kind() == Node::Kind::list; }
    bool isMap() const { return kind() == Node::Kind::map; }
    explicit operator bool() const { return !isNone(); }

    std::string text() const;
    template <class T>
    T as() const {
        return Codec<T>::read(*this);
    }
    template <class T>
    T orElse(T fallback) const {
        return isNone() ? fallback : as<T>();
    }

    /// The entries of a list or the members of a map; none has neither.
    std::vector<Value> items() const;
    std::vector<Value> members() const;
    /// The name of a map's member.
    const std::string& key() const { return written_->key; }

    /// A member of a map; none if it is absent.
    Value operator[](std::string_view key) const;
    Value require(std::string_view key) const;
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// A piece of this value's text as a node of its own, from the same file and line.
    Node nodeWithText(std::string text) const {
        return {.kind = Node::Kind::text, .line = node_->line, .file = node_->file, .text = std::move(text)};
    }
    const Node& node() const { return *node_; }
    const Scope* scope() const { return scope_; }
    [[noreturn]] void fail(std::string_view problem) const;
    /// Points at a member's key, even where its value comes from a parameter written elsewhere.
    [[noreturn]] void failAt(std::string_view key, std::string_view problem) const;

private:
    Node::Kind kind() const { return absent_ ? Node::Kind::none : node_->kind; }
    std::vector<Value> children(Node::Kind expected, std::string_view problem) const;
    Value parameter(std::string_view name) const;

    const Node* written_;
    const Node* node_;  ///< What `written_` stands for, if it names a parameter.
    const Scope* scope_;
    bool absent_ = false;
};

}  // namespace crumple
