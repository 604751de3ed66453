#include "game/text/tests/TranslationRules.h"

#include "game/text/Translations.h"

#include <algorithm>

namespace OmbrixDravlin::Game::Testing {

namespace {

std::u32string CodePointRange(char32_t first, char32_t last, std::u32string_view without = {})
{
    std::u32string letters;
    for (char32_t c = first; c <= last; ++c) {
        if (without.find(c) == std::u32string_view::npos) {
            letters.push_back(c);
        }
    }
    return letters;
}

std::u32string RussianLetters()
{
    return CodePointRange(U'А', U'я', U"ЪЮ") + U"ё";
}

std::u32string UkrainianLetters()
{
    return U"І" + CodePointRange(U'А', U'я', U"ЪЫЬЭЮъыэ") + U"єії";
}

std::u32string GreekLetters()
{
    return U"ΆΈΉΊΌΎΏΐ" + CodePointRange(U'Α', U'ώ', U"\u03A2");
}

const std::set<std::size_t> kTwoFormRows = {40, 133, 202, 258, 260, 329, 333};
const std::set<std::size_t> kRomanianFormRows = {40, 133, 202, 258, 260, 311, 329, 333};
const std::set<std::size_t> kThreeFormRows = {40, 133, 202, 258, 260, 329};
const std::vector<std::string_view> kDottedOrdinals = {"1.", "2.", "3.", "4."};

std::vector<TranslationRules> MakeAllRules()
{
    using L = Language;
    using F = FirstLetterRule;
    std::vector<TranslationRules> all;
    // German capitalises a text that begins with a noun: the pack word and mission
    // of rows 158 and 159, the host of 232, the search and joining of 272 and 274,
    // the clicks of 301 and 336.
    // clang-format off
    all.push_back({L::French, {38, 52, 62, 64, 124, 125, 127, 143, 159, 179, 191, 197, 338, 339, 340, 373},
        U"àâçèéêîôùûÉÈ", {}, 0, {202}, true, false, false, {}, F::SameCase, {},
        {"1er", "2e", "3e", "4e"}, true, 1, false});
    all.push_back({L::German, {46, 47, 49, 52, 62, 64, 73, 115, 124, 127, 143, 179, 191, 197, 215, 223, 338, 339, 340},
        U"äöüÜ", {}, 0, {}, false, false, false, {}, F::SameCase, {158, 159, 232, 272, 274, 301, 336},
        kDottedOrdinals, true, 1, false});
    all.push_back({L::Czech, {46, 49, 62, 64, 73, 120, 127, 215, 223, 332, 338, 339, 340, 373, 383},
        U"ÁÍÝáéíýČčďěňŘřŠšťůŽž", kTwoFormRows, 2, {}, false, true, true, {}, F::Free, {},
        kDottedOrdinals, true, 0, false});
    all.push_back({L::Slovak, {46, 49, 62, 64, 73, 120, 127, 215, 223, 332, 338, 339, 340, 359, 373},
        U"ÁÉÍÝáäéíóôúýČčĎďĽľňŠšťŽž", kTwoFormRows, 2, {}, false, true, true, {}, F::Free, {},
        kDottedOrdinals, true, 0, false});
    all.push_back({L::Spanish, {46, 47, 49, 52, 62, 64, 127, 332, 333, 338, 340},
        U"¡¿Óáéíñóú", {}, 0, {}, false, true, true, {}, F::CapitalWhereKeyHas, {},
        kDottedOrdinals, true, 0, true});
    all.push_back({L::Italian, {46, 49, 62, 64, 73, 74, 127, 215, 223, 232, 332, 338, 339, 340, 373},
        U"°Èàèòù", {}, 0, {}, false, false, true, {}, F::CapitalWhereKeyHas, {},
        {"1°", "2°", "3°", "4°"}, true, 0, false});
    all.push_back({L::Polish, {46, 62, 64, 73, 120, 127, 332, 338, 339, 340, 373},
        U"ÓóąćęŁłńŚśźŻż", kTwoFormRows, 2, {}, false, true, true, {}, F::Free, {},
        kDottedOrdinals, true, 0, false});
    all.push_back({L::Portuguese, {46, 47, 49, 52, 62, 64, 74, 120, 121, 127, 298, 332, 333, 338, 340},
        U"ºÃÇÉÔàáâãçéêíóôõú", {}, 0, {}, false, true, true, {}, F::CapitalWhereKeyHas, {},
        {"1º", "2º", "3º", "4º"}, true, 0, false});
    all.push_back({L::Dutch, {42, 46, 49, 62, 64, 73, 120, 121, 127, 177, 215, 223, 232, 332, 338, 339, 340, 359, 373},
        U"éëïö", {}, 0, {}, false, false, false, {}, F::SameCase, {},
        {"1e", "2e", "3e", "4e"}, true, 0, false});
    all.push_back({L::Hungarian, {62, 64, 73, 120, 121, 127, 338, 383},
        U"ÁÉÍÓÖÚÜáéíóöúüŐőŰű", {}, 0, {}, false, true, true, {}, F::SameCase, {},
        kDottedOrdinals, true, 0, false});
    all.push_back({L::Romanian, {46, 49, 52, 62, 64, 73, 74, 120, 121, 127, 177, 215, 223, 332, 338, 339, 340, 373},
        U"ÂÎâîĂăȘșȚț", kRomanianFormRows, 2, {}, false, true, true, U"ŞşŢţ", F::CapitalWhereKeyHas, {},
        kDottedOrdinals, true, 0, false});
    all.push_back({L::Swedish, {33, 46, 52, 62, 64, 120, 121, 124, 127, 179, 215, 223, 332, 339, 359},
        U"ÄÅäåö", {}, 0, {}, false, false, false, {}, F::SameCase, {},
        {"1:a", "2:a", "3:e", "4:e"}, true, 0, false});
    all.push_back({L::Russian, {120, 121, 127},
        RussianLetters(), kThreeFormRows, 3, {}, false, true, true, {}, F::CapitalWhereKeyHas, {},
        {"1-й", "2-й", "3-й", "4-й"}, true, 0, false});
    all.push_back({L::Ukrainian, {120, 121, 127},
        UkrainianLetters(), kThreeFormRows, 3, {}, false, false, true, {}, F::CapitalWhereKeyHas, {},
        {"1-й", "2-й", "3-й", "4-й"}, true, 0, false});
    all.push_back({L::Finnish, {46, 62, 64, 120, 121, 127, 332, 339},
        U"ÄÖäö", {}, 0, {}, false, true, true, {}, F::SameCase, {},
        kDottedOrdinals, true, 0, false});
    all.push_back({L::Danish, {33, 46, 49, 52, 62, 64, 73, 120, 121, 124, 127, 143, 159, 177, 179, 191, 215, 223, 246,
                               332, 338, 339, 340, 359, 373, 383},
        U"ÆÉØåæéø", {}, 0, {}, false, false, false, {}, F::SameCase, {},
        kDottedOrdinals, true, 0, false});
    all.push_back({L::Norwegian, {46, 49, 52, 62, 64, 120, 121, 127, 191, 215, 223, 246, 332, 338, 339, 340, 359, 383},
        U"ÅØåæø", {}, 0, {}, false, false, false, {}, F::Free, {},
        {}, false, -1, false});
    all.push_back({L::Turkish, {46, 62, 120, 332, 339},
        U"ÇÖçöüĞğİıŞş", {}, 0, {}, false, false, false, {}, F::Free, {},
        {}, false, -1, false});
    all.push_back({L::Greek, {46, 62, 120, 121, 127, 332},
        GreekLetters(), {}, 0, {}, false, false, false, {}, F::Free, {},
        {}, false, -1, false});
    // clang-format on
    return all;
}

}  // namespace

const std::vector<TranslationRules>& AllTranslationRules()
{
    static const std::vector<TranslationRules> all = MakeAllRules();
    return all;
}

bool IsUntranslatedTable(const TranslationRules& rules)
{
    const std::span<const TranslationRow> rows = Translations(rules.language);
    return std::all_of(rows.begin(), rows.end(), [](const TranslationRow& row) { return row.first == row.second; });
}

}  // namespace OmbrixDravlin::Game::Testing

namespace OmbrixDravlin::Game::Testing {

void PrintTo(const TranslationRules& rules, std::ostream* out)
{
    *out << LanguageCode(rules.language);
}

}  // namespace OmbrixDravlin::Game::Testing
