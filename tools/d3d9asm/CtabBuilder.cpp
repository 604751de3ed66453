#include "tools/d3d9asm/CtabBuilder.h"

#include <cstring>
#include <stdexcept>

namespace VRA::Tools {

int CtabBuilder::addType(uint16_t parameterClass, uint16_t parameterType, uint16_t rows, uint16_t columns,
                         uint16_t elements, const std::vector<Member>& members)
{
    types_.push_back({parameterClass, parameterType, rows, columns, elements, members});
    return static_cast<int>(types_.size()) - 1;
}

void CtabBuilder::setMembers(int type, const std::vector<Member>& members)
{
    types_.at(static_cast<size_t>(type)).members = members;
}

void CtabBuilder::addConstant(const std::string& name, uint16_t registerSet, uint16_t registerIndex,
                              uint16_t registerCount, int type)
{
    constants_.push_back({name, registerSet, registerIndex, registerCount, type});
}

namespace {

class ByteWriter {
public:
    size_t size() const { return bytes_.size(); }
    void word(uint32_t value) { append(&value, 4); }
    void half(uint16_t value) { append(&value, 2); }
    void text(const std::string& value) { append(value.c_str(), value.size() + 1); }
    void patchWord(size_t at, uint32_t value) { std::memcpy(&bytes_[at], &value, 4); }
    void padToWord()
    {
        while (bytes_.size() % 4 != 0) {
            bytes_.push_back(0);
        }
    }
    std::vector<uint32_t> words() const
    {
        std::vector<uint32_t> result(bytes_.size() / 4);
        std::memcpy(result.data(), bytes_.data(), result.size() * 4);
        return result;
    }

private:
    void append(const void* data, size_t count)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), bytes, bytes + count);
    }
    std::vector<uint8_t> bytes_;
};

}  // namespace

std::vector<uint32_t> CtabBuilder::words(uint32_t versionToken) const
{
    ByteWriter out;
    // Header: size, creator, version, constants, constant info, flags, target.
    out.word(28);
    out.word(0);
    out.word(versionToken);
    out.word(static_cast<uint32_t>(constants_.size()));
    out.word(28);
    out.word(0);
    out.word(0);
    const size_t constantsAt = out.size();
    for (size_t i = 0; i < constants_.size(); ++i) {
        for (int w = 0; w < 5; ++w) {
            out.word(0);
        }
    }
    // Type records, then each type's member records.
    std::vector<size_t> typeAt(types_.size());
    for (size_t t = 0; t < types_.size(); ++t) {
        const Type& type = types_[t];
        typeAt[t] = out.size();
        out.half(type.parameterClass);
        out.half(type.parameterType);
        out.half(type.rows);
        out.half(type.columns);
        out.half(type.elements);
        out.half(static_cast<uint16_t>(type.members.size()));
        out.word(0);
    }
    std::vector<size_t> membersAt(types_.size());
    for (size_t t = 0; t < types_.size(); ++t) {
        membersAt[t] = out.size();
        for (size_t m = 0; m < types_[t].members.size(); ++m) {
            out.word(0);
            out.word(0);
        }
    }
    auto textAt = [&out](const std::string& value) {
        const size_t at = out.size();
        out.text(value);
        return static_cast<uint32_t>(at);
    };
    const uint32_t creator = textAt("vra");
    const uint32_t target = textAt("target");
    out.patchWord(4, creator);
    out.patchWord(24, target);
    for (size_t t = 0; t < types_.size(); ++t) {
        out.patchWord(typeAt[t] + 12, static_cast<uint32_t>(membersAt[t]));
        for (size_t m = 0; m < types_[t].members.size(); ++m) {
            const Member& member = types_[t].members[m];
            out.patchWord(membersAt[t] + m * 8, textAt(member.name));
            out.patchWord(membersAt[t] + m * 8 + 4, static_cast<uint32_t>(typeAt.at(static_cast<size_t>(member.type))));
        }
    }
    for (size_t i = 0; i < constants_.size(); ++i) {
        const Constant& constant = constants_[i];
        const size_t at = constantsAt + i * 20;
        out.patchWord(at, textAt(constant.name));
        out.patchWord(at + 4, constant.registerSet | (uint32_t{constant.registerIndex} << 16));
        out.patchWord(at + 8, constant.registerCount);
        out.patchWord(at + 12, static_cast<uint32_t>(typeAt.at(static_cast<size_t>(constant.type))));
        out.patchWord(at + 16, 0);
    }
    out.padToWord();
    return out.words();
}

}  // namespace VRA::Tools
