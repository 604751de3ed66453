#pragma once

#include "runtime/MemoryStream.h"

#include <cstdint>
#include <exception>
#include <span>

namespace VRA::Internal::Xnb {

// A read-only copy of a decoded body. A decode failure kept with the body is
// rethrown by a read that finds nothing left, in place of a quiet end.
class XnbBodyStream : public System::IO::MemoryStream {
public:
    XnbBodyStream(std::span<const std::uint8_t> body, std::exception_ptr deferredError);
    ~XnbBodyStream() override = default;

    int Read(std::uint8_t* buffer, int offset, int count) override;

private:
    std::exception_ptr deferredError_;
};

}  // namespace VRA::Internal::Xnb
