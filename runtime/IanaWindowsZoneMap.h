#pragma once

namespace System::detail {

struct IanaWindowsZonePair {
    const char* ianaId;
    const char* windowsId;
};

// Sorted by IANA identifier (byte order), each IANA identifier once; closed by a
// pair of null pointers. Where several IANA identifiers share a Windows one, the
// first in this order is the one a Windows identifier converts to.
extern const IanaWindowsZonePair kIanaWindowsMap[];

}  // namespace System::detail
