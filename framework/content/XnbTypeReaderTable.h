#pragma once

#include "framework/content/XnbReadLimits.h"
#include "runtime/BinaryReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Internal::Xnb {

struct XnbTypeReaderTableEntry {
    std::string name;           // as stored
    std::string canonicalName;  // the registry key
    std::int32_t version;
};

// Reads the type-reader table at the start of a compiled body and leaves the
// reader at the shared-resource count. ContentLoadException for a count, name
// length or name that the limits or the grammar refuse.
std::vector<XnbTypeReaderTableEntry> ParseXnbTypeReaderTable(
    System::IO::BinaryReader& reader, const std::string& assetName, const XnbReadLimits& limits);

}  // namespace VRA::Internal::Xnb
