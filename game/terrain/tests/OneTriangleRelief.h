#pragma once

#include <bit>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>

namespace TerrainTest {

// A relief file whose one triangle sits inside the unit cell.
inline void WriteOneTriangleRelief(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    out.write("OTR1", 4);
    u32(3);
    u32(1);
    for (int i = 0; i < 3 * 8; ++i) {
        u32(std::bit_cast<std::uint32_t>(0.25f * static_cast<float>(i % 3)));
    }
    u32(0);
    u32(1);
    u32(2);
    out.put(0);
}

// A relief folder at `folder` (ending in a separator) giving every type the
// one-triangle relief.
inline void WriteOneTriangleReliefFolder(const std::string& folder, std::initializer_list<std::uint16_t> types)
{
    WriteOneTriangleRelief(folder + "r.otr");
    std::ofstream index(folder + "index.txt");
    for (std::uint16_t type : types) {
        index << "icon " << type << " r.otr\n";
    }
}

} // namespace TerrainTest
