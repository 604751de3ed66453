#include "runtime/TextInfo.h"

#include "runtime/CultureInfo.h"

namespace System::Globalization {

TextInfo::TextInfo(const std::string& name)
    : cultureName_(name)
{
    const detail::CultureData* row = detail::FindCultureData(name);
    listSeparator_ = row != nullptr ? std::string(row->listSeparator) : std::string(",");
}

TextInfo TextInfo::ReadOnly(const TextInfo& info)
{
    TextInfo copy(info);
    copy.isReadOnly_ = true;
    return copy;
}

}  // namespace System::Globalization
