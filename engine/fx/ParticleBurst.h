#pragma once
// A burst of particles on an interface element: `burstCount` particles leave
// the element's centre at time 0 in random directions within `spreadDegrees`
// around `direction`, slow under gravity, change colour and size over their
// life and vanish after `lifetime` seconds. Units are the canvas's.
// Drawn in hierarchy order like any graphic; it never takes touches.
#include <atomic>
#include <vector>

#include "engine/base/Random.h"
#include "engine/ui/Image.h"

namespace engine {

class ParticleBurst : public Graphic {
public:
    ParticleBurst();
    ~ParticleBurst() override;

    int burstCount = 30;
    float startSpeed = 600;
    float speedVariation = 0.4f;  // fraction of the speed taken off at random
    float lifetime = 1.0f;
    float lifetimeVariation = 0.3f;
    float startSize = 28, endSize = 8;
    Color startColor = Color::White(), endColor = Color::White().WithAlpha(0);
    Vec2 gravity{0, -900};
    float directionDegrees = 90;  // up
    float spreadDegrees = 360;
    Sprite shape = Sprite::Circle();
    bool playOnEnable = false;

    // Replaces the emission with one burst of `count` particles at time 0.
    void SetBurst(int count) { burstCount = count; }
    void Play();
    // Stops the emission; living particles fade out unless cleared.
    void Stop(bool clear = false);
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    void Seed(std::uint64_t seed) { random_.Seed(seed); }

    // Advances the particles (called every frame by Update).
    void Simulate(float dt);

    void Populate(GraphicContext& context) const override;
    void Describe(nlohmann::json& out) const override;

    // Any burst with living particles (the loop keeps drawing).
    static bool AnyAlive();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1;
    };
    void SetAlive(bool alive);
    std::vector<Particle> particles_;
    Random random_{0xB0057u};
    bool playing_ = false;
    bool alive_ = false;
};

}  // namespace engine
