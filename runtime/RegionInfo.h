#pragma once

#include <string>

namespace System::Globalization {

// A region known only by its name: the codes are prefixes of the name and the currency is
// always the dollar; no table of regions is consulted.
class RegionInfo {
public:
    // Throws ArgumentException for the empty name of the invariant culture.
    explicit RegionInfo(const std::string& name);

    // The process-wide region "US", made on first use.
    static const RegionInfo& getCurrentRegionProperty();

    const std::string& getNameProperty() const;
    const std::string& getDisplayNameProperty() const;
    const std::string& getEnglishNameProperty() const;
    const std::string& getTwoLetterISORegionNameProperty() const;
    const std::string& getThreeLetterISORegionNameProperty() const;
    const std::string& getCurrencySymbolProperty() const;
    const std::string& getISOCurrencySymbolProperty() const;
    bool getIsMetricProperty() const;

private:
    std::string name_;
    std::string displayName_;
    std::string englishName_;
    std::string twoLetterCode_;
    std::string threeLetterCode_;
    std::string currencySymbol_;
    std::string currencyCode_;
    bool isMetric_;
};

}  // namespace System::Globalization
