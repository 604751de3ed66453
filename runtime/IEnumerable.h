#pragma once

namespace System::Collections {

// Root of the enumerable collections; the typed interface adds GetEnumerator.
class IEnumerable {
public:
    virtual ~IEnumerable() = default;
};

}  // namespace System::Collections
