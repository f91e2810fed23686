/*
 * Simulates short-lived particles in world space and draws them as dots, boxes or pictures. play()
 * resets the emission state and fires the burst; from then on update() moves and ages the living,
 * removes the expired and emits the newcomers that `rate` calls for. emit() fixes the random
 * traits of each particle at birth, so draw() only derives fade and size from its age. Emission
 * can end before the last particle does, and update() keeps working until both are over.
 */
#include "engine/graphics/particle_system.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {

float Range::draw() const {
    // Equal ends return at once and take no number from cosmeticChance().
    return least == most ? least : cosmeticChance().real(least, most);
}

Range Codec<Range>::read(const Value& value) {
    const Vec2 ends = value.as<Vec2>();
    return {ends.x, ends.y};
}

CRUMPLE_COMPONENT(ParticleSystem);

void ParticleSystem::describe(Schema<ParticleSystem>& schema) {
    using Self = ParticleSystem;
    schema.inherit<Drawable>();
    schema.field("duration", &Self::duration);
    schema.field("playOnEnable", &Self::playOnEnable);
    schema.field("loop", &Self::loop);
    schema.field("pace", &Self::pace);
    schema.field("burst", &Self::burst);
    schema.field("rate", &Self::rate);
    schema.field("area", &Self::area);
    schema.field("direction", &Self::direction);
    schema.field("spread", &Self::spread);
    schema.field("speed", &Self::speed);
    schema.field("life", &Self::life);
    schema.field("size", &Self::size);
    schema.field("spin", &Self::spin);
    schema.field("gravity", &Self::gravity);
    schema.field("drag", &Self::drag);
    schema.field("endSize", &Self::endSize);
    schema.field("fadeFrom", &Self::fadeFrom);
    // emit() picks one of these for each particle, so the list must not be empty.
    schema.field("tints", &Self::tints).atLeast(1);
    schema.field("image", &Self::image);
    schema.field("chip", &Self::chip);
    schema.action("play", &Self::play);
    schema.action("stop", &Self::stop);
}

void ParticleSystem::play() {
    particles.reserve(mostAlive());
    // With a rate of 0 only the burst appears, even when looping.
    emitting = rate > 0;
    elapsed = owed = 0;
    emit(burst);
}

void ParticleSystem::draw(DrawList& list) {
    const bool round = !image && !chip;
    std::vector<DrawList::Dot>& dots = list.roomForDots();
    for (const Particle& particle : particles) {
        const float t = particle.age / particle.life;
        Color shade = color * particle.tint;
        // Fades linearly to nothing: with fadeFrom 0.6, a particle at t = 0.8 keeps 0.2 / 0.4,
        // half its alpha.
        if (t > fadeFrom) shade.a *= (1 - t) / (1 - fadeFrom);
        const Transform place(particle.position, particle.rotation, Vec2(particle.size * blend(1.0f, endSize, t)));
        if (round) {
            dots.push_back({place, shade});
        } else {
            drawOne(list, place, shade);
        }
    }
    if (round) list.dots(dots);
}

void ParticleSystem::drawAhead(DrawList& list) {
    // An endSize below 1 counts as 1 here, because such particles are largest at birth.
    drawOne(list, Transform(object().position(), 0, Vec2(std::max(size.least, size.most) * std::max(1.0f, endSize))),
            kWhite);
}

void ParticleSystem::drawOne(DrawList& list, const Transform& place, Color shade) const {
    list.place(place);
    if (image) {
        // Dividing by the width makes the box one unit wide: a 200 by 100 picture gets 1 by 0.5,
        // and `place` scales that to the particle's size.
        list.picture(image, Bounds::around({}, image.size() / image.size().x), shade);
    } else {
        list.roundedRect(Bounds::around({}, chip.value_or(Vec2(1))), chip ? 0 : 0.5f, shade);
    }
}

void ParticleSystem::onEnabled() {
    Drawable::onEnabled();
    if (playOnEnable) play();
}

void ParticleSystem::onDisabled() {
    Drawable::onDisabled();
    // Clearing alone would leave `emitting` set, and emission would carry on at the next update.
    stop();
    clear();
}

void ParticleSystem::update() {
    if (!isPlaying()) return;
    const float seconds = gameTime().delta(pace);
    for (Particle& particle : particles) {
        // Dividing by the drag term slows without ever reversing, however long the frame, as long
        // as drag is not negative: drag 2 over 0.5 s halves the velocity.
        particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) / (1 + drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting) return;
    // Carries the fraction over between frames: rate 10 at 0.25 s owes 2.5, emits 2 and keeps 0.5,
    // so the next frame emits 3.
    owed += rate * seconds;
    emit(static_cast<int>(owed));
    owed -= std::floor(owed);
    elapsed += seconds;
    emitting = loop || elapsed < duration;
}

std::size_t ParticleSystem::mostAlive() const {
    const float longestLife = std::max(life.least, life.most);
    // Particles older than the longest life are gone, so a longer emission adds no more: burst 3,
    // rate 10, life 2 and duration 5 give 3 + 20 + 1 = 24.
    const float emittingSeconds = loop ? longestLife : std::min(duration, longestLife);
    return static_cast<std::size_t>(burst + std::ceil(rate * emittingSeconds) + 1);
}

void ParticleSystem::emit(int count) {
    const Transform& place = object().transform();
    for (int i = 0; i < count; ++i) {
        const Vec2 within{cosmeticChance().real(-0.5f, 0.5f), cosmeticChance().real(-0.5f, 0.5f)};
        // The spread is centred on the direction: 90 with a spread of 60 gives 60 to 120, before
        // the object's transform is applied.
        const float heading = place.applyAngle(direction + spread * cosmeticChance().real(-0.5f, 0.5f));
        particles.push_back({.position = place.apply(area * within),
                             .velocity = directionOf(heading) * speed.draw(),
                             .rotation = spin.most == 0 ? 0 : cosmeticChance().real(0, 360),
                             .spin = spin.draw(),
                             .size = size.draw(),
                             .age = 0,
                             .life = life.draw(),
                             .tint = cosmeticChance().pick(tints)});
    }
}

}  // namespace crumple
