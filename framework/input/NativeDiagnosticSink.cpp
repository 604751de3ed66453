#include "framework/input/NativeDiagnosticSink.h"

#include <mutex>
#include <utility>

namespace Microsoft::Devices::Sensors::Detail {

namespace {

std::mutex& StateMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::uint64_t& RecordCount()
{
    static std::uint64_t count = 0;
    return count;
}

NativeDiagnosticRecord& LastRecord()
{
    static NativeDiagnosticRecord record;
    return record;
}

NativeDiagnosticSink::Callback& TestCallback()
{
    static NativeDiagnosticSink::Callback callback;
    return callback;
}

}  // namespace

void NativeDiagnosticSink::Record(NativeDiagnosticRecord record) noexcept
{
    try {
        Callback callback;
        {
            const std::lock_guard lock(StateMutex());
            ++RecordCount();
            LastRecord() = record;
            callback = TestCallback();
        }
        // Called without the lock, so the callback may use the sink itself.
        if (callback) {
            callback(record);
        }
    } catch (...) {
    }
}

std::uint64_t NativeDiagnosticSink::GetRecordCountForTesting()
{
    const std::lock_guard lock(StateMutex());
    return RecordCount();
}

void NativeDiagnosticSink::SetCallbackForTesting(Callback callback)
{
    Callback previous;
    {
        const std::lock_guard lock(StateMutex());
        previous = std::exchange(TestCallback(), std::move(callback));
    }
}

void NativeDiagnosticSink::ResetForTesting()
{
    Callback previous;
    {
        const std::lock_guard lock(StateMutex());
        RecordCount() = 0;
        LastRecord() = NativeDiagnosticRecord{};
        previous = std::exchange(TestCallback(), Callback{});
    }
}

NativeDiagnosticRecord NativeDiagnosticSink::GetLastRecordForTesting()
{
    const std::lock_guard lock(StateMutex());
    return LastRecord();
}

}  // namespace Microsoft::Devices::Sensors::Detail
