#include "framework/content/xnb/XnbElementRead.h"

#include "framework/content/ContentLoadException.h"
#include "framework/content/ContentTypeReaderManager.h"

namespace VRA::Internal::Xnb::Detail {

std::unique_ptr<Microsoft::Xna::Framework::Content::ContentTypeReaderBase> RequireReader(const std::string& readerName)
{
    auto reader = Microsoft::Xna::Framework::Content::detail::CreateRegisteredReader(readerName);
    if (reader == nullptr) {
        throw Microsoft::Xna::Framework::Content::ContentLoadException(
            "Unregistered .xnb element content type reader '" + readerName + "'.");
    }
    return reader;
}

}  // namespace VRA::Internal::Xnb::Detail
