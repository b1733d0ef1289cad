// The shapes of users' files that the wizards' shape checks generate: each
// shape takes one value on each of several independent axes (where the
// generated header is included, how the toolkit is imported, ...). Every
// value of every axis, and every pair of values of two axes, stands together
// in at least one shape, in far fewer shapes than all combinations.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Shapes as the index of each axis's value; axes: the number of values of
// each axis. Greedy: each new shape takes, axis by axis, the value that
// covers most pairs not yet covered; the first shape of all zeros comes
// first, so that the everyday file is always shape 0.
inline std::vector<std::vector<size_t>> PairwiseShapes(const std::vector<size_t>& axes)
{
    const size_t n = axes.size();
    // covered[a][b][va * axes[b] + vb] for a < b
    std::vector<std::vector<std::vector<bool>>> covered(n, std::vector<std::vector<bool>>(n));
    size_t missing = 0;
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b) {
            covered[a][b].assign(axes[a] * axes[b], false);
            missing += axes[a] * axes[b];
        }
    std::vector<std::vector<size_t>> shapes;
    auto cover = [&](const std::vector<size_t>& shape) {
        for (size_t a = 0; a < n; ++a)
            for (size_t b = a + 1; b < n; ++b) {
                auto cell = covered[a][b][shape[a] * axes[b] + shape[b]];
                if (!cell) {
                    covered[a][b][shape[a] * axes[b] + shape[b]] = true;
                    --missing;
                }
            }
    };
    std::vector<size_t> first(n, 0);
    shapes.push_back(first);
    cover(first);
    while (missing > 0) {
        std::vector<size_t> shape(n, 0);
        // Start from the first pair still missing, so that each shape covers
        // at least one new pair.
        bool seeded = false;
        std::vector<bool> fixed(n, false);
        for (size_t a = 0; a < n && !seeded; ++a)
            for (size_t b = a + 1; b < n && !seeded; ++b)
                for (size_t cell = 0; cell < covered[a][b].size() && !seeded; ++cell)
                    if (!covered[a][b][cell]) {
                        shape[a] = cell / axes[b];
                        shape[b] = cell % axes[b];
                        fixed[a] = fixed[b] = true;
                        seeded = true;
                    }
        for (size_t a = 0; a < n; ++a) {
            if (fixed[a])
                continue;
            size_t best = 0;
            size_t bestGain = 0;
            for (size_t v = 0; v < axes[a]; ++v) {
                size_t gain = 0;
                for (size_t b = 0; b < n; ++b) {
                    if (b == a || !fixed[b])
                        continue;
                    const size_t lo = a < b ? a : b;
                    const size_t hi = a < b ? b : a;
                    const size_t vlo = a < b ? v : shape[b];
                    const size_t vhi = a < b ? shape[b] : v;
                    if (!covered[lo][hi][vlo * axes[hi] + vhi])
                        ++gain;
                }
                if (gain > bestGain) {
                    bestGain = gain;
                    best = v;
                }
            }
            shape[a] = best;
            fixed[a] = true;
        }
        cover(shape);
        shapes.push_back(shape);
    }
    return shapes;
}

// What a set of shapes leaves uncovered: each value of an axis that no shape
// takes ("axis 2 value 3") and each pair of values of two axes that stand
// together in no shape ("axis 0 value 1 with axis 2 value 3"); empty when
// the shapes cover them all. The shape writers refuse to write shapes that
// miss any, so that dropping a value can't pass unnoticed.
inline std::vector<std::string> UncoveredByShapes(const std::vector<size_t>& axes,
                                                  const std::vector<std::vector<size_t>>& shapes)
{
    std::vector<std::string> missing;
    const size_t n = axes.size();
    for (size_t a = 0; a < n; ++a)
        for (size_t va = 0; va < axes[a]; ++va) {
            bool seen = false;
            for (const std::vector<size_t>& shape : shapes)
                seen = seen || (shape.size() == n && shape[a] == va);
            if (!seen)
                missing.push_back("axis " + std::to_string(a) + " value " + std::to_string(va));
        }
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t va = 0; va < axes[a]; ++va)
                for (size_t vb = 0; vb < axes[b]; ++vb) {
                    bool seen = false;
                    for (const std::vector<size_t>& shape : shapes)
                        seen = seen || (shape.size() == n && shape[a] == va && shape[b] == vb);
                    if (!seen)
                        missing.push_back("axis " + std::to_string(a) + " value " + std::to_string(va) + " with axis " +
                                          std::to_string(b) + " value " + std::to_string(vb));
                }
    return missing;
}

// The shapes with the last value of the last axis that has more than one
// replaced by its first: as many shapes, one value never taken. A shape
// check's self-test writes them (--break=axis) and must see the writer
// refuse.
inline std::vector<std::vector<size_t>> ShapesWithAValueDropped(const std::vector<size_t>& axes,
                                                                std::vector<std::vector<size_t>> shapes)
{
    for (size_t a = axes.size(); a-- > 0;)
        if (axes[a] > 1) {
            for (std::vector<size_t>& shape : shapes)
                if (shape[a] == axes[a] - 1)
                    shape[a] = 0;
            break;
        }
    return shapes;
}
