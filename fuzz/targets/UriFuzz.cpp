// Uri parsing, its properties and relative resolution. Input: the text to
// parse, then optionally a line feed and a reference to resolve against it.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "runtime/ArgumentException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/Uri.h"
#include "runtime/UriFormatException.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using VRA::Fuzz::requireThat;
using System::Uri;

void readEveryProperty(const Uri& uri)
{
    (void)uri.ToString();
    (void)uri.GetHashCode();
    (void)uri.identityKey();
    if (!uri.getIsAbsoluteUriProperty()) {
        return;
    }
    (void)uri.getPathAndQueryProperty();
    (void)uri.getAuthorityProperty();
    (void)uri.getIsFileProperty();
    (void)uri.getIsLoopbackProperty();
    (void)uri.getLocalPathProperty();
    for (int part = 0; part <= 3; ++part) {
        (void)uri.GetLeftPart(static_cast<System::UriPartial>(part));
    }
}

// What TryCreate says must agree with what the constructor does.
std::shared_ptr<Uri> createChecked(const std::string& text, System::UriKind kind)
{
    std::shared_ptr<Uri> created;
    const bool accepted = Uri::TryCreate(text, kind, created);
    bool constructed = true;
    try {
        Uri direct(text, kind);
        requireThat(accepted && direct == *created);
    } catch (const System::UriFormatException&) {
        constructed = false;
    }
    requireThat(accepted == constructed);
    return accepted ? created : nullptr;
}

void resolve(const Uri& baseUri, const std::string& reference)
{
    try {
        // Mostly absolute; a reference such as "file:x" stays relative.
        const Uri resolved(baseUri, reference);
        readEveryProperty(resolved);
    } catch (const System::UriFormatException&) {
    } catch (const System::ArgumentException&) {
        // A relative base is refused.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const std::string text = input.takeLine();
    const std::string reference = input.takeRest();

    (void)Uri::CheckHostName(text);
    const auto absolute = createChecked(text, System::UriKind::Absolute);
    const auto any = createChecked(text, System::UriKind::RelativeOrAbsolute);
    (void)createChecked(text, System::UriKind::Relative);
    requireThat(absolute == nullptr || any != nullptr);
    if (any != nullptr) {
        readEveryProperty(*any);
        resolve(*any, reference);
    }
    if (absolute != nullptr) {
        // The text a Uri gives out must read back as the same Uri.
        const auto again = createChecked(absolute->getAbsoluteUriProperty(), System::UriKind::Absolute);
        requireThat(again != nullptr && *again == *absolute);
    }
    return 0;
}
