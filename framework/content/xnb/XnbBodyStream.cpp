#include "framework/content/xnb/XnbBodyStream.h"

namespace VRA::Internal::Xnb {

XnbBodyStream::XnbBodyStream(std::span<const std::uint8_t> body, std::exception_ptr deferredError)
    : System::IO::MemoryStream(body.data(), static_cast<int>(body.size()), false)
    , deferredError_(std::move(deferredError))
{
}

int XnbBodyStream::Read(std::uint8_t* buffer, int offset, int count)
{
    const int read = System::IO::MemoryStream::Read(buffer, offset, count);
    if (read == 0 && count > 0 && deferredError_) {
        std::rethrow_exception(deferredError_);
    }
    return read;
}

}  // namespace VRA::Internal::Xnb
