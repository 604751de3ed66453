#pragma once

#include "framework/content/StreamReadState.h"
#include "runtime/IDisposable.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Microsoft::Xna::Framework::Content {

class ContentManager;

namespace detail {

// The decoders of the compiled (.xnb) and container (.vrb) sources, type-erased:
// the result holds exactly the requested type.
std::any DecodeXnbAsset(ContentManager& manager, std::vector<unsigned char> bytes, const std::string& assetName,
    StreamReadState& state, const std::type_info& target,
    const std::function<void(std::shared_ptr<System::IDisposable>)>& recordDisposableObject);
std::any DecodeVrbAsset(ContentManager& manager, std::vector<unsigned char> bytes, const std::string& path,
    const std::string& assetName, const std::type_info& target);

[[noreturn]] void ThrowDecodedTypeMismatch(
    const std::string& assetName, const std::type_info& decoded, const std::type_info& requested);

}  // namespace detail

}  // namespace Microsoft::Xna::Framework::Content
