#pragma once

#include <any>

namespace System::Collections {

class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual void Reset() = 0;
    // The current element, boxed.
    virtual std::any getCurrentProperty() const = 0;
};

}  // namespace System::Collections
