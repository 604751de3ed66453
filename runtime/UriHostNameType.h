#pragma once

namespace System {

// What Uri::CheckHostName makes of a host text. No text is classified as Basic.
enum class UriHostNameType {
    Unknown = 0,
    Basic = 1,
    Dns = 2,
    IPv4 = 3,
    IPv6 = 4,
};

}  // namespace System
