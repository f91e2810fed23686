/*
 * Provides a component that notes its own lifecycle callbacks, and a fixture that starts each test
 * with an empty record. All Probes write to one static list, so the order of events across objects
 * can be checked. The fields cover the kinds of value that content can set, such as numbers,
 * colours, references, lists and calls.
 */
#pragma once

#include "engine/scene/call.h"
#include "support/engine_test.h"

namespace crumple {

/// Writes down what happens to it.
class Probe final : public Component {
public:
    struct Link {
        static void describe(Schema<Link>& schema) { schema.field("to", &Link::to).required(); }
        Ref<Object> to;
    };

    // Content can use only the names given here; the loader refuses others as unknown.
    static void describe(Schema<Probe>& schema) {
        schema.field("size", &Probe::size).positive();
        schema.field("color", &Probe::color);
        schema.field("label", &Probe::label);
        schema.field("other", &Probe::other);
        schema.field("links", &Probe::links);
        schema.field("calls", &Probe::calls);
        schema.field("quitsOn", &Probe::quitsOn);
        schema.action("ping", &Probe::ping);
        schema.action("resize", &Probe::resize);
    }

    static std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    void ping() { note("ping"); }
    void resize(float to) { size = to; }

    static inline std::vector<std::string> events;
    float size = 1;
    Color color;
    std::string label;
    Ref<Probe> other;
    std::vector<Link> links;
    Calls calls;
    std::string quitsOn;

private:
    void note(const std::string& event) {
        // The event is noted before the object deactivates itself, since that leads to another
        // note, which has to come second.
        events.push_back(object().name() + ' ' + event);
        if (event == quitsOn) object().setActive(false);
    }
    void onCreated() override { note("created"); }
    void onEnabled() override { note("enabled"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisabled() override { note("disabled"); }
    void onDestroyed() override { note("destroyed"); }
};

class SceneTest : public EngineTest {
protected:
    // The static list outlives a test, so leftovers have to go.
    SceneTest() { Probe::events.clear(); }
};

}  // namespace crumple
