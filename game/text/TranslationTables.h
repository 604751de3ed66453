#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace OmbrixDravlin::Game {

// One row of a translation table: the English source text, which callers pass as the key,
// and its translation. Both view static UTF-8 text and are read through their lengths.
using TranslationRow = std::pair<std::string_view, std::string_view>;

// Every table translates the same source texts, in the same order.
inline constexpr std::uint64_t kTranslationRowCount = 409;

extern const TranslationRow kFrenchTranslations[kTranslationRowCount];
extern const std::uint64_t kFrenchTranslationCount;
extern const TranslationRow kGermanTranslations[kTranslationRowCount];
extern const std::uint64_t kGermanTranslationCount;
extern const TranslationRow kCzechTranslations[kTranslationRowCount];
extern const std::uint64_t kCzechTranslationCount;
extern const TranslationRow kSlovakTranslations[kTranslationRowCount];
extern const std::uint64_t kSlovakTranslationCount;
extern const TranslationRow kSpanishTranslations[kTranslationRowCount];
extern const std::uint64_t kSpanishTranslationCount;
extern const TranslationRow kItalianTranslations[kTranslationRowCount];
extern const std::uint64_t kItalianTranslationCount;
extern const TranslationRow kPolishTranslations[kTranslationRowCount];
extern const std::uint64_t kPolishTranslationCount;
extern const TranslationRow kPortugueseTranslations[kTranslationRowCount];
extern const std::uint64_t kPortugueseTranslationCount;
extern const TranslationRow kDutchTranslations[kTranslationRowCount];
extern const std::uint64_t kDutchTranslationCount;
extern const TranslationRow kHungarianTranslations[kTranslationRowCount];
extern const std::uint64_t kHungarianTranslationCount;
extern const TranslationRow kRomanianTranslations[kTranslationRowCount];
extern const std::uint64_t kRomanianTranslationCount;
extern const TranslationRow kSwedishTranslations[kTranslationRowCount];
extern const std::uint64_t kSwedishTranslationCount;
extern const TranslationRow kRussianTranslations[kTranslationRowCount];
extern const std::uint64_t kRussianTranslationCount;
extern const TranslationRow kUkrainianTranslations[kTranslationRowCount];
extern const std::uint64_t kUkrainianTranslationCount;
extern const TranslationRow kFinnishTranslations[kTranslationRowCount];
extern const std::uint64_t kFinnishTranslationCount;
extern const TranslationRow kDanishTranslations[kTranslationRowCount];
extern const std::uint64_t kDanishTranslationCount;
extern const TranslationRow kNorwegianTranslations[kTranslationRowCount];
extern const std::uint64_t kNorwegianTranslationCount;
extern const TranslationRow kTurkishTranslations[kTranslationRowCount];
extern const std::uint64_t kTurkishTranslationCount;
extern const TranslationRow kGreekTranslations[kTranslationRowCount];
extern const std::uint64_t kGreekTranslationCount;

}  // namespace OmbrixDravlin::Game
