#include "game/sound/Sound.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {
namespace {

struct SoundVolumePitch {
    float volume;
    float pitch;
};

constexpr std::array<SoundVolumePitch, Sound::kChannelCount> MakeVolumePitchTable()
{
    std::array<SoundVolumePitch, Sound::kChannelCount> table{};
    for (SoundVolumePitch& entry : table)
        entry = {1.0f, 0.2f};
    const auto set = [&table](std::initializer_list<int> channels, SoundVolumePitch value) {
        for (const int channel : channels)
            table[static_cast<std::size_t>(channel)] = value;
    };
    set({0, 15, 16, 17, 18, 28, 29, 30, 31, 64, 69, 72, 73}, {1.0f, 0.0f});
    set({1, 2, 38, 39}, {0.5f, 1.0f});
    set({5, 12, 23, 24}, {1.0f, 0.1f});
    set({6, 8}, {1.0f, 0.3f});
    set({9}, {1.0f, 0.5f});
    set({22}, {0.7f, 0.2f});
    set({27, 36, 40}, {1.0f, 0.4f});
    set({34}, {0.7f, 0.4f});
    set({48, 84}, {0.6f, 0.4f});
    set({49}, {0.8f, 0.1f});
    set({50}, {0.6f, 0.5f});
    return table;
}

constexpr std::array<SoundVolumePitch, Sound::kChannelCount> kVolumePitch = MakeVolumePitchTable();

struct BlockTypeRange {
    std::uint16_t first;
    std::uint16_t last;
    Def::SoundChannel footstep;
};

// The bump channel of a surface is its footstep channel plus one.
constexpr BlockTypeRange kSurfaceSounds[] = {
    {1, 28, 80},    {78, 90, 80},   {250, 260, 80}, {311, 316, 80}, {324, 329, 80},
    {32, 34, 78},   {41, 47, 78},   {139, 143, 78}, {107, 109, 90}, {215, 234, 86},
    {246, 249, 88}, {284, 303, 82}, {338, 338, 82}, {341, 363, 84},
};
constexpr Def::SoundChannel kPlainFootstep = 3;

struct ChannelRange {
    int first;
    int last;
};

constexpr ChannelRange kHeroOwnChannels[] = {
    {1, 7}, {20, 25}, {27, 27}, {32, 32}, {34, 40}, {46, 49}, {64, 65}, {78, 91},
};

} // namespace

float Sound::TableVolume(int channel)
{
    return kVolumePitch.at(static_cast<std::size_t>(channel)).volume;
}

float Sound::TablePitch(int channel)
{
    return kVolumePitch.at(static_cast<std::size_t>(channel)).pitch;
}

bool Sound::MutedWhileHidden(int channel)
{
    return std::any_of(std::begin(kHeroOwnChannels), std::end(kHeroOwnChannels),
                       [channel](const ChannelRange& range) { return channel >= range.first && channel <= range.last; });
}

Def::SoundChannel Sound::FootstepChannelFor(std::uint16_t blockType)
{
    for (const BlockTypeRange& range : kSurfaceSounds) {
        if (blockType >= range.first && blockType <= range.last)
            return range.footstep;
    }
    return kPlainFootstep;
}

Def::SoundChannel Sound::CeilingChannelFor(std::uint16_t blockType)
{
    return static_cast<Def::SoundChannel>(FootstepChannelFor(blockType) + 1);
}

bool Sound::InHearingBox(float dx, float dy, float dz)
{
    return std::fabs(dx) < 15.0f && std::fabs(dz) < 15.0f && std::fabs(dy) < 11.25f;
}

} // namespace OmbrixDravlin::Game
