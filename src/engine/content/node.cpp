/*
 * Builds a tree of `Node` from the events of the yaml-cpp parser. Containers wait on a stack from
 * their start to their end event, and each finished value goes through `add`, which hands it to
 * the container on top or makes it the root. Problems found here and the parser's own errors both
 * come out as `ContentError` with a line counted from 1.
 */
#include "engine/content/node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace crumple {
namespace {

class TreeBuilder final : public YAML::EventHandler {
public:
    // The root gets its file here because an empty source raises no event that would set it.
    TreeBuilder(std::string_view file, const std::string& source) : file_(file), source_(source) { root.file = file; }

    Node root;

private:
    // A list or map whose end has not been reached. The anchor waits with it, since it can be
    // recorded only when the node is whole.
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        std::optional<Node> key = {};  ///< In a map: the key that waits for its value.
        std::set<std::string> keys = {};
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // The parser reports a value left out and a written `~` alike, so the source character
        // tells them apart. An unquoted `#ff0000` starts a YAML comment and thus counts as left
        // out.
        const bool written = static_cast<std::size_t>(mark.pos) < source_.size() && source_[mark.pos] == '~';
        if (!written && !open_.empty()) {
            // The mark of a missing value may lie past its line, so the line of the waiting key is
            // preferred.
            const int line = open_.back().key ? open_.back().key->line : mark.line + 1;
            throw ContentError(file_, line, "a value is missing (a colour needs quotes; none is written ~)");
        }
        add(make(Node::Kind::none, mark), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is recorded when its node closes, so an alias within that node does not find
        // it yet.
        const auto found = anchors_.find(anchor);
        if (found == anchors_.end()) throw ContentError(file_, mark.line + 1, "an alias inside its own anchor");
        add(found->second, YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Node node = make(Node::Kind::text, mark);
        node.text = text;
        add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({make(Node::Kind::list, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({make(Node::Kind::map, mark), anchor});
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

    Node make(Node::Kind kind, const YAML::Mark& mark) const {
        return {.kind = kind, .line = mark.line + 1, .file = file_};
    }

    void close() {
        // Taken off the stack before `add`, so that the container around it is on top and receives
        // it.
        Open done = std::move(open_.back());
        open_.pop_back();
        add(std::move(done.node), done.anchor);
    }

    // In a map, nodes arrive in turn as key and value. For `a: [1, 2]`, `a` becomes the waiting
    // key, 1 and 2 go into the list opened after it, and the closed list takes the key `a`.
    void add(Node node, YAML::anchor_t anchor) {
        // Copied before a key is set below, so an alias does not bring along the key of the
        // anchored place.
        if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
        if (open_.empty()) {
            root = std::move(node);
            return;
        }
        Open& parent = open_.back();
        if (parent.node.kind == Node::Kind::map && !parent.key) {
            if (node.kind != Node::Kind::text) throw ContentError(file_, node.line, "a key must be plain text");
            if (!parent.keys.insert(node.text).second) {
                throw ContentError(file_, node.line, fmt::format("'{}' is given twice", node.text));
            }
            parent.key = std::move(node);
            return;
        }
        if (parent.key) {
            node.key = std::move(parent.key->text);
            // Errors about a member point at its key, even if the value starts further down.
            node.line = parent.key->line;
            parent.key.reset();
        }
        parent.node.items.push_back(std::move(node));
    }

    std::string_view file_;
    const std::string& source_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Node> anchors_;
};

}  // namespace

ContentError::ContentError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

Node parseYaml(std::string_view file, const std::string& source) {
    std::istringstream stream(source);
    TreeBuilder builder(file, source);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // Marks count lines from 0. A `ContentError` thrown by the builder is no `YAML::Exception`
        // and passes through unchanged.
        throw ContentError(file, error.mark.line + 1, error.msg);
    }
    return std::move(builder.root);
}

}  // namespace crumple
