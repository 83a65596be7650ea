// A particle system whose particles are a function of its simulated time: particle k is born at
// a fixed moment of the emission and its lifetime, speed, direction, size and spin come from a
// hash of the seed and k. Playing advances the time each frame (scaled or unscaled, times the
// simulation speed); Simulate moves it by hand. So the same time always shows the same picture,
// forwards or backwards, and a test reads the state back exactly.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace engine {

struct MinMaxFloat {
    float min = 0;
    float max = 0;
    float Lerp(float t) const { return min + (max - min) * t; }
};

struct Particle {
    // In the system's local plane (canvas units).
    Vector2 position;
    float size = 0;
    float rotation = 0;
    Color color;
    float age = 0;
    float lifetime = 0;
};

enum class ParticleStopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
    ENGINE_TYPE(ParticleSystem, Component)
    ParticleSystem() = default;

    // --- settings ---
    float duration = 1;
    bool looping = true;
    bool playOnAwake = false;
    // Particles a second, and how many are born at once at time 0.
    float rateOverTime = 10;
    int32_t burstCount = 0;
    int32_t maxParticles = 100;
    MinMaxFloat startLifetime{1, 1};
    MinMaxFloat startSpeed{100, 100};
    MinMaxFloat startSize{20, 20};
    MinMaxFloat startRotation{0, 0};
    // Degrees a second.
    MinMaxFloat rotationSpeed{0, 0};
    Color startColor = Color::white();
    // Units a second squared, downwards.
    float gravity = 0;
    // Directions spread over this many degrees around the object's up.
    float spreadAngle = 360;
    // Births spread over a circle of this radius.
    float shapeRadius = 0;
    // Size at the end of a life, as a share of the start size; and a fade over the last third.
    float endSizeFactor = 1;
    bool fadeOut = true;

    float simulationSpeed() const { return simulationSpeed_; }
    void setSimulationSpeed(float speed) { simulationSpeed_ = speed; }
    bool useUnscaledTime() const { return unscaled_; }
    void setUseUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    uint32_t randomSeed() const { return seed_; }
    void setRandomSeed(uint32_t seed) { seed_ = seed; }

    // --- state ---
    // Seconds simulated since the last start.
    float time() const { return time_; }
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitEnd_ == kNever; }
    bool isStopped() const { return !playing_ && stopped_; }
    int32_t particleCount() const;
    // The live particles now, oldest first.
    void GetParticles(std::vector<Particle>& out) const;

    // A stopped system starts again from time 0; a paused one goes on. With children: the systems
    // below it too.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmittingAndClear);
    // Removes the live particles; emission goes on.
    void Clear(bool withChildren = true);
    // Moves the time by seconds (from 0 with restart) and leaves the system paused there. The
    // model is exact, so fixedTimeStep only rounds the time to whole fixed steps.
    void Simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

  protected:
    void Started() override;
    void Frame() override;
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    static constexpr float kNever = std::numeric_limits<float>::infinity();
    // The systems below this one's object (not itself), inactive ones included.
    std::vector<ParticleSystem*> Children() const;
    void Restart();
    float BirthTime(int32_t k) const;
    // Hash of the seed, the particle and a channel, in [0, 1].
    float Random(int32_t k, uint32_t channel) const;
    // Indices [first, last) of the particles born in the emission window by now.
    void BornRange(int32_t& first, int32_t& last) const;
    bool Describe(int32_t k, Particle& out) const;

    float simulationSpeed_ = 1;
    bool unscaled_ = false;
    uint32_t seed_ = 0;
    float time_ = 0;
    // Emission stops at this time; particles born at or before clearAt_ are gone.
    float emitEnd_ = kNever;
    float clearAt_ = -1;
    bool playing_ = false;
    bool stopped_ = true;
};

}  // namespace engine
