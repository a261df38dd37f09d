/*
 * Spawns batches of particles, moves them over time and emits one quad for each visible one. Play
 * fills the vector, Update passes the frame time to Simulate, which moves the particles and
 * removes the expired, and Populate reads the survivors without changing them. A process-wide
 * counter holds how many bursts have living particles. Each path that adds or removes particles
 * ends by bringing SetAlive up to date, so AnyAlive can answer from the counter alone.
 */
#include "engine/fx/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/time/Time.h"

namespace engine {
namespace {
std::atomic<int>& AliveCount() {
    static std::atomic<int> count{0};
    return count;
}
}  // namespace

ParticleBurst::ParticleBurst() { SetRaycastTarget(false); }
ParticleBurst::~ParticleBurst() { SetAlive(false); }

bool ParticleBurst::AnyAlive() { return AliveCount().load() > 0; }

// Counts only transitions, so a burst adds at most 1 however often this is called. The
// destructor's call gives that 1 back.
void ParticleBurst::SetAlive(bool alive) {
    if (alive == alive_) return;
    alive_ = alive;
    AliveCount() += alive ? 1 : -1;
}

void ParticleBurst::Play() {
    playing_ = true;
    const float base = directionDegrees * std::numbers::pi_v<float> / 180.0f;
    const float spread = spreadDegrees * std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < std::max(0, burstCount); ++i) {
        // With the defaults, base 90 and spread 360 degrees, angles run from -90 to 270.
        const float angle = base + random_.Range(-0.5f, 0.5f) * spread;
        // Variation only slows a particle: 600 with variation 0.4 and a random value of 0.5 gives
        // 600 * (1 - 0.2) = 480.
        const float speed = startSpeed * (1 - speedVariation * random_.Value());
        Particle p;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor of 0.01 keeps Populate's age / lifetime from dividing by zero.
        p.lifetime = std::max(0.01f, lifetime * (1 - lifetimeVariation * random_.Value()));
        // Particles of an earlier Play stay in the vector, so overlapping bursts add up.
        particles_.push_back(p);
    }
    SetAlive(!particles_.empty());
    if (particles_.empty()) playing_ = false;
}

void ParticleBurst::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
    SetAlive(!particles_.empty());
}

void ParticleBurst::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so the new speed already counts in this step.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (particles_.empty()) playing_ = false;  // a single burst ends with its last particle
    SetAlive(!particles_.empty());
}

void ParticleBurst::Update() {
    if (!particles_.empty()) Simulate(Time::deltaTime());
}

void ParticleBurst::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleBurst::OnDisable() { Stop(true); }

void ParticleBurst::Populate(GraphicContext& ctx) const {
    if (particles_.empty()) return;
    const Vec2 centre = transform().rect().Center();
    const Color tint = DrawColor(ctx);
    TextureKey key;
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = Lerp(startSize, endSize, t);
        const Color c = Lerp(startColor, endColor, t);
        const Color color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        if (size <= 0 || color.a <= 0) continue;
        // The longer pixel side picks the texture: 27.4 gives lround(13.7) * 2 = 28. The quad
        // itself keeps its exact size.
        const Vec2 px = ctx.PixelSize({size, size});
        // Sizes rounded to 2 pixels so a burst shares a handful of textures.
        const int side = std::max(2, static_cast<int>(std::lround(std::max(px.x, px.y) / 2)) * 2);
        key.kind = shape.kind == Sprite::Kind::Star ? TextureKind::Star : TextureKind::Circle;
        key.a = key.b = side;
        const Vec2 at = centre + p.position;
        const float h = size * 0.5f;
        Vec2 corners[4];
        ctx.Corners({at.x - h, at.y - h, size, size}, corners);
        ctx.list.AddQuad(key, ctx.clip, corners, color);
    }
}

void ParticleBurst::Describe(nlohmann::json& out) const {
    out["playing"] = playing_;
    out["particles"] = particleCount();
}

}  // namespace engine
