#pragma once

#include "engine/UvRect.h"
#include "framework/math/Vector3.h"

#include <array>
#include <cstdint>

namespace OmbrixDravlin::Game {

// One block drawn with relief near the camera: which faces get relief, which
// stay plain quads, and which edges of each relief face border open air.
struct ReliefCell {
    Microsoft::Xna::Framework::Vector3 position{}; // the block's centre
    std::uint16_t icon = 0;
    std::uint8_t reliefFaces = 0;             // bit f: face f gets relief
    std::array<std::uint8_t, 6> airSides{};   // per face, the kAir* bits
    bool flatBottom = false;                  // grass-top blocks: plain bottom, no underlay
    bool midPlane = false;                    // inner flat plates: relief on the middle plane
    bool baked = false;                       // drawn alpha-tested, in the cut-out mesh
    std::uint8_t boxFaces = 0;                // bit f: face f of the unit box as a plain quad
    std::array<VraEngine::Graphics::UvRect, 6> boxUv{};
};

} // namespace OmbrixDravlin::Game
