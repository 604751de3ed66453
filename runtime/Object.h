#pragma once

#include <cstdint>
#include <string>

namespace System {

// Root of the framework's objects: a type name, a text form, identity equality.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;

    virtual std::string ToString() const;
    virtual bool Equals(const Object* other) const;
    virtual std::int32_t GetHashCode() const;
    virtual const std::string& GetTypeName() const = 0;

    static bool Equals(const Object* a, const Object* b);
    static bool ReferenceEquals(const Object* a, const Object* b);
};

}  // namespace System
