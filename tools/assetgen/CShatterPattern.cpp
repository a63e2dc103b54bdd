// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/assetgen/CShatterPattern.h"

#include "tools/assetgen/CPeriodicNoise.h"
#include "tools/assetgen/StrictMath.h"

#include <cmath>
#include <numbers>

namespace {

// Builds one fixed break-up of a ball in the constructor: outer shards between a jittered inner
// ring and an arc beyond the unit circle, then the pieces that fill the core. Neighbours are built
// from the same inner points and rim angles, so they meet without gaps. The jitter hashes constant
// numbers, so every instance holds the same pattern.
constexpr int OuterShards = 8;
constexpr double InnerRadius = 0.48;
constexpr double OuterRadius = 1.12;
// Inner points at which the core splits into three pieces.
constexpr int CoreSplits[] = {0, 3, 5};

double Jitter(int i, int channel)
{
    return CPeriodicNoise::Hash(i, channel, 7331) - 0.5;
}

QPointF Polar(double radius, double angle)
{
    return {radius * StrictMath::Cos(angle), radius * StrictMath::Sin(angle)};
}

} // namespace

CShatterPattern::CShatterPattern()
{
    const double step = 2 * std::numbers::pi / OuterShards;
    std::vector<double> rimAngles;
    std::vector<QPointF> inner;
    for (int i = 0; i < OuterShards; ++i) {
        // The jitter moves a rim angle by a quarter step at most, and an inner point by another
        // fifth, so the points keep their order round the disc and no shard folds over.
        rimAngles.push_back(0.3 + i * step + Jitter(i, 0) * 0.5 * step);
        inner.push_back(Polar(InnerRadius + Jitter(i, 1) * 0.18, rimAngles.back() + Jitter(i, 2) * 0.4 * step));
    }
    const QPointF core(0.06, -0.05);

    for (int i = 0; i < OuterShards; ++i) {
        const int next = (i + 1) % OuterShards;
        // The last shard ends at the first angle plus a full turn; otherwise its arc would run
        // backwards round the disc.
        const double end = next == 0 ? rimAngles[0] + 2 * std::numbers::pi : rimAngles[next];
        QPolygonF shard;
        shard << inner[i];
        // Six chords stand in for the arc. Even the widest gap, 1.5 steps or 67.5 degrees, keeps
        // them beyond radius 1.11 and so outside the ball.
        for (int k = 0; k <= 6; ++k)
            shard << Polar(OuterRadius, rimAngles[i] + (end - rimAngles[i]) * k / 6);
        shard << inner[next];
        ShardList.push_back(shard);
        CrackList.emplace_back(inner[i], Polar(1.0, rimAngles[i]));
        CrackList.emplace_back(inner[i], inner[next]);
    }

    const int splits = static_cast<int>(std::size(CoreSplits));
    for (int s = 0; s < splits; ++s) {
        const int first = CoreSplits[s];
        // The last piece closes the ring: it runs from point 5 to point 8, which wraps to 0. Both
        // ends are included, so neighbouring pieces share a split point.
        const int last = s + 1 < splits ? CoreSplits[s + 1] : CoreSplits[0] + OuterShards;
        QPolygonF piece;
        piece << core;
        for (int k = first; k <= last; ++k)
            piece << inner[k % OuterShards];
        ShardList.push_back(piece);
        CrackList.emplace_back(core, inner[first]);
    }
}
