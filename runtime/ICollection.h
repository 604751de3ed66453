#pragma once

#include "runtime/IEnumerableOfT.h"

namespace System::Collections::Generic {

template <typename T>
class ICollection : public IEnumerable<T> {
public:
    virtual int getCountProperty() const = 0;
    virtual bool getIsReadOnlyProperty() const = 0;
    virtual void Add(const T& item) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const T& item) const = 0;
    virtual bool Remove(const T& item) = 0;
};

}  // namespace System::Collections::Generic
