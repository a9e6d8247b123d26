// Trivec: the one geometric value of the sketch, a point or vector with three
// single-precision coordinates, and its arithmetic, rotations and moves.
#pragma once

#include <cmath>
#include <limits>

// Conventions
// - Angles are radians. In screen space (y down) a positive angle turns
//   clockwise: a rotation turns the cosine axis toward the sine axis.
// - Other points are received by value, so a point may be an argument of its
//   own operation; swap alone takes a reference.
// - Coordinates are float at rest. Multi-step formulas (lengths, distances,
//   radii, cross products, dot products) keep their intermediates in long
//   double (x87 extended, 64-bit significand) and round to float once, where
//   the comment says.
// - One operation on two floats is written in float: rounding the extended
//   result to float gives the same bits, since 64 >= 2 * 24 + 2 makes the
//   double rounding innocuous for + - * /.
// - atan2, sin, cos and acos are the C library's double functions.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Trivec needs x87 extended long double (a 64-bit significand): with any other its "
              "multi-step formulas would round differently and silently change every result");

struct Trivec {
    float x, y, z;

    Trivec() : x(0.0f), y(0.0f), z(0.0f) {}
    explicit Trivec(float v) : x(v), y(v), z(v) {}
    Trivec(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    Trivec(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    ~Trivec() {}

    void set(Trivec p) { x = p.x; y = p.y; z = p.z; }
    void set(float x_, float y_, float z_) { x = x_; y = y_; z = z_; }
    void swap(Trivec& p) { Trivec old = *this; set(p); p.set(old); }

    Trivec& operator+=(Trivec p) { x += p.x; y += p.y; z += p.z; return *this; }
    Trivec& operator-=(Trivec p) { x -= p.x; y -= p.y; z -= p.z; return *this; }
    Trivec& operator*=(Trivec p) { x *= p.x; y *= p.y; z *= p.z; return *this; }
    Trivec& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Trivec& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    Trivec operator+(Trivec p) const { return Trivec(*this) += p; }
    Trivec operator-(Trivec p) const { return Trivec(*this) -= p; }
    Trivec operator*(Trivec p) const { return Trivec(*this) *= p; }
    Trivec operator*(float s) const { return Trivec(*this) *= s; }
    Trivec operator/(float s) const { return Trivec(*this) /= s; }

    // Euclidean length; the squares are exact in long double, so no
    // coordinate overflows before the single rounding of the root.
    float length() const {
        long double sum = (long double)x * x + (long double)y * y;
        sum += (long double)z * z;
        return (float)std::sqrt(sum);
    }

    // Divides by the length without a test: a zero point becomes NaNs.
    Trivec& normalize() { return *this /= length(); }

    // acos of the raw dot product (the points are not normalised), so a dot
    // product outside [-1, 1] gives NaN.
    float angleBetween(Trivec p) const {
        long double dot = (long double)y * p.y + (long double)x * p.x;
        dot += (long double)z * p.z;
        return (float)std::acos((double)dot);
    }

    // This point cross p; each component rounded once.
    Trivec cross(Trivec p) const {
        return Trivec((float)((long double)y * p.z - (long double)z * p.y),
                      (float)((long double)z * p.x - (long double)x * p.z),
                      (float)((long double)x * p.y - (long double)y * p.x));
    }

    // Clears each sign bit, NaNs and zeros included.
    Trivec absolute() const { return Trivec(std::fabs(x), std::fabs(y), std::fabs(z)); }

    // Rotations about pivot c through polar form: r and t are rounded to float
    // before the new offsets are built, so a rotation is length-preserving
    // only up to that rounding. The coordinate outside the plane comes out as
    // its own value plus the pivot's.
    Trivec rotatedZ(float a, Trivec c) const {
        Trivec o = polar(x - (long double)c.x, y - (long double)c.y, a);
        return Trivec(o.x, o.y, z) + c;
    }
    Trivec rotatedY(float a, Trivec c) const {
        Trivec o = polar(x - (long double)c.x, z - (long double)c.z, a);
        return Trivec(o.x, y, o.y) + c;
    }
    Trivec rotatedX(float a, Trivec c) const {
        Trivec o = polar(z - (long double)c.z, y - (long double)c.y, a);
        return Trivec(x, o.y, o.x) + c;
    }
    Trivec rotatedZ(float a) const { return rotatedZ(a, Trivec(0.0f)); }
    Trivec rotatedY(float a) const { return rotatedY(a, Trivec(0.0f)); }
    Trivec rotatedX(float a) const { return rotatedX(a, Trivec(0.0f)); }

    void rotateZ(float a, Trivec c) { set(rotatedZ(a, c)); }
    void rotateY(float a, Trivec c) { set(rotatedY(a, c)); }
    void rotateX(float a, Trivec c) { set(rotatedX(a, c)); }

    // point + (p - point) * t, each step rounded; t is not clamped.
    Trivec interpolated(Trivec p, float t) const { return *this + (p - *this) * t; }
    void interpolate(Trivec p, float t) { set(interpolated(p, t)); }

    // Direction from this point to p in the x-y plane, -pi to pi.
    float angleXY(Trivec p) const {
        return (float)std::atan2((double)(p.y - (long double)y), (double)(p.x - (long double)x));
    }

    // Differences, squares, sum and root in long double; rounded once.
    float distance(Trivec p) const {
        long double dx = p.x - (long double)x;
        long double dy = p.y - (long double)y;
        long double dz = p.z - (long double)z;
        long double sum = dx * dx + dy * dy;
        sum += dz * dz;
        return (float)std::sqrt(sum);
    }

    // Moves toward p by the fraction (distance - d) / d: divided by d, not by
    // the distance. d must not be 0.
    Trivec stepToward(Trivec p, float d) const {
        Trivec q = *this;
        float f = (float)(((long double)distance(p) - d) / d);
        q.interpolate(p, f);
        return q;
    }

    // Lands d beyond p on the x-y ray from the old position through p.
    void jumpPast(Trivec p, float d) {
        float a = angleXY(p);
        set(p);
        x = (float)(x + (long double)std::cos((double)a) * d);
        y = (float)(y + (long double)std::sin((double)a) * d);
    }

    // OpenGL and console output; need a current context (not print).
    void emitVertex() const;
    void applyTranslation() const;
    void projectToScreen();
    void print() const;

private:
    // Offsets (first, second) turned by a: returns (r cos t, r sin t) in x, y
    // with r and t rounded to float, and each product rounded.
    static Trivec polar(long double first, long double second, float a) {
        float r = (float)std::sqrt(first * first + second * second);
        float t = (float)(std::atan2((double)second, (double)first) + (long double)a);
        return Trivec((float)(r * (long double)std::cos((double)t)),
                      (float)(r * (long double)std::sin((double)t)));
    }
};
