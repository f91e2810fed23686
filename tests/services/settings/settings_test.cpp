/*
 * Feeds one Settings object from YAML files and from assignments, and reads the outcome through
 * settings(). Sources add up in the order they are applied, and a mistake has to raise an error.
 */
#include "services/settings/settings.h"

#include <fstream>

#include "storage/temporary_folder.h"
#include "support/engine_test.h"

namespace crumple {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public EngineTest {
protected:
    void read(const char* yaml) {
        const std::string path = folder.path() + "/settings.yaml";
        // Replaces the file's former text. The temporary stream closes at the end of the
        // statement, so everything is written before it is read.
        std::ofstream(path) << yaml;
        chosen.readFile(path);
    }

    TemporaryFolder folder;
    Settings chosen;
};

TEST_F(SettingsTest, EachSourceChangesOnlyWhatItNames) {
    const int defaultHttpPort = settings().serverHttpPort;
    // Neither a missing file nor one with only a comment is an error.
    chosen.readFile(folder.path() + "/missing.yaml");
    read("# Nothing yet.\n");
    read("server: {host: example.org, port: 1000}\n");
    chosen.assign("server.port=2000");
    // The value contains an equals sign itself, so only the first one separates name from value.
    chosen.assign("probe_url=http://example.org/?a=b");

    EXPECT_EQ(settings().serverHost, "example.org");
    EXPECT_EQ(settings().serverPort, 2000);
    EXPECT_EQ(settings().serverHttpPort, defaultHttpPort);
    EXPECT_EQ(settings().probeUrl, "http://example.org/?a=b");
}

TEST_F(SettingsTest, AMistakeIsNamedWithItsPlace) {
    struct Case {
        const char* yaml;
        const char* message;
    };
    for (const Case& c : {Case{"server:\n  prot: 1\n", "settings.yaml:2: unknown setting 'server.prot'"},
                          {"\nserver:\n  port: 70000\n", "settings.yaml:3: '70000' is not a port number"},
                          {"probe_url: file:///etc\n", "settings.yaml:1: 'file:///etc' is not an http"},
                          {"language: [a, b]\n", "settings.yaml:1: expected a single value"}}) {
        EXPECT_THAT([&] { read(c.yaml); }, ThrowsMessage<ContentError>(HasSubstr(c.message)));
    }
    // No value, a number out of range, an unknown name and an unknown language.
    for (const char* assignment : {"server.port", "server.port=-1", "colour=red", "language=spanish"}) {
        EXPECT_THROW(chosen.assign(assignment), std::invalid_argument) << assignment;
    }
}

}  // namespace
}  // namespace crumple
