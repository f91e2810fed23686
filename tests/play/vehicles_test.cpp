/*
 * Plays rounds with the vehicles listed in the content and checks the run-up, the ejection, the
 * breaking up and the coming to rest. The fixture chooses a vehicle by its number and holds the
 * start press until the vehicle has passed the end of the run-up. The parameterised tests do this
 * for each number, and tell from the pools of debris whose parts came off. The others check that a
 * reset clears the vehicle away and that the button shows the choice.
 */
#include <array>
#include <cctype>

#include "engine/graphics/picture.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "game/hazards/fixed_pool.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/round/vehicle.h"
#include "game/round/vehicle_choice.h"
#include "support/game_test.h"

namespace crumple {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr float kEndOfRunUp = 2;

class Vehicles : public GameTest {
protected:
    // Looked up afresh on every call, because another choice or another pose brings another
    // object. A reference kept across either would be to the old one.
    static Object& vehicle() { return PlayerControlManager::Instance->vehiclesMovement->object(); }

    // The wait gives the change time to finish before vehicle() is asked for.
    void choose(int number) {
        VehiclesManager::changeVehicle(number);
        play("wait 0.7");
    }

    void driveToEndOfRunUp() {
        play("hold PlayerControlManager.OnStartPress 0.5");
        runUntil([] { return vehicle().position().x > kEndOfRunUp; }, 3);
    }
};

class EveryVehicle : public Vehicles, public testing::WithParamInterface<int> {
protected:
    /// Its pool in scenes/main/rules.yaml is named for its template: `monsterTruckDebris` for vehicles/monster_truck.
    static std::string debrisPoolOf(std::string_view vehicleTemplate) {
        std::string name;
        bool upper = false;
        // Drops each underscore and raises the letter after it. In a name without a slash, rfind()
        // gives npos, and npos + 1 is 0, so the whole name is taken.
        for (const char letter : vehicleTemplate.substr(vehicleTemplate.rfind('/') + 1)) {
            if (letter == '_') {
                upper = true;
            } else {
                name += upper ? static_cast<char>(std::toupper(letter)) : letter;
                upper = false;
            }
        }
        return name + "Debris";
    }

    /// A pool hands its copies out and never takes them back under itself.
    static std::vector<std::string> sheddingPools() {
        std::vector<std::string> names;
        for (const CreateObjectPooling* pool : findComponents<CreateObjectPooling>()) {
            const Object& holder = pool->object();
            // Three copies left of four mean that one was handed out, so the pool is listed; a
            // full one is not.
            if (holder.name().ends_with("Debris") && holder.childCount() < kDebrisPool) names.push_back(holder.name());
        }
        return names;
    }
    // Has to match the number of copies a debris pool starts with. A higher number would list
    // every pool, a lower one would miss the first pieces to go.
    static constexpr int kDebrisPool = 4;
};

TEST_P(EveryVehicle, LaunchesEjectsBreaksAndComesToRestInBothPoses) {
    enterRound();
    choose(GetParam());
    std::string lastPose;
    // Taken from the first pose alone. The second has a template of another name, yet must shed
    // from the same pool.
    const std::string debrisPool = debrisPoolOf(vehicle().templateName());
    for (int pose = 0; pose < 2; ++pose) {
        SCOPED_TRACE(vehicle().templateName());
        // The exchange stores the present name and gives back the former one. The first pass has
        // no former pose, so the check counts in the second, which must ride another template.
        EXPECT_NE(std::exchange(lastPose, vehicle().templateName()), vehicle().templateName());
        VehiclesMovement& driven = vehicle().get<VehiclesMovement>();
        driveToEndOfRunUp();
        EXPECT_GT(vehicle().get<Body>().velocity().x, 13);
        EXPECT_LT(std::abs(vehicle().rotation()), 30);
        EXPECT_FALSE(driven.playerExit);

        // Measured from the vehicle, so that a bump which lifts both does not pass for an
        // ejection.
        const auto riderHeight = [&] { return driven.playerMovenent->object().position().y - vehicle().position().y; };
        const float seated = riderHeight();
        play("tap PlayerControlManager.__OnClickEject");
        runUntil([&] { return driven.playerExit && riderHeight() > seated + 3; }, 3);
        EXPECT_THAT(play("ui"), Not(HasSubstr("__OnClickEject")));

        runUntil([] { return !BadLogic::playing; });
        EXPECT_GT(driven.CountBreakVehicles(), 0);
        // Exactly one pool may have given parts away; parts of another vehicle, or none at all,
        // fail here.
        EXPECT_EQ(sheddingPools(), std::vector<std::string>{debrisPool});
        play("tap GUIManager.ClickAgain\ntap PlayerControlManager.NextPose\nwait 0.7");
    }
}

TEST_P(EveryVehicle, ComesToRestWithARiderWhoNeverEjects) {
    enterRound();
    choose(GetParam());
    playRound();
    play("until tappable GUIManager.ClickAgain");
}

// The range leaves out its end: a census of 7 gives the numbers 0 to 6.
INSTANTIATE_TEST_SUITE_P(, EveryVehicle, testing::Range(0, listedInContent(kVehicleCensus)));

TEST_F(Vehicles, AResetLeavesNothingOfTheVehicleBehind) {
    enterRound();
    const std::size_t bodiesOnFoot = physics().bodyCount();
    choose(0);
    driveToEndOfRunUp();

    PlayerControlManager& round = *PlayerControlManager::Instance;
    // Makes the coming round one on foot, so that the reset takes the vehicle away and puts no new
    // one in its place. Only then can the number of bodies match the one taken before the choice.
    round.isVehicles = false;
    round.click_Reset();
    EXPECT_THAT(play("wait 0.5\nui"), Not(HasSubstr("__OnClickEject")));
    EXPECT_EQ(physics().bodyCount(), bodiesOnFoot);

    // With no vehicle there, these have nothing to do.
    round.isVehicles = true;
    round.__OnClickEject();
    round.OutVehicle();
    round.ChangeCameranow();
}

}  // namespace
}  // namespace crumple

namespace crumple {
namespace {

TEST_F(Vehicles, TheVehicleButtonShowsWhatTheNextRoundRides) {
    enterRound();
    const Image& icon = findComponent<VehicleButtonIcon>()->object().get<Image>();
    // A copy, since the icon changes below and the last check compares against what it showed at
    // first.
    const Picture onFoot = icon.image;
    EXPECT_EQ(onFoot, Picture("icons/cart"));
    play("tap VehicleSelectManager.ShowVehicleSelect\nwait 1\ntap VehiclesManager.ChangeVehicle6\nwait 0.7");
    EXPECT_EQ(icon.image, Picture("vehicles/cards/kart"));
    play("tap VehicleSelectManager.ShowVehicleSelect\nwait 1\ntap ItemVehicleScript.SelectVehicle00\nwait 0.7");
    EXPECT_EQ(icon.image, onFoot);
}

}  // namespace
}  // namespace crumple
