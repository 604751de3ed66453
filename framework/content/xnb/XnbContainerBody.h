#pragma once

#include "framework/content/XnbReadLimits.h"
#include "framework/content/xnb/XnbHeader.h"
#include "runtime/Stream.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace VRA::Internal::Xnb {

// One decoded compiled file. An uncompressed body borrows the caller's bytes,
// which must outlive the container (not the streams it opens).
struct XnbContainerBody {
    XnbHeader header;
    std::variant<std::span<const std::uint8_t>, std::vector<std::uint8_t>> body;
    std::exception_ptr deferredError;

    std::span<const std::uint8_t> Bytes() const;
    // An independent read-only stream over a copy of the body, at position 0.
    std::unique_ptr<System::IO::Stream> OpenBodyStream() const;
};

// Checks the size and the header; `assetName` serves only in messages.
// ContentLoadException for every refusal, compressed bodies included.
XnbContainerBody DecodeXnbContainerBody(std::span<const std::uint8_t> file, const std::string& assetName,
    const XnbReadLimits& limits, bool validateTotalLength);

}  // namespace VRA::Internal::Xnb
