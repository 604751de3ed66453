#pragma once

#include "runtime/IFormatProvider.h"

#include <array>
#include <string>
#include <vector>

namespace System::Globalization {

// Date and time patterns, separators, designators and names. Default
// construction gives the invariant (English) values, writable. Day arrays start
// at Sunday; month arrays hold January to December and a thirteenth empty name.
class DateTimeFormatInfo : public IFormatProvider {
public:
    using DayNames = std::array<std::string, 7>;
    using MonthNames = std::array<std::string, 13>;

    DateTimeFormatInfo();

    const void* GetFormat(const std::type_info& type) const override;

    static const DateTimeFormatInfo& getInvariantInfoProperty();
    // The provider's date-time format, else the invariant one.
    static const DateTimeFormatInfo& GetInstance(const IFormatProvider* provider);
    DateTimeFormatInfo Clone() const;
    static DateTimeFormatInfo ReadOnly(const DateTimeFormatInfo& info);
    // The one pattern a standard date-time format letter stands for; throws
    // ArgumentException for a character that is not one.
    std::vector<std::string> GetAllDateTimePatterns(char format) const;

    bool getIsReadOnlyProperty() const { return isReadOnly_; }
    const std::string& getFullDateTimePatternProperty() const { return fullDateTimePattern_; }
    const std::string& getLongDatePatternProperty() const { return longDatePattern_; }
    const std::string& getLongTimePatternProperty() const { return longTimePattern_; }
    const std::string& getShortDatePatternProperty() const { return shortDatePattern_; }
    const std::string& getShortTimePatternProperty() const { return shortTimePattern_; }
    const std::string& getMonthDayPatternProperty() const { return monthDayPattern_; }
    const std::string& getYearMonthPatternProperty() const { return yearMonthPattern_; }
    const std::string& getDateSeparatorProperty() const { return dateSeparator_; }
    const std::string& getTimeSeparatorProperty() const { return timeSeparator_; }
    const std::string& getAMDesignatorProperty() const { return amDesignator_; }
    const std::string& getPMDesignatorProperty() const { return pmDesignator_; }
    const DayNames& getAbbreviatedDayNamesProperty() const { return abbreviatedDayNames_; }
    const DayNames& getDayNamesProperty() const { return dayNames_; }
    const DayNames& getShortestDayNamesProperty() const { return shortestDayNames_; }
    const MonthNames& getAbbreviatedMonthNamesProperty() const { return abbreviatedMonthNames_; }
    const MonthNames& getMonthNamesProperty() const { return monthNames_; }
    const MonthNames& getAbbreviatedMonthGenitiveNamesProperty() const { return abbreviatedMonthGenitiveNames_; }
    const MonthNames& getMonthGenitiveNamesProperty() const { return monthGenitiveNames_; }

private:
    bool isReadOnly_ = false;
    std::string fullDateTimePattern_ = "dddd, dd MMMM yyyy HH:mm:ss";
    std::string longDatePattern_ = "dddd, dd MMMM yyyy";
    std::string longTimePattern_ = "HH:mm:ss";
    std::string shortDatePattern_ = "MM/dd/yyyy";
    std::string shortTimePattern_ = "HH:mm";
    std::string monthDayPattern_ = "MMMM dd";
    std::string yearMonthPattern_ = "yyyy MMMM";
    std::string dateSeparator_ = "/";
    std::string timeSeparator_ = ":";
    std::string amDesignator_ = "AM";
    std::string pmDesignator_ = "PM";
    DayNames abbreviatedDayNames_{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    DayNames dayNames_{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    DayNames shortestDayNames_{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    MonthNames abbreviatedMonthNames_{
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", ""};
    MonthNames monthNames_{"January", "February", "March", "April", "May", "June", "July", "August", "September",
        "October", "November", "December", ""};
    MonthNames abbreviatedMonthGenitiveNames_ = abbreviatedMonthNames_;
    MonthNames monthGenitiveNames_ = monthNames_;
};

}  // namespace System::Globalization
