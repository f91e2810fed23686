#pragma once

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/scene/schema.h"

namespace crumple {

/// A running engine on the real content folder, to which a test adds its own small files. A logged error fails the
/// test.
class EngineTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(loggedErrorCount(), errorsAllowed) << "an error was logged"; }

    Template define(const std::string& name, std::string yaml) {
        Template source(name);
        files.provide(source.file(), std::move(yaml));
        return source;
    }

    /// Puts an object, written as in a template, into the world.
    Object& spawn(std::string yaml) {
        return instantiate(define(fmt::format("fixture{}", ++spawned_), std::move(yaml)));
    }

    /// The message with which an object fails to load.
    std::string errorOf(std::string yaml) {
        try {
            spawn(std::move(yaml));
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }

    void runFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine.advance(GameTime::kFrame);
            engine.finishFrame();
        }
    }
    void runSeconds(float realSeconds) { runFrames(static_cast<int>(std::lround(realSeconds / GameTime::kFrame))); }

    int errorsAllowed = loggedErrorCount();
    Content files{"content"};
    Engine engine{{}};

private:
    int spawned_ = 0;
};

}  // namespace crumple
