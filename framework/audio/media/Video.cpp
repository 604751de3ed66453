#include "framework/audio/media/Video.h"

#include "framework/audio/media/MediaResolutionBase.h"
#include "framework/audio/media/VideoDecoderAvailability.h"
#include "framework/platform/NativePaths.h"
#include "runtime/File.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/Uri.h"

#include <filesystem>

namespace Microsoft::Xna::Framework::Media {

namespace {

bool IsFullyRootedPath(const std::string& text)
{
    try {
        const std::filesystem::path path = VRA::Internal::PathFromUtf8(text);
        return path.has_root_name() && path.has_root_directory();
    } catch (const std::exception&) {
        return false;
    }
}

std::string VideoFilePathFromUri(const std::string& uriString)
{
    if (IsFullyRootedPath(uriString)) {
        return uriString;
    }
    const System::Uri uri(uriString, System::UriKind::RelativeOrAbsolute);
    if (uri.getIsAbsoluteUriProperty()) {
        if (uri.getSchemeProperty() != "file") {
            throw System::InvalidOperationException("Only local file URIs are supported for now.");
        }
        return uri.getLocalPathProperty();
    }
    const std::filesystem::path joined =
        VRA::Internal::PathFromUtf8(MediaResolutionBase()) / VRA::Internal::PathFromUtf8(uri.ToString());
    return VRA::Internal::PathToGenericUtf8(joined);
}

}  // namespace

Video::Video(std::string fileName, Graphics::GraphicsDevice* device, std::int32_t durationMilliseconds,
    std::int32_t width, std::int32_t height, float framesPerSecond, VideoSoundtrackType soundtrackType)
    : fileName_(std::move(fileName)),
      device_(device),
      width_(width),
      height_(height),
      framesPerSecond_(framesPerSecond),
      soundtrackType_(soundtrackType),
      duration_(System::TimeSpan::FromMilliseconds(durationMilliseconds))
{
}

Video::Video(std::string fileName, Graphics::GraphicsDevice* device)
    : fileName_(std::move(fileName)), device_(device), duration_(System::TimeSpan::Zero)
{
    if (System::IO::File::Exists(fileName_)) {
        VRA::Internal::Media::RequireVideoDecoderAvailable();
    }
    throw System::IO::FileNotFoundException("Could not find file '" + fileName_ + "'.", fileName_);
}

std::unique_ptr<Video> Video::FromUriEXT(const std::string& uriString, Graphics::GraphicsDevice* device)
{
    return std::make_unique<Video>(VideoFilePathFromUri(uriString), device);
}

const std::string& Video::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Media.Video";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Media
