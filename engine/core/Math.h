/*
 * Gives the arithmetic for positions, sizes and colours as plain values: operators return new
 * values and, apart from +=, change nothing. The Lerp overloads for the larger types all go
 * through the float one, component by component. Nothing is clamped or checked, so ranges are up
 * to the caller.
 */
#pragma once
// Small value types shared by the engine and the game.
#include <cmath>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 Scale(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    float Length() const { return std::sqrt(x * x + y * y); }
    // Needs no square root, so compare it with the squared limit: {3, 4} gives 25, for a length of
    // 5.
    constexpr float SqrLength() const { return x * x + y * y; }
    // Exact comparison; use SqrLength of the difference for tolerance.
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr bool operator==(const Vec3&) const = default;
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

// Red, green, blue, alpha in 0..1; persisted as {"r","g","b","a"}.
struct Color {
    // A default colour is fully transparent, while the constructor with three numbers makes an
    // opaque one.
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// With t outside 0..1 the result goes past the ends: Lerp(10, 20, 1.5) is 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
// Alpha is mixed apart from the colours, so Clear to White at 0.5 passes through half-transparent
// grey; starting from White().WithAlpha(0) stays white.
inline Color Lerp(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)}; }

// A float as the double with its shortest decimal form (for saved records).
double JsonFloat(float value);

// JSON forms used by saved records: {"x":..,"y":..} and {"r":..,"g":..,"b":..,"a":..}.
void to_json(nlohmann::json& j, const Vec2& v);
void from_json(const nlohmann::json& j, Vec2& v);
void to_json(nlohmann::ordered_json& j, const Vec2& v);
void to_json(nlohmann::json& j, const Color& c);
// A record without "a" reads as alpha 0, so fully transparent.
void from_json(const nlohmann::json& j, Color& c);
// ordered_json keeps the keys in r, g, b, a order, where plain json sorts them by name.
void to_json(nlohmann::ordered_json& j, const Color& c);

}  // namespace engine
