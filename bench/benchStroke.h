// The stroke the benchmarks run on: a drag-like path of short steps over a
// 1024 by 768 window that passes within 100 pixels of the mouse and of the
// attractor now and then, so the modes' radius rules run on part of it.
#pragma once

#include <cmath>
#include <cstddef>
#include <random>

#include "Trivec.h"
#include "TrivecQueue.h"

// n points with z = 0; the same n and seed give the same points.
inline TrivecQueue makeStroke(std::size_t n, Trivec mouse, Trivec attractor, unsigned seed = 1) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> across(0.0f, 1024.0f), down(0.0f, 768.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const float step = 3.0f;  // pixels between drag events
    TrivecQueue stroke;
    Trivec at(across(gen), down(gen));
    int leg = 0;
    while (stroke.size() < n) {
        // Every other waypoint lies near the mouse or the attractor.
        Trivec to(across(gen), down(gen));
        if (leg % 4 == 1) to = Trivec(mouse.x + 70.0f * unit(gen), mouse.y + 70.0f * unit(gen));
        if (leg % 4 == 3) to = Trivec(attractor.x + 70.0f * unit(gen), attractor.y + 70.0f * unit(gen));
        ++leg;
        float length = std::hypot(to.x - at.x, to.y - at.y);
        int steps = std::max(1, (int)(length / step));
        for (int i = 1; i <= steps && stroke.size() < n; ++i) {
            float f = (float)i / (float)steps;
            stroke.push_back(Trivec(std::round(at.x + (to.x - at.x) * f), std::round(at.y + (to.y - at.y) * f)));
        }
        at = to;
    }
    return stroke;
}
