#pragma once

#include <cstddef>
#include <typeindex>
#include <typeinfo>

namespace System {

// The run-time identity of a type, or nothing. Two values are equal when they
// name the same type.
class Type {
public:
    Type() = default;
    explicit Type(const std::type_info& info) : info_(&info) {}

    template <typename T>
    static Type Of()
    {
        return Type(typeid(T));
    }

    bool IsEmpty() const { return info_ == nullptr; }
    // Not for an empty type.
    std::type_index GetIdentity() const { return std::type_index(*info_); }
    // The implementation's (mangled) name; empty for an empty type.
    const char* GetRunTimeName() const { return info_ != nullptr ? info_->name() : ""; }
    std::size_t GetHashCode() const { return info_ != nullptr ? info_->hash_code() : 0; }

    friend bool operator==(const Type& a, const Type& b)
    {
        if (a.info_ == nullptr || b.info_ == nullptr) {
            return a.info_ == b.info_;
        }
        return *a.info_ == *b.info_;
    }

private:
    const std::type_info* info_ = nullptr;
};

}  // namespace System
