#pragma once

#include "runtime/DateTimeFormatInfo.h"
#include "runtime/IFormatProvider.h"
#include "runtime/NumberFormatInfo.h"
#include "runtime/TextInfo.h"

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace System::Globalization {

namespace detail {

// One row of the built-in culture table: UTF-8 texts.
struct CultureData {
    std::string_view name;
    std::string_view englishName;
    std::string_view listSeparator;
    std::string_view decimalSeparator;
    std::string_view groupSeparator;
};

// Sorted by name.
extern const std::array<CultureData, 23> kCultureData;

// The first row whose name equals `name` ignoring ASCII case; null for none.
const CultureData* FindCultureData(std::string_view name);

}  // namespace detail

// A culture chosen by language tag. Only the decimal, group and list separators
// differ between cultures; a name outside the table gets the invariant ones.
class CultureInfo : public IFormatProvider {
public:
    // Checks that the name is a well-formed tag; throws CultureNotFoundException.
    explicit CultureInfo(const std::string& name);
    // Accepts any name; `useUserOverride` has no effect.
    CultureInfo(const std::string& name, bool useUserOverride, bool readOnly);

    const void* GetFormat(const std::type_info& type) const override;

    static NumberFormatInfo MakeNumberFormat(std::string_view name);

    const std::string& getNameProperty() const { return name_; }
    bool getIsReadOnlyProperty() const { return isReadOnly_; }
    const NumberFormatInfo& getNumberFormatProperty() const { return numberFormat_; }
    const DateTimeFormatInfo& getDateTimeFormatProperty() const { return dateTimeFormat_; }
    const TextInfo& getTextInfoProperty() const { return textInfo_; }

    static const CultureInfo& getInvariantCultureProperty();

    // The calling thread's own culture, else the process default, else the
    // invariant culture. The pointer keeps the culture alive however long the
    // caller holds it, even when the process default is replaced meanwhile.
    static std::shared_ptr<const CultureInfo> getCurrentCultureProperty();
    static std::shared_ptr<const CultureInfo> getCurrentUICultureProperty();
    // Sets the calling thread's own culture; null returns it to the default.
    static void setCurrentCultureProperty(std::shared_ptr<const CultureInfo> culture);
    static void setCurrentUICultureProperty(std::shared_ptr<const CultureInfo> culture);

    static std::shared_ptr<const CultureInfo> getDefaultThreadCurrentCultureProperty();
    static std::shared_ptr<const CultureInfo> getDefaultThreadCurrentUICultureProperty();
    static void setDefaultThreadCurrentCultureProperty(std::shared_ptr<const CultureInfo> culture);
    static void setDefaultThreadCurrentUICultureProperty(std::shared_ptr<const CultureInfo> culture);

private:
    using SharedCulture = std::shared_ptr<const CultureInfo>;

    static SharedCulture resolveCurrent(const SharedCulture& own, const std::atomic<SharedCulture>& processDefault);

    static thread_local SharedCulture currentCulture_;
    static thread_local SharedCulture currentUICulture_;
    static std::atomic<SharedCulture>& defaultThreadCurrentCulture_();
    static std::atomic<SharedCulture>& defaultThreadCurrentUICulture_();

    std::string name_;
    bool isReadOnly_;
    NumberFormatInfo numberFormat_;
    DateTimeFormatInfo dateTimeFormat_;
    TextInfo textInfo_;
};

}  // namespace System::Globalization
