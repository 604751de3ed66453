#pragma once

#include "runtime/MemoryStream.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace VraContentTest {

// Writes hand-made compiled bodies: 7-bit counts, strings, numbers, bytes.
class XnbBodyBuilder {
public:
    XnbBodyBuilder& Count(int value)
    {
        auto bits = static_cast<std::uint32_t>(value);
        while (bits >= 0x80) {
            bytes.push_back(static_cast<std::uint8_t>(bits | 0x80));
            bits >>= 7;
        }
        bytes.push_back(static_cast<std::uint8_t>(bits));
        return *this;
    }
    XnbBodyBuilder& Text(const std::string& text)
    {
        Count(static_cast<int>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    XnbBodyBuilder& Int32(std::int32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
        }
        return *this;
    }
    XnbBodyBuilder& Single(float value)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return Int32(static_cast<std::int32_t>(bits));
    }
    XnbBodyBuilder& Bytes(std::vector<std::uint8_t> more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    // A table of readers, each at version 0.
    XnbBodyBuilder& Table(const std::vector<std::string>& names)
    {
        Count(static_cast<int>(names.size()));
        for (const std::string& name : names) {
            Text(name).Int32(0);
        }
        return *this;
    }

    std::unique_ptr<System::IO::MemoryStream> Stream() const
    {
        return std::make_unique<System::IO::MemoryStream>(bytes.data(), static_cast<int>(bytes.size()), false);
    }

    std::vector<std::uint8_t> bytes;
};

}  // namespace VraContentTest
