#include "runtime/NumberFormatInfo.h"

#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"

namespace System::Globalization {

NumberFormatInfo::NumberFormatInfo() = default;

const NumberFormatInfo& NumberFormatInfo::getInvariantInfoProperty()
{
    static const NumberFormatInfo info = ReadOnly(NumberFormatInfo());
    return info;
}

NumberFormatInfo NumberFormatInfo::Clone() const
{
    NumberFormatInfo copy(*this);
    copy.isReadOnly_ = false;
    return copy;
}

NumberFormatInfo NumberFormatInfo::ReadOnly(const NumberFormatInfo& info)
{
    NumberFormatInfo copy(info);
    copy.isReadOnly_ = true;
    return copy;
}

void NumberFormatInfo::setSymbol(std::string& field, const std::string& value)
{
    if (isReadOnly_) {
        throw InvalidOperationException("Instance is read-only.");
    }
    field = value;
}

void NumberFormatInfo::setDecimalSeparator(std::string& field, const std::string& value)
{
    if (isReadOnly_) {
        throw InvalidOperationException("Instance is read-only.");
    }
    if (value.empty()) {
        throw ArgumentException("String cannot be empty.", "value");
    }
    field = value;
}

void NumberFormatInfo::setNumberDecimalSeparatorProperty(const std::string& value)
{
    setDecimalSeparator(numberDecimalSeparator_, value);
}

void NumberFormatInfo::setNumberGroupSeparatorProperty(const std::string& value)
{
    setSymbol(numberGroupSeparator_, value);
}

void NumberFormatInfo::setCurrencyDecimalSeparatorProperty(const std::string& value)
{
    setDecimalSeparator(currencyDecimalSeparator_, value);
}

void NumberFormatInfo::setCurrencyGroupSeparatorProperty(const std::string& value)
{
    setSymbol(currencyGroupSeparator_, value);
}

void NumberFormatInfo::setPercentDecimalSeparatorProperty(const std::string& value)
{
    setDecimalSeparator(percentDecimalSeparator_, value);
}

void NumberFormatInfo::setPercentGroupSeparatorProperty(const std::string& value)
{
    setSymbol(percentGroupSeparator_, value);
}

void NumberFormatInfo::setCurrencySymbolProperty(const std::string& value)
{
    setSymbol(currencySymbol_, value);
}

void NumberFormatInfo::setNegativeSignProperty(const std::string& value)
{
    setSymbol(negativeSign_, value);
}

void NumberFormatInfo::setPositiveSignProperty(const std::string& value)
{
    setSymbol(positiveSign_, value);
}

void NumberFormatInfo::setNaNSymbolProperty(const std::string& value)
{
    setSymbol(naNSymbol_, value);
}

void NumberFormatInfo::setPositiveInfinitySymbolProperty(const std::string& value)
{
    setSymbol(positiveInfinitySymbol_, value);
}

void NumberFormatInfo::setNegativeInfinitySymbolProperty(const std::string& value)
{
    setSymbol(negativeInfinitySymbol_, value);
}

void NumberFormatInfo::setPercentSymbolProperty(const std::string& value)
{
    setSymbol(percentSymbol_, value);
}

void NumberFormatInfo::setPerMilleSymbolProperty(const std::string& value)
{
    setSymbol(perMilleSymbol_, value);
}

}  // namespace System::Globalization
