#include "runtime/RegionInfo.h"

#include "runtime/ArgumentException.h"

namespace System::Globalization {

namespace {

const std::string& nonEmptyName(const std::string& name)
{
    if (name.empty()) {
        throw ArgumentException("There is no region associated with the Invariant Culture (Culture ID: 0x7F).", "name");
    }
    return name;
}

}  // namespace

RegionInfo::RegionInfo(const std::string& name)
    : name_(nonEmptyName(name)),
      displayName_(name),
      englishName_(name),
      twoLetterCode_(name.substr(0, 2)),
      threeLetterCode_(name.substr(0, 3)),
      currencySymbol_("$"),
      currencyCode_("USD"),
      isMetric_(false)
{
}

const RegionInfo& RegionInfo::getCurrentRegionProperty()
{
    static const RegionInfo r("US");
    return r;
}

const std::string& RegionInfo::getNameProperty() const
{
    return name_;
}

const std::string& RegionInfo::getDisplayNameProperty() const
{
    return displayName_;
}

const std::string& RegionInfo::getEnglishNameProperty() const
{
    return englishName_;
}

const std::string& RegionInfo::getTwoLetterISORegionNameProperty() const
{
    return twoLetterCode_;
}

const std::string& RegionInfo::getThreeLetterISORegionNameProperty() const
{
    return threeLetterCode_;
}

const std::string& RegionInfo::getCurrencySymbolProperty() const
{
    return currencySymbol_;
}

const std::string& RegionInfo::getISOCurrencySymbolProperty() const
{
    return currencyCode_;
}

bool RegionInfo::getIsMetricProperty() const
{
    return isMetric_;
}

}  // namespace System::Globalization
