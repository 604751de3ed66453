#pragma once

// Builds the data of a constant-table comment block: header, constant
// records, type descriptions (struct members may share types) and texts.

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Tools {

class CtabBuilder {
public:
    struct Member {
        std::string name;
        int type;
    };

    // A type description; returns its id for constants and members.
    int addType(uint16_t parameterClass, uint16_t parameterType, uint16_t rows, uint16_t columns,
                uint16_t elements, const std::vector<Member>& members = {});
    // Gives a type members added later (lets types refer to each other).
    void setMembers(int type, const std::vector<Member>& members);
    void addConstant(const std::string& name, uint16_t registerSet, uint16_t registerIndex, uint16_t registerCount,
                     int type);
    // The block's data words after the tag, for a shader of that version token.
    std::vector<uint32_t> words(uint32_t versionToken) const;

private:
    struct Type {
        uint16_t parameterClass, parameterType, rows, columns, elements;
        std::vector<Member> members;
    };
    struct Constant {
        std::string name;
        uint16_t registerSet, registerIndex, registerCount;
        int type;
    };
    std::vector<Type> types_;
    std::vector<Constant> constants_;
};

}  // namespace VRA::Tools
