#include "runtime/DateTimeFormatInfo.h"

namespace System::Globalization {

DateTimeFormatInfo::DateTimeFormatInfo() = default;

const void* DateTimeFormatInfo::GetFormat(const std::type_info& type) const
{
    return type == typeid(DateTimeFormatInfo) ? this : nullptr;
}

const DateTimeFormatInfo& DateTimeFormatInfo::getInvariantInfoProperty()
{
    static const DateTimeFormatInfo inv = ReadOnly(DateTimeFormatInfo());
    return inv;
}

const DateTimeFormatInfo& DateTimeFormatInfo::GetInstance(const IFormatProvider* provider)
{
    if (provider != nullptr) {
        if (const void* format = provider->GetFormat(typeid(DateTimeFormatInfo))) {
            return *static_cast<const DateTimeFormatInfo*>(format);
        }
    }
    return getInvariantInfoProperty();
}

DateTimeFormatInfo DateTimeFormatInfo::Clone() const
{
    DateTimeFormatInfo copy(*this);
    copy.isReadOnly_ = false;
    return copy;
}

DateTimeFormatInfo DateTimeFormatInfo::ReadOnly(const DateTimeFormatInfo& info)
{
    DateTimeFormatInfo copy(info);
    copy.isReadOnly_ = true;
    return copy;
}

}  // namespace System::Globalization
