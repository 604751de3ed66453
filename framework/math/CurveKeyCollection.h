#pragma once

#include "framework/math/CurveKey.h"

#include <vector>

namespace Microsoft::Xna::Framework {

// The keys of one curve, always sorted by position; keys at equal positions
// keep the order in which they were added, and keys at a NaN position come
// before all others.
class CurveKeyCollection {
public:
    using iterator = std::vector<CurveKey>::iterator;
    using const_iterator = std::vector<CurveKey>::const_iterator;

    CurveKeyCollection() = default;

    int getCountProperty() const { return static_cast<int>(keys.size()); }
    bool getIsReadOnlyProperty() const { return isReadOnly; }

    void Add(const CurveKey& item);
    void Clear() { keys.clear(); }
    CurveKeyCollection Clone() const { return *this; }
    bool Contains(const CurveKey& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const CurveKey& item) const;
    bool Remove(const CurveKey& item);
    void RemoveAt(int index);

    // Through these references a key's value, tangents and continuity may
    // change; its position cannot, so the order holds.
    CurveKey& getItemProperty(int index);
    const CurveKey& getItemProperty(int index) const;
    CurveKey& operator[](int index) { return getItemProperty(index); }
    const CurveKey& operator[](int index) const { return getItemProperty(index); }
    // Moves the key to its sorted place when the position changes.
    void setItemProperty(int index, const CurveKey& value);

    // Never resizes `array`.
    void CopyTo(std::vector<CurveKey>& array, int arrayIndex) const;

    iterator begin() { return keys.begin(); }
    iterator end() { return keys.end(); }
    const_iterator begin() const { return keys.begin(); }
    const_iterator end() const { return keys.end(); }
    const_iterator cbegin() const { return keys.cbegin(); }
    const_iterator cend() const { return keys.cend(); }

private:
    void CheckIndex(int index) const;
    int FindInsertionIndex(const CurveKey& item) const;

    bool isReadOnly = false;
    std::vector<CurveKey> keys;
};

}  // namespace Microsoft::Xna::Framework
