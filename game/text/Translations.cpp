#include "game/text/Translations.h"

namespace OmbrixDravlin::Game {

std::span<const TranslationRow> Translations(Language language)
{
    switch (language) {
    case Language::French: return {kFrenchTranslations, kFrenchTranslationCount};
    case Language::German: return {kGermanTranslations, kGermanTranslationCount};
    case Language::Czech: return {kCzechTranslations, kCzechTranslationCount};
    case Language::Slovak: return {kSlovakTranslations, kSlovakTranslationCount};
    case Language::Spanish: return {kSpanishTranslations, kSpanishTranslationCount};
    case Language::Italian: return {kItalianTranslations, kItalianTranslationCount};
    case Language::Polish: return {kPolishTranslations, kPolishTranslationCount};
    case Language::Portuguese: return {kPortugueseTranslations, kPortugueseTranslationCount};
    case Language::Dutch: return {kDutchTranslations, kDutchTranslationCount};
    case Language::Hungarian: return {kHungarianTranslations, kHungarianTranslationCount};
    case Language::Romanian: return {kRomanianTranslations, kRomanianTranslationCount};
    case Language::Swedish: return {kSwedishTranslations, kSwedishTranslationCount};
    case Language::Russian: return {kRussianTranslations, kRussianTranslationCount};
    case Language::Ukrainian: return {kUkrainianTranslations, kUkrainianTranslationCount};
    case Language::Finnish: return {kFinnishTranslations, kFinnishTranslationCount};
    case Language::Danish: return {kDanishTranslations, kDanishTranslationCount};
    case Language::Norwegian: return {kNorwegianTranslations, kNorwegianTranslationCount};
    case Language::Turkish: return {kTurkishTranslations, kTurkishTranslationCount};
    case Language::Greek: return {kGreekTranslations, kGreekTranslationCount};
    case Language::English: break;
    }
    return {};
}

}  // namespace OmbrixDravlin::Game
