// Reads the data file the generated table was made from and compares every
// block type with the registry, so a stale or wrongly generated table fails.
#include "game/worlds/BlockDefinitionCellHash.h"
#include "game/worlds/BlockDefinitionRegistry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The build names the file by its absolute path; the fallback serves syntax
// checks that compile this file without the build's definitions.
#ifndef VRA_BLOCK_DEFINITION_DATA
#define VRA_BLOCK_DEFINITION_DATA "game/worlds/BlockDefinitionData.txt"
#endif

namespace OmbrixDravlin {
namespace {

struct BlockDataRange {
    int first;
    int last;
};

struct BlockDataLine {
    int number;
    std::vector<std::string> head;
    std::string body;
};

std::vector<BlockDataLine> ReadBlockDataLines()
{
    std::ifstream file(VRA_BLOCK_DEFINITION_DATA);
    if (!file)
        throw std::runtime_error("cannot open " + std::string(VRA_BLOCK_DEFINITION_DATA));
    std::vector<BlockDataLine> lines;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        text = text.substr(0, text.find('#'));
        const auto colon = text.find(':');
        if (colon == std::string::npos) {
            if (text.find_first_not_of(" \t") != std::string::npos)
                throw std::runtime_error("line without ':' " + std::to_string(number));
            continue;
        }
        BlockDataLine line{number, {}, text.substr(colon + 1)};
        std::istringstream words(text.substr(0, colon));
        for (std::string word; words >> word;)
            line.head.push_back(word);
        lines.push_back(line);
    }
    return lines;
}

std::vector<BlockDataRange> ParseBlockDataRanges(const std::string& body)
{
    std::vector<BlockDataRange> ranges;
    std::istringstream items(body);
    for (std::string item; items >> item;) {
        const auto dash = item.find('-');
        const int first = std::stoi(item.substr(0, dash));
        ranges.push_back({first, dash == std::string::npos ? first : std::stoi(item.substr(dash + 1))});
    }
    return ranges;
}

std::vector<int> ParseBlockDataFrames(const std::string& body)
{
    std::vector<int> frames;
    std::istringstream words(body);
    for (std::string word; words >> word;) {
        if (word[0] == 'x')
            frames.insert(frames.end(), std::stoi(word.substr(1)) - 1, frames.back());
        else
            frames.push_back(std::stoi(word));
    }
    return frames;
}

// Every field of every type as the data file gives it, as text.
class BlockDataExpectations {
public:
    BlockDataExpectations()
    {
        for (int type = 0; type <= 440; ++type)
            SetStartingValues(type);
        for (const auto& line : ReadBlockDataLines())
            Apply(line);
    }

    const std::map<std::string, std::string>& Of(int type) const { return fields_.at(type); }

private:
    void SetStartingValues(int type)
    {
        auto& fields = fields_[type];
        fields["shape"] = "Cube";
        fields["animationBase"] = std::to_string(type);
        fields["hazardKind"] = "None";
        fields["fanDirection"] = "0";
        for (const char* name : {"doorKey", "teleporterIndex", "worldNumber"})
            fields[name] = "-1";
        for (const char* flag : {"nonOccluding", "doubleSided", "water", "noReliefModel",
                                 "teleporterPad", "passable", "invisible", "placedAsAir"})
            fields[flag] = "0";
        fields["animation"] = "";
    }

    void Apply(const BlockDataLine& line)
    {
        const std::string& field = line.head.at(0);
        if (field == "animation") {
            ApplyAnimation(line);
            return;
        }
        const auto ranges = ParseBlockDataRanges(line.body);
        if (field == "worldNumber" && line.head.at(1) == "from") {
            int value = std::stoi(line.head.at(2));
            for (const auto& range : ranges) {
                for (int type = range.first; type <= range.last; ++type)
                    fields_.at(type)[field] = std::to_string(value + (type - range.first));
            }
            return;
        }
        const bool isFlag = field == "flag";
        const std::string name = isFlag ? line.head.at(1) : field;
        std::string value = isFlag ? "1" : line.head.at(1);
        if (field == "quarterMask")
            value = std::to_string(std::stoi(value, nullptr, 16));
        for (const auto& range : ranges) {
            for (int type = range.first; type <= range.last; ++type)
                fields_.at(type)[name] = value;
        }
    }

