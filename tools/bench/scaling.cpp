/*
 * Measures how a frame's cost grows with the number of awake crates, and what inactive ones add to
 * it. Each measurement builds a floor and stacks of crates in a fresh engine and takes the median
 * time of its frames. Larger and smaller crowds are measured in pairs, and the median of their
 * ratios is the figure, so that the machine's own speed largely cancels out.
 */
#include "bench/figures.h"
#include "bench/meters.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "storage/folders.h"

namespace crumple {
namespace {

constexpr const char* kCrate = "{Sprite: {image: traps/tnt_crate}, Body: {}, BoxCollider: {size: 1}}";
constexpr const char* kFloor = "{position: [0, -1], BoxCollider: {size: [1000, 1]}}";
constexpr int kCratesInAStack = 5;
constexpr float kStackSpacing = 2;
/// Enough to keep a crate awake, and too little to move it.
constexpr Vec2 kNudge{0, -0.01f};
constexpr int kFrames = 30;
constexpr int kTrials = 21;

struct Crowd {
    int awake;
    int inactive = 0;
};

Template define(const std::string& name, const char* yaml) {
    const Template source(name);
    content().provide(source.file(), yaml);
    return source;
}

double secondsAFrame(Crowd crowd) {
    // Made anew for each measurement and destroyed at its end, the engine before the content, so
    // no trial inherits objects from the last.
    const Content files(findContentFolder());
    Engine engine({});
    instantiate(define("floor", kFloor));
    const Template crate = define("crate", kCrate);
    std::vector<Body*> bodies;
    for (int i = 0; i < crowd.awake; ++i) {
        // The whole-number division picks the stack and the remainder the height in it: crate 7
        // stands at x = 2, y = 2.
        const Vec2 place(i / kCratesInAStack * kStackSpacing, i % kCratesInAStack);
        bodies.push_back(&instantiate(crate, {.position = place}).get<Body>());
    }
    // They have run once, as pooled objects have.
    for (int i = 0; i < crowd.inactive; ++i) instantiate(crate).setActive(false);

    std::vector<double> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Pushed outside the timed part. A stack left to fall asleep would cost the solver next to
        // nothing and spoil the comparison.
        for (Body* body : bodies) body->addForce(kNudge);
        frames.push_back(secondsOf([&] {
            engine.advance(GameTime::kFrame);
            engine.finishFrame();
        }));
    }
    return median(frames);
}

/// They take turns, so that a busy spell of the machine falls on both.
double costRatio(Crowd larger, Crowd smaller) {
    std::vector<double> ratios;
    for (int trial = 0; trial < kTrials; ++trial) ratios.push_back(secondsAFrame(larger) / secondsAFrame(smaller));
    return median(ratios);
}

}  // namespace

Figures measureScaling() {
    // Ten times the crates may cost up to 12 times as much, and 10,000 inactive crates beside 20
    // awake ones may add up to 5%.
    return {{"scale_10x", costRatio({1000}, {100}), 12}, {"idle_objects", costRatio({20, 10'000}, {20}), 1.05}};
}

}  // namespace crumple
