#include "framework/math/CurveKeyCollection.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Microsoft::Xna::Framework {

namespace {

bool HasNaNPosition(const CurveKey& key)
{
    return std::isnan(key.getPositionProperty());
}

}  // namespace

void CurveKeyCollection::Add(const CurveKey& item)
{
    const int index = FindInsertionIndex(item);
    keys.insert(keys.begin() + index, item);
}

int CurveKeyCollection::IndexOf(const CurveKey& item) const
{
    const auto found = std::find(keys.begin(), keys.end(), item);
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

bool CurveKeyCollection::Remove(const CurveKey& item)
{
    const auto found = std::find(keys.begin(), keys.end(), item);
    if (found == keys.end()) {
        return false;
    }
    keys.erase(found);
    return true;
}

void CurveKeyCollection::RemoveAt(int index)
{
    CheckIndex(index);
    keys.erase(keys.begin() + index);
}

CurveKey& CurveKeyCollection::getItemProperty(int index)
{
    CheckIndex(index);
    return keys[static_cast<std::size_t>(index)];
}

const CurveKey& CurveKeyCollection::getItemProperty(int index) const
{
    CheckIndex(index);
    return keys[static_cast<std::size_t>(index)];
}

void CurveKeyCollection::setItemProperty(int index, const CurveKey& value)
{
    CheckIndex(index);
    CurveKey& current = keys[static_cast<std::size_t>(index)];
    if (current.getPositionProperty() == value.getPositionProperty()) {
        current = value;
        return;
    }
    // `value` may be the very key being replaced; keep a copy past the erase.
    const CurveKey moved = value;
    keys.erase(keys.begin() + index);
    Add(moved);
}

void CurveKeyCollection::CopyTo(std::vector<CurveKey>& array, int arrayIndex) const
{
    if (arrayIndex < 0) {
        throw System::ArgumentOutOfRangeException("arrayIndex", "arrayIndex is out of range");
    }
    if (array.size() < keys.size() + static_cast<std::size_t>(arrayIndex)) {
        throw System::ArgumentException("Destination array is too small");
    }
    std::copy(keys.begin(), keys.end(), array.begin() + arrayIndex);
}

void CurveKeyCollection::CheckIndex(int index) const
{
    if (index < 0 || index >= getCountProperty()) {
        throw System::ArgumentOutOfRangeException("index", "CurveKeyCollection index is out of range");
    }
}

// Binary search, then past every key at the same position. Keys at a NaN
// position compare as greater from both sides; they lead the list, so the
// search over ordered keys starts after them, and a NaN key itself goes first.
int CurveKeyCollection::FindInsertionIndex(const CurveKey& item) const
{
    const int count = getCountProperty();
    if (HasNaNPosition(item)) {
        return 0;
    }
    int lo = 0;
    while (lo < count && HasNaNPosition(keys[static_cast<std::size_t>(lo)])) {
        ++lo;
    }
    int hi = count - 1;
    while (lo <= hi) {
        const int mid = lo + ((hi - lo) >> 1);
        const int order = keys[static_cast<std::size_t>(mid)].CompareTo(item);
        if (order == 0) {
            lo = mid;
            break;
        }
        if (order < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    while (lo < count && item.getPositionProperty() == keys[static_cast<std::size_t>(lo)].getPositionProperty()) {
        ++lo;
    }
    return lo;
}

}  // namespace Microsoft::Xna::Framework
