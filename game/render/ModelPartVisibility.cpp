#include "game/render/ModelPartVisibility.h"

#include "game/render/SceneModel.h"

#include <optional>

namespace OmbrixDravlin::Game {

namespace {

constexpr std::string_view kSawPrefix = "saw_upper_";
constexpr std::string_view kColourTag = "_rd_";
constexpr std::size_t kColourDigits = 6;

char SawDigitFor(float phase)
{
    if (phase < 0.15f)
        return '0';
    return phase < 0.275f ? '1' : '2';
}

bool SawPartShown(const SceneModel& model, std::string_view name)
{
    if (model.sawPhase < 0.0f || name.size() <= 9 || !name.starts_with(kSawPrefix))
        return true;
    return name.size() > kSawPrefix.size() && name[kSawPrefix.size()] == SawDigitFor(model.sawPhase);
}

std::optional<int> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<int> HexPair(std::string_view pair)
{
    const auto high = HexDigit(pair[0]);
    const auto low = HexDigit(pair[1]);
    if (!high || !low)
        return std::nullopt;
    return *high * 16 + *low;
}

bool BlueTagged(std::string_view name)
{
    if (name.size() < kColourTag.size())
        return false;
    const std::size_t tag = name.rfind(kColourTag);
    if (tag == std::string_view::npos || name.size() - (tag + kColourTag.size()) != kColourDigits)
        return false;
    const std::string_view digits = name.substr(tag + kColourTag.size());
    const auto blue = HexPair(digits.substr(4, 2));
    const auto red = HexPair(digits.substr(0, 2));
    const auto green = HexPair(digits.substr(2, 2));
    if (!blue || !red || !green)
        return false;
    return *red < *blue && *green < *blue;
}

} // namespace

bool PartShown(const SceneModel& model, std::string_view partName)
{
    if (!SawPartShown(model, partName))
        return false;
    return !model.hideBlueTagged || !BlueTagged(partName);
}

} // namespace OmbrixDravlin::Game
