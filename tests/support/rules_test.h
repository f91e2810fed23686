#pragma once

#include "services/adverts/scripted_adverts.h"
#include "services/localization/localization.h"
#include "services/platform/platform.h"
#include "services/preferences/preferences.h"
#include "services/settings/settings.h"
#include "storage/temporary_folder.h"
#include "support/engine_test.h"

namespace crumple {

/// The engine with services that keep everything in memory, and no scene: for trying a rule on a few objects.
class RulesTest : public EngineTest {
protected:
    // Components may use the services as they go.
    ~RulesTest() override { world().clear(); }

    TemporaryFolder folder;
    Settings defaultSettings;
    Preferences memory;
    Localization language;
    Platform host{folder.path(), folder.path() + "/cache"};
    /// Reports when the test calls its `update`.
    ScriptedAdverts scriptedAdverts;
};

}  // namespace crumple
