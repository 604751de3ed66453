#include "runtime/DateTimeFormatInfo.h"

#include "runtime/ArgumentException.h"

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

std::vector<std::string> DateTimeFormatInfo::GetAllDateTimePatterns(char format) const
{
    switch (format) {
    case 'd':
        return {shortDatePattern_};
    case 'D':
        return {longDatePattern_};
    case 'f':
        return {longDatePattern_ + " " + shortTimePattern_};
    case 'F':
    case 'U':
        return {fullDateTimePattern_};
    case 'g':
        return {shortDatePattern_ + " " + shortTimePattern_};
    case 'G':
        return {shortDatePattern_ + " " + longTimePattern_};
    case 'm':
    case 'M':
        return {monthDayPattern_};
    case 'o':
    case 'O':
        return {"yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK"};
    case 'r':
    case 'R':
        return {"ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"};
    case 's':
        return {"yyyy'-'MM'-'dd'T'HH':'mm':'ss"};
    case 't':
        return {shortTimePattern_};
    case 'T':
        return {longTimePattern_};
    case 'u':
        return {"yyyy'-'MM'-'dd HH':'mm':'ss'Z'"};
    case 'y':
    case 'Y':
        return {yearMonthPattern_};
    default:
        throw ArgumentException("Format specifier was invalid.", "format");
    }
}

}  // namespace System::Globalization
