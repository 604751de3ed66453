#pragma once

#include "game/text/Language.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace OmbrixDravlin::Game::Testing {

// How a language's texts begin, compared with their keys.
enum class FirstLetterRule {
    Free,                // only keys in capitals bind the text
    SameCase,            // the first letters of key and text share their case
    CapitalWhereKeyHas,  // a capital where the key has one, and before a moved placeholder
};

// What the translators agreed for one language's table.
struct TranslationRules {
    Language language;
    std::set<std::size_t> keptInEnglish;     // rows whose text equals the key, and only those
    std::u32string lettersBeyondAscii;       // every other character is ASCII
    std::set<std::size_t> pluralRows;        // rows whose text holds forms separated by '|'
    std::size_t pluralFormCount;             // forms in each of those rows
    std::set<std::size_t> reorderedPlaceholderRows;
    bool blankBeforePunctuation;             // French: a blank before ':', '?', '!' and ';'
    bool forbidsApostrophe;
    bool forbidsQuotationMark;
    std::u32string forbiddenLetters;         // beyond those forbidden everywhere
    FirstLetterRule firstLetter;
    std::set<std::size_t> firstLetterExceptions;
    std::vector<std::string_view> ordinals;  // rows 236 to 239; empty: not fixed
    bool decimalComma;                       // row 90 writes 1,5x
    int missionNumberSign;                   // rows 197 and 255: 1 keep '#', 0 drop it, -1 not fixed
    bool invertedMarks;                      // Spanish opening '¿' and '¡'
};

const std::vector<TranslationRules>& AllTranslationRules();

// A placeholder table: every row still shows its key.
bool IsUntranslatedTable(const TranslationRules& rules);

}  // namespace OmbrixDravlin::Game::Testing

#include <ostream>

namespace OmbrixDravlin::Game::Testing {

// Names the language in test names and failure messages.
void PrintTo(const TranslationRules& rules, std::ostream* out);

}  // namespace OmbrixDravlin::Game::Testing
