#include "framework/content/XnbTypeReaderTable.h"

#include "framework/content/ContentLoadException.h"
#include "framework/content/XnbTypeName.h"

#include <stdexcept>

namespace VRA::Internal::Xnb {

namespace {

using Microsoft::Xna::Framework::Content::ContentLoadException;

std::string CanonicalReaderName(const std::string& stored, const std::string& assetName, const XnbReadLimits& limits)
{
    try {
        unsigned long long position = 0;
        return Detail::ParseOne(stored, position, 0, limits.maxNestingDepth).ToCanonicalString();
    } catch (const std::invalid_argument& e) {
        throw ContentLoadException(
            "'" + assetName + "' has a malformed type-reader name '" + stored + "': " + e.what());
    }
}

}  // namespace

std::vector<XnbTypeReaderTableEntry> ParseXnbTypeReaderTable(
    System::IO::BinaryReader& reader, const std::string& assetName, const XnbReadLimits& limits)
{
    const int count = reader.Read7BitEncodedInt();
    if (count < 0 || count > limits.maxTypeReaders) {
        throw ContentLoadException(
            "'" + assetName + "' has an invalid type-reader count (" + std::to_string(count) + ").");
    }
    std::vector<XnbTypeReaderTableEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        std::string stored = reader.ReadString();
        if (stored.size() > static_cast<std::size_t>(limits.maxStringBytes)) {
            throw ContentLoadException("'" + assetName + "' has a type-reader name of " + std::to_string(stored.size())
                + " bytes, exceeding the maximum of " + std::to_string(limits.maxStringBytes) + ".");
        }
        std::string canonical = CanonicalReaderName(stored, assetName, limits);
        const std::int32_t version = reader.ReadInt32();
        entries.push_back({std::move(stored), std::move(canonical), version});
    }
    return entries;
}

}  // namespace VRA::Internal::Xnb
