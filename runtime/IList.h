#pragma once

#include "runtime/ICollection.h"

namespace System::Collections::Generic {

template <typename T>
class IList : public ICollection<T> {
public:
    virtual const T& operator[](int index) const = 0;
    virtual T& operator[](int index) = 0;
    virtual const T& getItem(int index) const = 0;
    virtual void setItem(int index, const T& item) = 0;
    virtual int IndexOf(const T& item) const = 0;
    virtual void Insert(int index, const T& item) = 0;
    virtual void RemoveAt(int index) = 0;
};

}  // namespace System::Collections::Generic
