#include "game/worlds/LegacyTextWorldReader.h"

#include "game/objects/ObjectDefinitionRegistry.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/MobileObjSpecBuilder.h"
#include "game/worlds/SafeStoi.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

namespace OmbrixDravlin::Game {
namespace {

constexpr std::uint8_t kLegacyChunksPerAxis = 10;
constexpr std::size_t kLegacyEdge = 100;
constexpr int kSubCellsPerCell = 64;
constexpr float kLegacyGridOffset = 50.0f;
constexpr float kDefaultPatrolReach = 2.0f;
constexpr std::string_view kBlockSection = "Decor:";
constexpr std::string_view kBigDecorSection = "BigDecor:";
constexpr std::string_view kMoveObjectLine = "MoveObject:";
constexpr std::string_view kMoveObjectFormat =
    "MoveObject: type=%d stepAdvance=%d stepRecede=%d timeStopStart=%d timeStopEnd=%d posStart=%d;%d posEnd=%d;%d";

enum class LegacySection { None, Blocks, BigDecor };

struct LegacyMoveLine {
    int type = 0;
    int stepAdvance = 1;
    int stepRecede = 1;
    int timeStopStart = 0;
    int timeStopEnd = 0;
    int startX = 0, startY = 0;
    int endX = 0, endY = 0;
};

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool isLegacyBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// sscanf-style matching of literal text, blanks and "%d" fields; stops at the
// first mismatch, so the fields after it keep their values.
void scanIntegers(std::string_view line, std::string_view format, const std::array<int*, 9>& outputs)
{
    std::size_t in = 0;
    std::size_t next = 0;
    for (std::size_t f = 0; f < format.size();) {
        if (isLegacyBlank(format[f])) {
            while (in < line.size() && isLegacyBlank(line[in])) {
                ++in;
            }
            ++f;
        } else if (format.substr(f, 2) == "%d") {
            const std::optional<int> value = ReadLeadingInt(line, in);
            if (!value || next >= outputs.size()) {
                return;
            }
            *outputs[next++] = *value;
            f += 2;
        } else {
            if (in >= line.size() || line[in] != format[f]) {
                return;
            }
            ++in;
            ++f;
        }
    }
}

// The number pair after `key`, both or neither.
bool readPairAfter(std::string_view header, std::string_view key, int& first, int& second)
{
    const std::size_t found = header.find(key);
    if (found == std::string_view::npos) {
        return false;
    }
    std::size_t at = found + key.size();
    const std::optional<int> a = ReadLeadingInt(header, at);
    if (!a || at >= header.size() || header[at] != ';') {
        return false;
    }
    ++at;
    const std::optional<int> b = ReadLeadingInt(header, at);
    if (!b) {
        return false;
    }
    first = *a;
    second = *b;
    return true;
}

void readHeader(std::string_view header, LegacyTextWorld& result)
{
    int px = 0;
    int pz = 0;
    readPairAfter(header, "mirvoPos=", px, pz);
    result.spawnX = px / kSubCellsPerCell;
    result.spawnZ = pz / kSubCellsPerCell;
    const std::size_t region = header.find("region=");
    if (region != std::string_view::npos) {
        std::size_t at = region + std::string_view("region=").size();
        if (const std::optional<int> value = ReadLeadingInt(header, at)) {
            result.skyRegion = *value;
        }
    }
}

// The type of a positive field, 0 for types that are placed as air.
std::uint16_t placedTypeOf(int value)
{
    const auto type = static_cast<std::uint16_t>(static_cast<unsigned>(value) & 0xFFFF);
    const BlockDefinitionRegistry& blocks = BlockDefinitionRegistry::Instance();
    return blocks.IsSupported(type) && blocks.Get(type).placedAsAir ? std::uint16_t{0} : type;
}

template <class PlaceField>
void forEachPositiveField(std::string_view line, PlaceField place)
{
    std::size_t column = 0;
    std::size_t begin = 0;
    while (column < kLegacyEdge && begin <= line.size()) {
        const std::size_t comma = std::min(line.find(',', begin), line.size());
        const std::string field(line.substr(begin, comma - begin));
        const int value = field.empty() ? 0 : SafeStoi(field);
        if (value > 0) {
            place(column, value);
        }
        ++column;
        begin = comma + 1;
    }
}

void readBlockRow(std::string_view line, std::size_t row, Worlds::World& world)
{
    forEachPositiveField(line, [&world, row](std::size_t column, int value) {
        const std::uint16_t type = placedTypeOf(value);
        if (type != 0) {
            world.setBlock(static_cast<std::uint16_t>(column), 0, static_cast<std::uint16_t>(row),
                Worlds::Block::ofType(type));
        }
    });
}

void readBigDecorRow(std::string_view line, std::size_t row, std::vector<std::uint16_t>& grid)
{
    forEachPositiveField(line, [&grid, row](std::size_t column, int value) {
        grid[row * kLegacyEdge + column] = placedTypeOf(value);
    });
}

float subCellsToWorld(int subCells)
{
    return static_cast<float>(subCells) / static_cast<float>(kSubCellsPerCell) - kLegacyGridOffset;
}

void readMoveObject(std::string_view line, std::vector<MobileObjSpec>& moveObjects)
{
    LegacyMoveLine values;
    scanIntegers(line, kMoveObjectFormat,
        {&values.type, &values.stepAdvance, &values.stepRecede, &values.timeStopStart, &values.timeStopEnd,
            &values.startX, &values.startY, &values.endX, &values.endY});
    const ObjectDefinitionRegistry& objects = ObjectDefinitionRegistry::Instance();
    if (values.type < 0 || values.type > ObjectDefinitionRegistry::kLastType) {
        return;
    }
    const auto type = static_cast<Def::ObjectType>(values.type);
    const ObjectDefinition& definition = objects.Get(type);
    if (!definition.importable) {
        return;
    }
    using Microsoft::Xna::Framework::Vector3;
    MobileObjSpec spec;
    spec.type = type;
    spec.start = Vector3(subCellsToWorld(values.startX), 1.0f, subCellsToWorld(values.startY));
    spec.end = Vector3(subCellsToWorld(values.endX), 1.0f, subCellsToWorld(values.endY));
    if (spec.start == spec.end && definition.defaultPatrol) {
        spec.start.X -= kDefaultPatrolReach;
        spec.end.X += kDefaultPatrolReach;
    }
    spec.moveScale = std::max(0.5f, static_cast<float>(values.stepAdvance) / 3.0f);
    spec.position = spec.start;
    spec.active = true;
    spec.travelOutTime = std::max(1.0f, static_cast<float>(values.stepAdvance));
    spec.travelBackTime = std::max(1.0f, static_cast<float>(values.stepRecede));
    spec.waitAtStartTime = EffectiveStopTime(type, std::max(0.0f, static_cast<float>(values.timeStopStart)));
    spec.waitAtEndTime = EffectiveStopTime(type, std::max(0.0f, static_cast<float>(values.timeStopEnd)));
    spec.patrolPhase = 1;
    moveObjects.push_back(spec);
}

void dropCarriageReturn(std::string& line)
{
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
}

}  // namespace

LegacyTextWorld ReadLegacyTextWorld(std::istream& stream)
{
    std::string line;
    if (!std::getline(stream, line)) {
        throw std::runtime_error("Legacy text world has no header line");
    }
    dropCarriageReturn(line);
    LegacyTextWorld result;
    result.world = std::make_unique<Worlds::World>(kLegacyChunksPerAxis);
    readHeader(line, result);
    result.decorGrid.assign(kLegacyEdge * kLegacyEdge, 0);

    LegacySection section = LegacySection::None;
    std::size_t blockRows = 0;
    std::size_t bigDecorRows = 0;
    while (std::getline(stream, line)) {
        dropCarriageReturn(line);
        if (startsWith(line, kBigDecorSection)) {
            section = LegacySection::BigDecor;
        } else if (startsWith(line, kBlockSection)) {
            section = LegacySection::Blocks;
        } else if (startsWith(line, kMoveObjectLine)) {
            readMoveObject(line, result.moveObjects);
            section = LegacySection::None;
        } else if (section == LegacySection::Blocks) {
            if (blockRows < kLegacyEdge) {
                readBlockRow(line, blockRows, *result.world);
            }
            ++blockRows;
        } else if (section == LegacySection::BigDecor) {
            if (bigDecorRows < kLegacyEdge) {
                readBigDecorRow(line, bigDecorRows, result.decorGrid);
            }
            ++bigDecorRows;
        }
    }
    return result;
}

}  // namespace OmbrixDravlin::Game
