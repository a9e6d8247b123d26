// Side-by-side timing: two passes timed alternately in rounds, and the summary
// of their per-round ratios: median, spread, and whether the rounds resolve
// the ratio against a limit or the machine was too noisy to tell.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// The ratio sum of a() / sum of b() for each of `rounds` rounds, where a
// round is newRound() (untimed: what both sides share) and then `slices`
// alternations a, b, a, b, ... Each call returns the seconds of its own timed
// work. Short slices see the machine as it is at nearly the same moment, so
// slow phases of other work weigh on both sides alike and cancel out.
template <class NewRound, class A, class B>
std::vector<double> ratiosSideBySide(int rounds, int slices, NewRound newRound, A a, B b) {
    std::vector<double> ratios;
    ratios.reserve((std::size_t)rounds);
    for (int i = 0; i < rounds; ++i) {
        newRound();
        double sumA = 0.0, sumB = 0.0;
        for (int j = 0; j < slices; ++j) {
            sumA += a();
            sumB += b();
        }
        ratios.push_back(sumA / sumB);
    }
    return ratios;
}

struct RatioSummary {
    double median, min, max;
    // A distribution-free interval for the median (at least 95 %), from the
    // order statistics of the rounds.
    double low, high;
    // The interval lies wholly on one side of the limit and is no wider than
    // the resolution: only then is the median a figure worth printing.
    bool resolved;
    bool underLimit;  // high <= limit; meaningful when resolved
};

// Needs at least 6 rounds for the interval to be narrower than min..max.
inline RatioSummary summarize(std::vector<double> ratios, double limit, double resolution) {
    std::sort(ratios.begin(), ratios.end());
    const int n = (int)ratios.size();
    RatioSummary s{};
    s.min = ratios.front();
    s.max = ratios.back();
    s.median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    // The largest k with P(Binomial(n, 1/2) < k) <= 2.5 %: the median lies
    // between the k-th smallest and the k-th largest round at least 95 % of
    // the time, whatever the noise's distribution.
    int k = 0;
    double tail = 0.0, term = std::ldexp(1.0, -n);  // C(n, 0) / 2^n
    while (k < n / 2 && tail + term <= 0.025) {
        tail += term;
        term = term * (n - k) / (k + 1);
        ++k;
    }
    const int lowRank = std::max(k, 1) - 1;  // 0-based
    s.low = ratios[(std::size_t)lowRank];
    s.high = ratios[(std::size_t)(n - 1 - lowRank)];
    s.underLimit = s.high <= limit;
    s.resolved = (s.high <= limit || s.low > limit) && s.high - s.low <= resolution;
    return s;
}
