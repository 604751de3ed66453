#include "game/text/TextLookup.h"

#include "game/text/CurrentLanguage.h"
#include "game/text/PluralForm.h"
#include "game/text/TextFormat.h"
#include "game/text/Translations.h"

#include <array>
#include <unordered_map>

namespace OmbrixDravlin::Game {

namespace {

using LookupMap = std::unordered_map<std::string_view, std::string_view>;
using LookupMaps = std::array<LookupMap, kLanguageCount>;

LookupMaps BuildLookupMaps()
{
    LookupMaps maps;
    for (const Language language : kLanguages) {
        const std::span<const TranslationRow> rows = Translations(language);
        LookupMap map;
        map.max_load_factor(1.0F);
        map.reserve(rows.size());
        for (const TranslationRow& row : rows) {
            map.emplace(row.first, row.second);  // the first row of a key wins
        }
        maps[static_cast<std::size_t>(language)] = std::move(map);
    }
    return maps;
}

// Every language is indexed on the first lookup, so a later change of language
// costs nothing; the guard of the local static makes the build thread-safe.
const LookupMap& TableOf(Language language)
{
    static const LookupMaps maps = BuildLookupMaps();
    return maps[IsKnownLanguage(language) ? static_cast<std::size_t>(language) : 0];
}

}  // namespace

std::string_view Tr(std::string_view key) noexcept
{
    const Language language = CurrentLanguage();
    const LookupMap& map = TableOf(language);
    if (language == Language::English) {
        return key;
    }
    const auto row = map.find(key);
    return row == map.end() ? key : row->second;
}

std::string_view Tr(const char* key) noexcept
{
    return Tr(key == nullptr ? std::string_view() : std::string_view(key));
}

std::string TrFormat(std::string_view key, std::initializer_list<std::string_view> args)
{
    return Format(Tr(key), args);
}

std::string TrCount(std::string_view singular, std::string_view plural, long long count,
                    std::initializer_list<std::string_view> args)
{
    if (count == 1) {
        return Format(Tr(singular), args);
    }
    const std::string_view text = Tr(plural);
    if (text.find('|') == std::string_view::npos) {
        return Format(text, args);
    }
    return Format(PluralFormOf(text, PluralFormIndex(CurrentLanguage(), count)), args);
}

}  // namespace OmbrixDravlin::Game
