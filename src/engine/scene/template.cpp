#include "engine/scene/template.h"

#include <fmt/core.h>

#include "engine/content/check.h"
#include "engine/content/content.h"
#include "engine/scene/loader.h"

namespace crumple {
namespace {

struct Prototype {
    explicit Prototype(const std::string& name) : object(Loader::load(Template(name))) {}
    std::unique_ptr<Object> object;
};

/// How a file has been referred to so far. One that is only ever used by other files may rely on their parameters and
/// ids, so the check does not load it on its own.
struct Mentions {
    explicit Mentions(const std::string&) {}
    bool used = false;
    bool copied = false;
};

Mentions& mentionsOf(const Template& source) {
    return content().asset<Mentions>(source.name());
}

Template readName(const Value& value) {
    Template source(value.text());
    if (!content().has(source.file())) value.fail(fmt::format("unknown template '{}'", source.name()));
    return source;
}

std::size_t countValues(const Node& node) {
    std::size_t count = 1;
    for (const Node& item : node.items) count += countValues(item);
    return count;
}

void noteUses(const Node& node) {
    if (node.key == "use" && node.kind == Node::Kind::text) mentionsOf(Template(node.text)).used = true;
    for (const Node& item : node.items) noteUses(item);
}

void checkObjectFiles(Findings& findings) {
    std::vector<Template> files;
    for (const std::string folder : {"scenes", "maps", "templates"}) {
        for (const std::string& name : content().list(folder, ".yaml")) {
            files.emplace_back(folder == "templates" ? name : folder + '/' + name);
            findings.attempt([&] { noteUses(content().node(files.back().file())); });
        }
    }
    // Loading a file reveals more about the others, so those known to stand alone go first.
    for (;;) {
        auto next = std::ranges::find_if(files, [](const Template& file) { return mentionsOf(file).copied; });
        if (next == files.end())
            next = std::ranges::find_if(files, [](const Template& file) { return !mentionsOf(file).used; });
        if (next == files.end()) return;
        findings.attempt([&] { Loader::load(*next); });
        files.erase(next);
    }
}

const ContentCheck kCheck(checkObjectFiles);

}  // namespace

std::string Template::file() const {
    const bool fromTop = name_.starts_with("scenes/") || name_.starts_with("maps/");
    return fmt::format("{}{}.yaml", fromTop ? "" : "templates/", name_);
}

const Object& Template::prototype() const {
    ensure(!name_.empty(), "an empty template was used");
    return *content().asset<Prototype>(name_).object;
}

Template Template::usedBy(const Value& use) {
    const Template source = readName(use);
    mentionsOf(source).used = true;
    return source;
}

ReadAhead::ReadAhead(const Template& source) : ReadAhead(std::vector{source.file()}) {}

ReadAhead::ReadAhead(std::vector<std::string> files) : waiting_(std::move(files)), seen_(waiting_) {
    // The first named is read first.
    std::ranges::reverse(waiting_);
}

bool ReadAhead::read(std::size_t mostValues) {
    for (valuesParsedLast_ = 0; !waiting_.empty();) {
        if (!content().parsed(waiting_.back()) && valuesParsedLast_ >= mostValues) return false;
        const std::string file = std::move(waiting_.back());
        waiting_.pop_back();
        const bool isNew = !content().parsed(file);
        const Node& node = content().node(file);
        if (isNew) {
            const std::size_t values = countValues(node);
            valuesParsedLast_ += values;
            valuesParsed_ += values;
        }
        findNames(node);
    }
    return true;
}

void ReadAhead::findNames(const Node& node) {
    // Beyond what a file uses, a name of another object file is one with a folder in it and no space.
    const bool mayName =
        node.key == "use" || (node.text.find('/') != std::string::npos && node.text.find(' ') == std::string::npos);
    if (node.kind == Node::Kind::text && mayName) {
        std::string file = Template(node.text).file();
        if (std::ranges::find(seen_, file) == seen_.end()) {
            seen_.push_back(file);
            if (content().has(file)) waiting_.push_back(std::move(file));
        }
    }
    for (const Node& item : node.items) findNames(item);
}

Template Codec<Template>::read(const Value& value) {
    if (!value) return {};
    const Template source = readName(value);
    mentionsOf(source).copied = true;
    return source;
}

}  // namespace crumple
