#pragma once

#include "framework/input/NativeDiagnosticRecord.h"

#include <cstdint>
#include <functional>

namespace Microsoft::Devices::Sensors::Detail {

// Keeps the last record and a count, and hands each record to an optional
// callback. Never throws and writes no log; any thread may call it.
class NativeDiagnosticSink {
public:
    NativeDiagnosticSink() = delete;

    using Callback = std::function<void(const NativeDiagnosticRecord&)>;

    static void Record(NativeDiagnosticRecord record) noexcept;

    static std::uint64_t GetRecordCountForTesting();
    // An empty function removes the callback.
    static void SetCallbackForTesting(Callback callback);
    static void ResetForTesting();
    static NativeDiagnosticRecord GetLastRecordForTesting();
};

}  // namespace Microsoft::Devices::Sensors::Detail
