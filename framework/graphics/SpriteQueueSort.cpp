#include "framework/graphics/SpriteQueueSort.h"

#include "runtime/NotSupportedException.h"

#include <cstdint>
#include <utility>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using SpriteComparison = int (*)(const SpriteInfo&, const SpriteInfo&);

// Comparisons with a NaN depth give 0.
int CompareBackToFront(const SpriteInfo& x, const SpriteInfo& y)
{
    if (x.layerDepth > y.layerDepth) {
        return -1;
    }
    return x.layerDepth < y.layerDepth ? 1 : 0;
}

int CompareFrontToBack(const SpriteInfo& x, const SpriteInfo& y)
{
    if (x.layerDepth < y.layerDepth) {
        return -1;
    }
    return x.layerDepth > y.layerDepth ? 1 : 0;
}

std::uintptr_t TextureIdentity(const SpriteInfo& sprite)
{
    return reinterpret_cast<std::uintptr_t>(sprite.textureRenderer.get());
}

int CompareTextureIdentity(const SpriteInfo& x, const SpriteInfo& y)
{
    if (TextureIdentity(x) > TextureIdentity(y)) {
        return -1;
    }
    return TextureIdentity(x) < TextureIdentity(y) ? 1 : 0;
}

class SpriteQuicksort {
public:
    SpriteQuicksort(std::vector<SpriteInfo>& items, SpriteComparison compare) : items_(items), compare_(compare) {}

    void Sort(std::ptrdiff_t lo, std::ptrdiff_t hi)
    {
        while (lo < hi) {
            const std::ptrdiff_t mid = lo + ((hi - lo) >> 1);
            swapIfGreater(lo, mid);
            swapIfGreater(lo, hi);
            swapIfGreater(mid, hi);
            const SpriteInfo pivot = at(mid);
            std::ptrdiff_t i = lo;
            std::ptrdiff_t j = hi;
            do {
                while (compare_(at(i), pivot) < 0) {
                    ++i;
                }
                while (compare_(pivot, at(j)) < 0) {
                    --j;
                }
                if (i > j) {
                    break;
                }
                if (i < j) {
                    std::swap(at(i), at(j));
                }
                ++i;
                --j;
            } while (i <= j);
            if (j - lo <= hi - i) {
                if (lo < j) {
                    Sort(lo, j);
                }
                lo = i;
            } else {
                if (i < hi) {
                    Sort(i, hi);
                }
                hi = j;
            }
        }
    }

private:
    SpriteInfo& at(std::ptrdiff_t index) { return items_[static_cast<std::size_t>(index)]; }

    void swapIfGreater(std::ptrdiff_t p, std::ptrdiff_t q)
    {
        if (p != q && compare_(at(p), at(q)) > 0) {
            std::swap(at(p), at(q));
        }
    }

    std::vector<SpriteInfo>& items_;
    SpriteComparison compare_;
};

SpriteComparison ComparisonFor(SpriteSortMode mode)
{
    switch (mode) {
    case SpriteSortMode::Texture:
        return CompareTextureIdentity;
    case SpriteSortMode::BackToFront:
        return CompareBackToFront;
    case SpriteSortMode::FrontToBack:
        return CompareFrontToBack;
    default:
        throw System::NotSupportedException();
    }
}

}  // namespace

void SortSpriteQueue(std::vector<SpriteInfo>& queue, SpriteSortMode mode)
{
    if (mode == SpriteSortMode::Deferred) {
        return;
    }
    const SpriteComparison compare = ComparisonFor(mode);
    if (queue.size() >= 2) {
        SpriteQuicksort(queue, compare).Sort(0, static_cast<std::ptrdiff_t>(queue.size()) - 1);
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
