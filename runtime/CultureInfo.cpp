#include "runtime/CultureInfo.h"

#include "runtime/CultureNotFoundException.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace System::Globalization {

namespace detail {

namespace {

constexpr std::string_view kNbsp = "\u00A0";
constexpr std::string_view kNnbsp = "\u202F";

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

const std::array<CultureData, 23> kCultureData{{
    {"cs-CZ", "Czech (Czechia)", ";", ",", kNbsp},
    {"da-DK", "Danish (Denmark)", ";", ",", "."},
    {"de-DE", "German (Germany)", ";", ",", "."},
    {"en-AU", "English (Australia)", ",", ".", ","},
    {"en-GB", "English (United Kingdom)", ",", ".", ","},
    {"en-US", "English (United States)", ",", ".", ","},
    {"es-ES", "Spanish (Spain)", ";", ",", "."},
    {"fi-FI", "Finnish (Finland)", ";", ",", kNbsp},
    {"fr-FR", "French (France)", ";", ",", kNnbsp},
    {"hu-HU", "Hungarian (Hungary)", ";", ",", kNbsp},
    {"it-IT", "Italian (Italy)", ";", ",", "."},
    {"ja-JP", "Japanese (Japan)", ",", ".", ","},
    {"ko-KR", "Korean (Korea)", ",", ".", ","},
    {"nb-NO", "Norwegian Bokm\u00E5l (Norway)", ";", ",", kNbsp},
    {"nl-NL", "Dutch (Netherlands)", ";", ",", "."},
    {"pl-PL", "Polish (Poland)", ";", ",", kNbsp},
    {"pt-BR", "Portuguese (Brazil)", ";", ",", "."},
    {"ru-RU", "Russian (Russia)", ";", ",", kNbsp},
    {"sk-SK", "Slovak (Slovakia)", ";", ",", kNbsp},
    {"sv-SE", "Swedish (Sweden)", ";", ",", kNbsp},
    {"tr-TR", "Turkish (T\u00FCrkiye)", ";", ",", "."},
    {"uk-UA", "Ukrainian (Ukraine)", ";", ",", kNbsp},
    {"zh-CN", "Chinese (Simplified, China)", ",", ".", ","},
}};

const CultureData* FindCultureData(std::string_view name)
{
    if (name.empty()) {
        return nullptr;
    }
    for (const CultureData& row : kCultureData) {
        if (equalsIgnoringAsciiCase(row.name, name)) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace detail

namespace {

bool isLetter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) && std::isalpha(byte);
}

bool isLetterOrDigit(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// A language subtag of 2 or 3 letters, then subtags of 1 to 8 letters or digits.
bool isWellFormedName(std::string_view name)
{
    if (name.empty()) {
        return true;
    }
    bool first = true;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(name.find('-', start), name.size());
        const std::string_view subtag = name.substr(start, end - start);
        const bool sizeFits = first ? (subtag.size() == 2 || subtag.size() == 3)
                                    : (!subtag.empty() && subtag.size() <= 8);
        if (!sizeFits || !std::all_of(subtag.begin(), subtag.end(), first ? isLetter : isLetterOrDigit)) {
            return false;
        }
        if (end == name.size()) {
            return true;
        }
        first = false;
        start = end + 1;
    }
}

const std::string& checkedName(const std::string& name)
{
    if (!isWellFormedName(name)) {
        throw CultureNotFoundException("name", name, "Culture is not supported.");
    }
    return name;
}

TextInfo makeTextInfo(const std::string& name, bool readOnly)
{
    TextInfo info(name);
    return readOnly ? TextInfo::ReadOnly(info) : info;
}

}  // namespace

thread_local CultureInfo::SharedCulture CultureInfo::currentCulture_;
thread_local CultureInfo::SharedCulture CultureInfo::currentUICulture_;

CultureInfo::CultureInfo(const std::string& name)
    : CultureInfo(checkedName(name), false, false)
{
}

CultureInfo::CultureInfo(const std::string& name, bool /*useUserOverride*/, bool readOnly)
    : name_(name),
      isReadOnly_(readOnly),
      numberFormat_(readOnly ? NumberFormatInfo::ReadOnly(MakeNumberFormat(name)) : MakeNumberFormat(name)),
      dateTimeFormat_(readOnly ? DateTimeFormatInfo::getInvariantInfoProperty()
                               : DateTimeFormatInfo::getInvariantInfoProperty().Clone()),
      textInfo_(makeTextInfo(name, readOnly))
{
}

const void* CultureInfo::GetFormat(const std::type_info& type) const
{
    if (type == typeid(NumberFormatInfo)) {
        return &numberFormat_;
    }
    if (type == typeid(DateTimeFormatInfo)) {
        return &dateTimeFormat_;
    }
    return nullptr;
}

NumberFormatInfo CultureInfo::MakeNumberFormat(std::string_view name)
{
    NumberFormatInfo info = NumberFormatInfo::getInvariantInfoProperty().Clone();
    const detail::CultureData* row = detail::FindCultureData(name);
    if (row == nullptr) {
        return info;
    }
    const std::string decimalSeparator(row->decimalSeparator);
    const std::string groupSeparator(row->groupSeparator);
    info.setNumberDecimalSeparatorProperty(decimalSeparator);
    info.setNumberGroupSeparatorProperty(groupSeparator);
    info.setCurrencyDecimalSeparatorProperty(decimalSeparator);
    info.setCurrencyGroupSeparatorProperty(groupSeparator);
    info.setPercentDecimalSeparatorProperty(decimalSeparator);
    info.setPercentGroupSeparatorProperty(groupSeparator);
    return info;
}

const CultureInfo& CultureInfo::getInvariantCultureProperty()
{
    static const CultureInfo instance("", false, true);
    return instance;
}

CultureInfo::SharedCulture CultureInfo::resolveCurrent(
    const SharedCulture& own, const std::atomic<SharedCulture>& processDefault)
{
    if (own) {
        return own;
    }
    if (SharedCulture culture = processDefault.load()) {
        return culture;
    }
    // The invariant culture lives until exit: a pointer that owns nothing.
    return SharedCulture(SharedCulture(), &getInvariantCultureProperty());
}

CultureInfo::SharedCulture CultureInfo::getCurrentCultureProperty()
{
    return resolveCurrent(currentCulture_, defaultThreadCurrentCulture_());
}

CultureInfo::SharedCulture CultureInfo::getCurrentUICultureProperty()
{
    return resolveCurrent(currentUICulture_, defaultThreadCurrentUICulture_());
}

void CultureInfo::setCurrentCultureProperty(SharedCulture culture)
{
    currentCulture_ = std::move(culture);
}

void CultureInfo::setCurrentUICultureProperty(SharedCulture culture)
{
    currentUICulture_ = std::move(culture);
}

CultureInfo::SharedCulture CultureInfo::getDefaultThreadCurrentCultureProperty()
{
    return defaultThreadCurrentCulture_().load();
}

CultureInfo::SharedCulture CultureInfo::getDefaultThreadCurrentUICultureProperty()
{
    return defaultThreadCurrentUICulture_().load();
}

void CultureInfo::setDefaultThreadCurrentCultureProperty(SharedCulture culture)
{
    defaultThreadCurrentCulture_().store(std::move(culture));
}

void CultureInfo::setDefaultThreadCurrentUICultureProperty(SharedCulture culture)
{
    defaultThreadCurrentUICulture_().store(std::move(culture));
}

std::atomic<CultureInfo::SharedCulture>& CultureInfo::defaultThreadCurrentCulture_()
{
    static std::atomic<SharedCulture> culture;
    return culture;
}

std::atomic<CultureInfo::SharedCulture>& CultureInfo::defaultThreadCurrentUICulture_()
{
    static std::atomic<SharedCulture> culture;
    return culture;
}

}  // namespace System::Globalization
