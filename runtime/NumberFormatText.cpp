#include "runtime/NumberFormatText.h"

#include <algorithm>
#include <utility>

namespace System::detail {

namespace {

using Globalization::NumberFormatInfo;

bool hasInvariantSymbols(const NumberFormatInfo& info)
{
    const NumberFormatInfo& invariant = NumberFormatInfo::getInvariantInfoProperty();
    return info.getNumberDecimalSeparatorProperty() == invariant.getNumberDecimalSeparatorProperty()
        && info.getNumberGroupSeparatorProperty() == invariant.getNumberGroupSeparatorProperty()
        && info.getCurrencyDecimalSeparatorProperty() == invariant.getCurrencyDecimalSeparatorProperty()
        && info.getCurrencyGroupSeparatorProperty() == invariant.getCurrencyGroupSeparatorProperty()
        && info.getCurrencySymbolProperty() == invariant.getCurrencySymbolProperty()
        && info.getNegativeSignProperty() == invariant.getNegativeSignProperty()
        && info.getPositiveSignProperty() == invariant.getPositiveSignProperty()
        && info.getNaNSymbolProperty() == invariant.getNaNSymbolProperty()
        && info.getPositiveInfinitySymbolProperty() == invariant.getPositiveInfinitySymbolProperty()
        && info.getNegativeInfinitySymbolProperty() == invariant.getNegativeInfinitySymbolProperty();
}

// The entry with the longest source text that occurs at `position`; the earlier one on a tie.
const NumberFormatText::Replacement* longestMatch(
    const std::vector<NumberFormatText::Replacement>& table, std::string_view text, std::size_t position)
{
    const NumberFormatText::Replacement* best = nullptr;
    for (const NumberFormatText::Replacement& entry : table) {
        if (text.substr(position, entry.source.size()) == entry.source
            && (best == nullptr || entry.source.size() > best->source.size())) {
            best = &entry;
        }
    }
    return best;
}

}  // namespace

std::string NumberFormatText::LocalizeFormatted(std::string_view text, const NumberFormatInfo& info)
{
    if (hasInvariantSymbols(info)) {
        return std::string(text);
    }
    std::vector<Replacement> table;
    add(table, "-Infinity", info.getNegativeInfinitySymbolProperty());
    add(table, "Infinity", info.getPositiveInfinitySymbolProperty());
    add(table, "NaN", info.getNaNSymbolProperty());
    add(table, ".", info.getNumberDecimalSeparatorProperty());
    add(table, ",", info.getNumberGroupSeparatorProperty());
    add(table, "-", info.getNegativeSignProperty());
    add(table, "+", info.getPositiveSignProperty());

    std::string result;
    result.reserve(text.size() + 8);
    std::size_t position = 0;
    while (position < text.size()) {
        if (const Replacement* match = longestMatch(table, text, position)) {
            result += match->replacement;
            position += match->source.size();
        } else {
            result += text[position];
            ++position;
        }
    }
    return result;
}

void NumberFormatText::add(std::vector<Replacement>& table, std::string source, std::string replacement)
{
    const bool listed = std::any_of(
        table.begin(), table.end(), [&source](const Replacement& entry) { return entry.source == source; });
    if (source.empty() || replacement == source || listed) {
        return;
    }
    table.push_back(Replacement{std::move(source), std::move(replacement)});
}

}  // namespace System::detail
