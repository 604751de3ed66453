#pragma once

#include <cstdint>

namespace VRA::Audio::Platform {

enum class RecordingReadStatus : std::int32_t {
    // Bytes were delivered or are waiting.
    Data = 0,
    // Nothing was asked for or nothing is waiting.
    NoData = 1,
    Disconnected = 2,
    // Not open, a request of 2^31 bytes or more, or a platform failure.
    Failed = 3,
};

struct RecordingReadResult {
    RecordingReadStatus status = RecordingReadStatus::NoData;
    // Meaningful with status Data.
    std::uint64_t byteCount = 0;

    friend bool operator==(const RecordingReadResult&, const RecordingReadResult&) = default;
};

}  // namespace VRA::Audio::Platform
