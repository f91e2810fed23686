#pragma once

#include "engine/base/transform.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/picture.h"
#include "engine/scene/game_time.h"

namespace crumple {

/// A number drawn afresh for each use: `[least, most]`, or one number.
struct Range {
    float least = 0;
    float most = 0;

    float draw() const;
};

template <>
struct Codec<Range> {
    static Range read(const Value& value);
};

/// Many small short-lived pictures or dots. They stay where they were emitted when the object moves on.
class ParticleSystem final : public Drawable {
public:
    static void describe(Schema<ParticleSystem>& schema);

    void play();
    /// Emits no more; what is in the air lives on.
    void stop() { emitting = false; }
    void clear() { particles.clear(); }
    bool isPlaying() const { return emitting || !particles.empty(); }

    void draw(DrawList& list) override;
    /// One at the largest that any grows to.
    void drawAhead(DrawList& list) override;

    float duration = 1;  ///< How long it emits at `rate`, unless it loops.

private:
    struct Particle {
        Vec2 position, velocity;
        float rotation, spin, size, age, life;
        Color tint;
    };

    void onEnabled() override;
    void onDisabled() override;
    void update() override;
    void emit(int count);
    /// The most that can be in the air at once.
    std::size_t mostAlive() const;
    void drawOne(DrawList& list, const Transform& place, Color shade) const;

    bool playOnEnable = true;
    bool loop = false;
    Pace pace = Pace::scaled;
    int burst = 0;
    float rate = 0;

    Vec2 area;  ///< The box that they start in.
    float direction = 90;
    float spread = 360;
    Range speed{1, 1};
    Range life{1, 1};
    Range size{1, 1};
    Range spin;
    float gravity = 0;
    float drag = 0;
    float endSize = 1;      ///< As a fraction of the first.
    float fadeFrom = 0.6f;  ///< The fraction of its life at which one starts to fade.
    std::vector<Color> tints{kWhite};
    Picture image;
    std::optional<Vec2> chip;  ///< Without a picture: the proportions of a box, in place of a dot.

    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;
    float owed = 0;
};

}  // namespace crumple
