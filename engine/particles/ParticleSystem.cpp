// The particle model.
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/object/DrawnVersion.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

// Particles are not stored: each query works them out again from time_, the settings and the seed.
// BornRange narrows the indices by time, Describe decides whether one is alive and fills in its
// state, and particleCount and GetParticles loop over both. The playback methods steer this
// through time_, emitEnd_, clearAt_ and the two flags playing_ and stopped_. Since birth times are
// also worked out anew, changing the rate or burst during play shifts particles already born.
ENGINE_TYPE_DEFINE(ParticleSystem, "Engine.ParticleSystem")

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
constexpr float kPiF = 3.14159265358979f;

// Shifts and wrapping unsigned multiplications spread each input bit over the word, so
// neighbouring particles and channels get unrelated values. Any change here changes the picture of
// every seed.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

float ParticleSystem::Random(int32_t k, uint32_t channel) const {
    // The channel sits in the low 4 bits below k, so channels must stay under 16 or they would run
    // into the next particle's. Describe uses 1 to 8, one for each property; reusing one would tie
    // two properties together.
    const uint64_t h = Mix((static_cast<uint64_t>(seed_) << 32) ^ (static_cast<uint64_t>(k) << 4) ^ channel);
    // The top 24 bits fit a float exactly, and dividing by the largest such value makes both 0 and
    // 1 possible.
    return static_cast<float>(h >> 40) / static_cast<float>((1u << 24) - 1);
}

float ParticleSystem::BirthTime(int32_t k) const {
    if (k < burstCount) return 0;
    // The first particle after the burst comes one interval in, not at 0: with burstCount 5 and
    // rate 10, particle 5 is born at 0.1 s and particle 6 at 0.2 s.
    return rateOverTime > 0 ? static_cast<float>(k - burstCount + 1) / rateOverTime : kNever;
}

void ParticleSystem::BornRange(int32_t& first, int32_t& last) const {
    // The window closes at the earliest of now, the stop of emission and, when not looping, the
    // duration.
    float end = std::min(time_, emitEnd_);
    if (!looping) end = std::min(end, duration);
    // Births at or before end.
    int32_t count = std::max(0, burstCount);
    if (rateOverTime > 0 && end > 0) {
        // Rounded with a little room, so a birth exactly on the time counts.
        count += static_cast<int32_t>(std::floor(end * rateOverTime + 1e-4f));
    }
    if (end < 0) count = 0;
    // Older ones than the longest life are dead whatever they drew.
    const float oldest = time_ - startLifetime.max;
    int32_t lo = 0;
    if (rateOverTime > 0 && oldest > 0) {
        // Starts one index early to leave room for rounding; Describe drops the extra one. With no
        // burst, rate 10, time 3 and a longest life of 1, oldest is 2 and the range starts at 19.
        lo = std::max(0, burstCount + static_cast<int32_t>(std::floor(oldest * rateOverTime)) - 1);
    }
    first = std::min(lo, count);
    last = count;
}

bool ParticleSystem::Describe(int32_t k, Particle& out) const {
    const float born = BirthTime(k);
    // Birth at exactly clearAt_ counts as cleared, so a Clear at time 0 removes the burst; the
    // starting value of -1 lets it show. The second test drops a birth that BornRange's rounding
    // let in early.
    if (born <= clearAt_ || born > time_) return false;
    const float life = startLifetime.Lerp(Random(k, 1));
    const float age = time_ - born;
    if (life <= 0 || age >= life) return false;
    const float speed = startSpeed.Lerp(Random(k, 2));
    // 90 degrees is straight up; a spread of 30 gives angles from 75 to 105.
    const float angle = (90.0f + (Random(k, 3) - 0.5f) * spreadAngle) * kPiF / 180.0f;
    // The square root spreads births evenly over the circle's area; without it they would crowd at
    // the centre.
    const float radius = shapeRadius * std::sqrt(Random(k, 4));
    const float around = Random(k, 5) * 2 * kPiF;
    const Vector2 dir(std::cos(angle), std::sin(angle));
    out.position = Vector2(radius * std::cos(around), radius * std::sin(around)) + dir * (speed * age) +
                   Vector2(0, -0.5f * gravity * age * age);
    const float t = age / life;
    out.size = startSize.Lerp(Random(k, 6)) * (1 + (endSizeFactor - 1) * t);
    out.rotation = startRotation.Lerp(Random(k, 7)) + rotationSpeed.Lerp(Random(k, 8)) * age;
    out.color = startColor;
    // Falls evenly from full alpha at two thirds of the life to 0 at its end: at t = 5/6 the
    // factor is 0.5.
    if (fadeOut && t > 2.0f / 3.0f) out.color.a *= (1 - t) * 3;
    out.age = age;
    out.lifetime = life;
    return true;
}

