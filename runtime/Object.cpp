#include "runtime/Object.h"

namespace System {

std::string Object::ToString() const
{
    return GetTypeName();
}

bool Object::Equals(const Object* other) const
{
    return other == this;
}

std::int32_t Object::GetHashCode() const
{
    const auto address = reinterpret_cast<std::uintptr_t>(this);
    return static_cast<std::int32_t>(address & 0x7FFFFFFFu);
}

bool Object::Equals(const Object* a, const Object* b)
{
    if (a == b) {
        return true;
    }
    if (a == nullptr || b == nullptr) {
        return false;
    }
    return a->Equals(b);
}

bool Object::ReferenceEquals(const Object* a, const Object* b)
{
    return a == b;
}

}  // namespace System
