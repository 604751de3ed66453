#pragma once

#include "runtime/IDisposable.h"

#include <any>
#include <memory>
#include <string>

namespace Microsoft::Xna::Framework::Content {

class ContentReader;
class ContentTypeReaderManager;

// Base of every XNB type reader: reads one target type from an XNB body.
class ContentTypeReaderBase {
public:
    virtual ~ContentTypeReaderBase() = default;

    virtual bool getCanDeserializeIntoExistingObjectProperty() const { return false; }
    virtual int getTypeVersionProperty() const { return 0; }
    virtual bool SupportsVersion(int version) const { return version == getTypeVersionProperty(); }
    virtual void Initialize(ContentTypeReaderManager&) {}
    // `existingInstance` is empty or holds exactly the target type.
    virtual std::any ReadUntyped(ContentReader& input, std::any existingInstance) = 0;
    virtual bool TargetIsValueType() const { return false; }
    // What the manager must dispose for a value this reader produced; null for none.
    virtual std::shared_ptr<System::IDisposable> DisposableResult(const std::any&) const { return nullptr; }

    // The XNB name of the produced type ("Microsoft.Xna.Framework.Vector3"); empty for none.
    const std::string& getTargetTypeNameProperty() const { return targetTypeName_; }

protected:
    ContentTypeReaderBase() = default;
    explicit ContentTypeReaderBase(std::string targetTypeName)
        : targetTypeName_(std::move(targetTypeName))
    {
    }

private:
    std::string targetTypeName_;
};

}  // namespace Microsoft::Xna::Framework::Content
