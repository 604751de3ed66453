#include "game/objects/ObjectModelTable.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

constexpr std::pair<std::string_view, ObjectTextureSource> kSheetWords[] = {
    {"element", ObjectTextureSource::Element}, {"object-m", ObjectTextureSource::ObjectM},
    {"explo", ObjectTextureSource::Explo},     {"mirvo", ObjectTextureSource::Mirvo},
    {"mirvo1", ObjectTextureSource::Mirvo1},
};

bool IsFieldSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::vector<std::string_view> SplitIconFields(std::string_view text)
{
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsFieldSpace(text[at]))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && !IsFieldSpace(text[at]))
            ++at;
        if (at > start)
            fields.push_back(text.substr(start, at - start));
    }
    return fields;
}

std::string_view WithoutPlus(std::string_view field)
{
    return field.size() > 1 && field.front() == '+' ? field.substr(1) : field;
}

std::optional<std::int32_t> IconInteger(std::string_view field)
{
    field = WithoutPlus(field);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// Finite decimal numbers only: a pose never takes infinity or NaN.
std::optional<float> IconNumber(std::string_view field)
{
    field = WithoutPlus(field);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

struct IconLine {
    ObjectTextureSource sheet = ObjectTextureSource::None;
    std::int32_t icon = 0;
    ObjectModelPose pose;
};

// Null for a line that does not describe an icon.
std::optional<IconLine> ParseIconLine(const std::vector<std::string_view>& fields, int modelIndex)
{
    if (fields.size() < 6 || fields[0] != "icon")
        return std::nullopt;
    IconLine line;
    const auto icon = IconInteger(fields[2]);
    const auto clipTime = IconNumber(fields[3]);
    const auto mirror = IconInteger(fields[4]);
    const auto yaw = IconNumber(fields[5]);
    if (!ObjectModelTable::ParseSheet(fields[1], line.sheet) || !icon || *icon < 0 || !clipTime || *clipTime < 0.0f ||
        !mirror || *mirror < 0 || *mirror > 2 || !yaw)
        return std::nullopt;
    line.icon = *icon;
    line.pose.modelIndex = modelIndex;
    line.pose.clipTime = *clipTime;
    line.pose.mirror = *mirror;
    line.pose.yaw = *yaw;
    if (fields.size() < 8 || !IconNumber(fields[6]))
        return line;
    const auto marker = IconInteger(fields[7]);
    if (!marker || *marker <= 0)
        return line;
    line.pose.offsetMarker = *marker;
    if (fields.size() >= 10) {
        const auto offsetX = IconInteger(fields[8]);
        const auto offsetY = IconInteger(fields[9]);
        if (offsetX && offsetY) {
            line.pose.offsetX = *offsetX;
            line.pose.offsetY = *offsetY;
        }
    }
    return line;
}

bool Unreadable(std::string* badLine, std::string_view fileName)
{
    if (badLine != nullptr)
        *badLine = std::string(fileName) + ": cannot be read";
    return false;
}

} // namespace

bool ObjectModelTable::ParseSheet(std::string_view word, ObjectTextureSource& sheet)
{
    for (const auto& [sheetWord, source] : kSheetWords) {
        if (word == sheetWord) {
            sheet = source;
            return true;
        }
    }
    return false;
}

std::uint32_t ObjectModelTable::Key(ObjectTextureSource sheet, int icon)
{
    return (static_cast<std::uint32_t>(sheet) & 0xFFu) << 16 | (static_cast<std::uint32_t>(icon) & 0xFFFFu);
}

const ObjectModelPose* ObjectModelTable::Find(ObjectTextureSource sheet, int icon) const
{
    if (icon < 0)
        return nullptr;
    const auto found = poses_.find(Key(sheet, icon));
    return found == poses_.end() ? nullptr : &found->second;
}

bool ObjectModelTable::AddModel(int modelIndex, std::istream& input, std::string* badLine, std::string_view fileName)
{
    if (!input)
        return Unreadable(badLine, fileName);
    std::string line;
    while (std::getline(input, line)) {
        const std::vector<std::string_view> fields =
            SplitIconFields(std::string_view(line).substr(0, line.find('#')));
        if (fields.empty())
            continue;
        const std::optional<IconLine> icon = ParseIconLine(fields, modelIndex);
        if (!icon) {
            if (badLine != nullptr)
                *badLine = line;
            return false;
        }
        poses_.insert_or_assign(Key(icon->sheet, icon->icon), icon->pose);
    }
    if (input.bad())
        return Unreadable(badLine, fileName);
    return true;
}

bool ObjectModelTable::AddModelFile(int modelIndex, const std::string& path, std::string* badLine)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error)
        return true;
    std::ifstream input(path, std::ios::binary);
    return AddModel(modelIndex, input, badLine, path);
}

} // namespace OmbrixDravlin::Game
