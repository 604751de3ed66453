#pragma once

#include <any>
#include <string>
#include <typeinfo>
#include <vector>

namespace Microsoft::Xna::Framework::Content {

class ContentManager;

namespace detail {

// The container (.vrb) decoder, type-erased: the result holds exactly the requested type.
std::any DecodeVrbAsset(ContentManager& manager, std::vector<unsigned char> bytes, const std::string& path,
    const std::string& assetName, const std::type_info& target);

[[noreturn]] void ThrowDecodedTypeMismatch(
    const std::string& assetName, const std::type_info& decoded, const std::type_info& requested);

}  // namespace detail

}  // namespace Microsoft::Xna::Framework::Content
