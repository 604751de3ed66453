#pragma once

#include "runtime/IEnumerable.h"
#include "runtime/IEnumeratorOfT.h"

#include <memory>

namespace System::Collections::Generic {

template <typename T>
class IEnumerable : public Collections::IEnumerable {
public:
    virtual std::unique_ptr<IEnumerator<T>> GetEnumerator() const = 0;
};

}  // namespace System::Collections::Generic
