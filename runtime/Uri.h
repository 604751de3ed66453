#pragma once

#include "runtime/UriCreationOptions.h"
#include "runtime/UriHostNameType.h"
#include "runtime/UriKind.h"
#include "runtime/UriPartial.h"

#include <cstddef>
#include <memory>
#include <string>

namespace System {

// A URI or relative reference split into its components, each stored exactly
// as written. Nothing is decoded or case-folded at parse time: LocalPath
// decodes, and equality compares a case-folded identity key. A Uri never
// changes after construction, so it may be read from any thread.
class Uri {
public:
    explicit Uri(const std::string& text);
    Uri(const std::string& text, const UriCreationOptions& options);
    Uri(const std::string& text, UriKind kind);
    // Resolves `relative` against the absolute `baseUri`.
    Uri(const Uri& baseUri, const std::string& relative);

    static bool TryCreate(const std::string& text, UriKind kind, std::shared_ptr<Uri>& result);
    static bool TryCreate(const std::string& text, const UriCreationOptions& options, std::shared_ptr<Uri>& result);

    static int defaultPortForScheme(const std::string& scheme);
    static UriHostNameType CheckHostName(const std::string& name);

    const std::string& getAbsoluteUriProperty() const;
    const std::string& getSchemeProperty() const;
    const std::string& getUserInfoProperty() const;
    const std::string& getHostProperty() const;
    int getPortProperty() const;
    const std::string& getAbsolutePathProperty() const;
    const std::string& getQueryProperty() const;
    const std::string& getFragmentProperty() const;
    bool getIsAbsoluteUriProperty() const;

    std::string ToString() const;
    std::string getPathAndQueryProperty() const;
    std::string getAuthorityProperty() const;
    bool getIsFileProperty() const;
    bool getIsLoopbackProperty() const;
    std::string getLocalPathProperty() const;

    std::string GetLeftPart(UriPartial part) const;

    // Scheme and host lower-cased, the port made explicit; user information
    // and fragment left out. Equal keys mean equal URIs.
    std::string identityKey() const;
    int GetHashCode() const;
    bool operator==(const Uri& other) const;
    bool operator!=(const Uri& other) const;

private:
    void parse(const std::string& text);
    void parseAuthorityForm(const std::string& text, std::size_t colon);
    void parseOpaqueForm(const std::string& text, std::size_t colon);
    void parseRelativeReference(const std::string& text);
    std::string resolutionText(const std::string& relative) const;
    bool isDriveText() const;
    bool hasSlashForm() const;
    void throwIfRelative() const;

    std::string absoluteUri_;
    std::string scheme_;
    std::string userInfo_;
    std::string host_;
    int port_ = -1;
    std::string absolutePath_;
    std::string query_;
    std::string fragment_;
    bool isAbsoluteUri_ = true;
};

}  // namespace System
