/*
 * Reads nodes through the scope they were written in. A text that is just `$name` is swapped for
 * that parameter's value on construction, while `${name}` within a text is filled in when `text`
 * is called. Children take on the scope of the value they are reached from, so an argument keeps
 * its writer's names wherever it is used. Nodes and scopes are held by plain pointer and must
 * outlive the values.
 */
#include "engine/content/value.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/scope.h"

namespace crumple {

Value::Value(const Node& node, const Scope* scope) : written_(&node), node_(&node), scope_(scope) {
    const bool namesParameter = scope && node.text.size() > 1 && node.text[0] == '$' && node.text[1] != '{';
    if (!namesParameter) return;
    *this = parameter(std::string_view(node.text).substr(1));
    // Put back so that `key` still gives the member's name here, not the parameter's.
    written_ = &node;
}

std::string Value::text() const {
    if (!isText()) fail("expected a single value");
    std::string text = node_->text;
    for (std::size_t at = 0; scope_ && (at = text.find("${", at)) != std::string::npos;) {
        const std::size_t end = text.find('}', at);
        if (end == std::string::npos) fail("'${' is not closed");
        const std::string insert = parameter(std::string_view(text).substr(at + 2, end - at - 2)).text();
        text.replace(at, end - at + 1, insert);
        // Steps over what was inserted, so a "${" in an argument is not expanded again: with n =
        // "xy", "a${n}b" becomes "axyb" and the search goes on at 3.
        at += insert.size();
    }
    return text;
}

std::vector<Value> Value::items() const {
    return children(Node::Kind::list, "expected a list");
}

std::vector<Value> Value::members() const {
    return children(Node::Kind::map, "expected keys with values");
}

Value Value::operator[](std::string_view key) const {
    // None gives none again, so lookups can be chained through members that are absent.
    if (isNone()) return *this;
    if (!isMap()) fail("expected keys with values");
    for (const Node& member : node_->items) {
        if (member.key == key) return Value(member, scope_);
    }
    // Still points at the map's node, so that a failure on an absent member has a file and line to
    // show.
    Value absent = *this;
    absent.absent_ = true;
    return absent;
}

Value Value::require(std::string_view key) const {
    const Value member = (*this)[key];
    if (!member) fail(fmt::format("'{}' is missing", key));
    return member;
}

void Value::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Value& member : members()) {
        if (std::ranges::find(keys, member.key()) == keys.end()) {
            failAt(member.key(), fmt::format("unknown key '{}'", member.key()));
        }
    }
}

void Value::fail(std::string_view problem) const {
    // A text made with a parameter that a user of the file gave is that user's to mend.
    const std::string& written = node_->text;
    for (std::size_t at = 0; scope_ && isText() && (at = written.find("${", at)) != std::string::npos; at += 2) {
        const std::size_t end = written.find('}', at);
        if (end == std::string::npos) break;
        const Value* given = scope_->findParameter(std::string_view(written).substr(at + 2, end - at - 2));
        // A parameter written in this same file, or under "constants", leaves the blame with this
        // text. An unknown one is passed over, as `parameter` itself reports it through here.
        if (given && given->node_->file != node_->file && !given->node_->file.starts_with("constants")) {
            throw ContentError(given->node_->file, given->node_->line,
                               fmt::format("{} (made in {}:{})", problem, node_->file, node_->line));
        }
    }
    throw ContentError(node_->file, node_->line, problem);
}

void Value::failAt(std::string_view key, std::string_view problem) const {
    // Built without a scope, so that a member written as `$name` is not swapped for its parameter
    // and the failure stays on the member's own line.
    Value(*(*this)[key].written_).fail(problem);
}

std::vector<Value> Value::children(Node::Kind expected, std::string_view problem) const {
    std::vector<Value> values;
    if (isNone()) return values;
    if (kind() != expected) fail(problem);
    values.reserve(node_->items.size());
    for (const Node& item : node_->items) values.emplace_back(item, scope_);
    return values;
}

Value Value::parameter(std::string_view name) const {
    const Value* value = scope_->findParameter(name);
    if (!value) fail(fmt::format("unknown parameter '{}'", name));
    return *value;
}

}  // namespace crumple