int32_t ParticleSystem::particleCount() const {
    int32_t first = 0, last = 0, alive = 0;
    BornRange(first, last);
    Particle p;
    for (int32_t k = first; k < last; ++k) alive += Describe(k, p) ? 1 : 0;
    return std::min(alive, maxParticles);
}

void ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.clear();
    int32_t first = 0, last = 0;
    BornRange(first, last);
    Particle p;
    for (int32_t k = first; k < last; ++k) {
        if (Describe(k, p)) out.push_back(p);
    }
    // Past the cap only the youngest show.
    if (static_cast<int32_t>(out.size()) > maxParticles) {
        // Indices rise with birth time, so the oldest are at the front: with 120 alive and a cap
        // of 100, the first 20 go. A negative cap counts as 0.
        out.erase(out.begin(), out.end() - std::max(0, maxParticles));
    }
}

std::vector<ParticleSystem*> ParticleSystem::Children() const {
    std::vector<ParticleSystem*> below;
    if (sceneObject() == nullptr) return below;
    // Finds systems at every depth, which is why callers pass false for withChildren; otherwise
    // deeper ones would be reached several times and Simulate would advance them repeatedly.
    for (ParticleSystem* p : sceneObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (p != this) below.push_back(p);
    }
    return below;
}

void ParticleSystem::Restart() {
    drawn::NoteChange();
    time_ = 0;
    emitEnd_ = kNever;
    clearAt_ = -1;
}

void ParticleSystem::Play(bool withChildren) {
    // Only a stopped system goes back to 0, so the flag must be tested before it is cleared.
    if (stopped_) Restart();
    stopped_ = false;
    playing_ = true;
    if (withChildren) {
        for (ParticleSystem* p : Children()) p->Play(false);
    }
}

void ParticleSystem::Pause(bool withChildren) {
    playing_ = false;
    if (withChildren) {
        for (ParticleSystem* p : Children()) p->Pause(false);
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    drawn::NoteChange();
    // The minimum keeps the first stop time, so a second Stop does not add births from between the
    // two.
    emitEnd_ = std::min(emitEnd_, time_);
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        clearAt_ = time_;
        playing_ = false;
        stopped_ = true;
    }
    if (withChildren) {
        for (ParticleSystem* p : Children()) p->Stop(false, behavior);
    }
}

void ParticleSystem::Clear(bool withChildren) {
    drawn::NoteChange();
    clearAt_ = time_;
    if (withChildren) {
        for (ParticleSystem* p : Children()) p->Clear(false);
    }
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
    if (restart) Restart();
    // Rounds to the nearest step: 0.02 s is 1.2 steps and becomes one, 1/60 s. Children get the
    // rounded value, which rounds to the same step count again.
    if (fixedTimeStep) seconds = std::round(seconds / kFixedStep) * kFixedStep;
    time_ += seconds;
    drawn::NoteChange();
    // Neither stopped nor playing means paused, so a later Play goes on from this time instead of
    // restarting.
    stopped_ = false;
    playing_ = false;
    if (withChildren) {
        for (ParticleSystem* p : Children()) p->Simulate(seconds, false, restart, fixedTimeStep);
    }
}

void ParticleSystem::Started() {
    // A system already played or simulated is left as it is. Children are not started from here;
    // each follows its own playOnAwake.
    if (playOnAwake && stopped_) Play(false);
}

void ParticleSystem::Frame() {
    if (!playing_) return;
    // Particles alive move every frame.
    drawn::NoteChange();
    time_ += (unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime()) * simulationSpeed_;
    // A stopped emission ends once its last particle has died.
    if (emitEnd_ != kNever && time_ - emitEnd_ > startLifetime.max) {
        playing_ = false;
        stopped_ = true;
    }
    // The last birth can come at duration, so the longest life is added before stopping.
    if (!looping && time_ > duration + startLifetime.max) {
        playing_ = false;
        stopped_ = true;
    }
}

void ParticleSystem::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<ParticleSystem&>(copy);
    // Settings are copied one by one, so a new one must be added here as well. Time, emission end,
    // clear time and flags are left out, so a fresh copy starts stopped at time 0.
    c.duration = duration;
    c.looping = looping;
    c.playOnAwake = playOnAwake;
    c.rateOverTime = rateOverTime;
    c.burstCount = burstCount;
    c.maxParticles = maxParticles;
    c.startLifetime = startLifetime;
    c.startSpeed = startSpeed;
    c.startSize = startSize;
    c.startRotation = startRotation;
    c.rotationSpeed = rotationSpeed;
    c.startColor = startColor;
    c.gravity = gravity;
    c.spreadAngle = spreadAngle;
    c.shapeRadius = shapeRadius;
    c.endSizeFactor = endSizeFactor;
    c.fadeOut = fadeOut;
    c.simulationSpeed_ = simulationSpeed_;
    c.unscaled_ = unscaled_;
    c.seed_ = seed_;
}

}  // namespace engine