    void ApplyAnimation(const BlockDataLine& line)
    {
        // animation <types...> divisor <d>
        std::string types;
        for (std::size_t i = 1; i + 2 < line.head.size(); ++i)
            types += line.head[i] + " ";
        std::ostringstream description;
        description << "divisor " << line.head.back() << ":";
        if (line.body.find("lightning") != std::string::npos) {
            for (int i = 0; i < 100; ++i) {
                const bool flashes = i % 2 == 0 && i < 50;
                description << ' '
                            << (flashes ? static_cast<int>(305 + BlockDefinitionCellHash(0, 0, 0, i) % 3) : -1);
            }
        } else {
            for (const int frame : ParseBlockDataFrames(line.body))
                description << ' ' << frame;
        }
        for (const auto& range : ParseBlockDataRanges(types)) {
            for (int type = range.first; type <= range.last; ++type)
                fields_.at(type)["animation"] = description.str();
        }
    }

    std::map<int, std::map<std::string, std::string>> fields_;
};

std::map<std::string, std::string> DescribeBlock(const BlockDefinition& block)
{
    static const char* const kShapes[] = {"None", "Cube", "DirectionalCube", "Pillar",
                                          "Bar", "Plate", "CrossedPlates", "Model"};
    static const char* const kHazards[] = {"None", "Lava", "DeadlyFloor", "Crusher",
                                           "SawBlade", "Lightning", "Pulse", "Fan"};
    std::map<std::string, std::string> fields;
    fields["shape"] = kShapes[static_cast<int>(block.shape)];
    fields["quarterMask"] = std::to_string(block.quarterMask);
    fields["animationBase"] = std::to_string(block.animationBase);
    fields["hazardKind"] = kHazards[static_cast<int>(block.hazardKind)];
    fields["fanDirection"] = std::to_string(block.fanDirection);
    fields["doorKey"] = std::to_string(block.doorKey);
    fields["teleporterIndex"] = std::to_string(block.teleporterIndex);
    fields["worldNumber"] = std::to_string(block.worldNumber);
    fields["nonOccluding"] = std::to_string(block.nonOccluding);
    fields["doubleSided"] = std::to_string(block.doubleSided);
    fields["water"] = std::to_string(block.water);
    fields["noReliefModel"] = std::to_string(block.noReliefModel);
    fields["teleporterPad"] = std::to_string(block.teleporterPad);
    fields["passable"] = std::to_string(block.passable);
    fields["invisible"] = std::to_string(block.invisible);
    fields["placedAsAir"] = std::to_string(block.placedAsAir);
    if (block.frameCount > 0) {
        std::ostringstream description;
        description << "divisor " << int{block.frameDivisor} << ":";
        for (int i = 0; i < block.frameCount; ++i)
            description << ' ' << block.frames[i];
        fields["animation"] = description.str();
    } else {
        fields["animation"] = "";
    }
    return fields;
}

TEST(BlockDefinitionDataTest, EveryTypeMatchesTheDataFile)
{
    const BlockDataExpectations expectations;
    for (std::uint16_t type = 0; type <= 440; ++type) {
        SCOPED_TRACE(type);
        const auto actual = DescribeBlock(BlockDefinitionRegistry::Instance().Get(type));
        for (const auto& [field, value] : expectations.Of(type)) {
            ASSERT_TRUE(actual.contains(field)) << field;
            EXPECT_EQ(actual.at(field), value) << field;
        }
        EXPECT_EQ(actual.size(), expectations.Of(type).size());
    }
}

TEST(BlockDefinitionDataTest, UnusedFrameSlotsStayZero)
{
    for (std::uint16_t type = 0; type <= 441; ++type) {
        const BlockDefinition& block = BlockDefinitionRegistry::Instance().Get(type);
        for (std::size_t i = block.frameCount; i < block.frames.size(); ++i)
            ASSERT_EQ(block.frames[i], 0) << type << " slot " << i;
    }
}

} // namespace
} // namespace OmbrixDravlin
