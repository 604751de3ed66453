#pragma once

#include <string>

namespace System::Globalization {

// The list separator of a culture.
class TextInfo {
public:
    // The separator comes from the culture table, "," for a name not in it.
    explicit TextInfo(const std::string& name);

    static TextInfo ReadOnly(const TextInfo& info);

    const std::string& getCultureNameProperty() const { return cultureName_; }
    const std::string& getListSeparatorProperty() const { return listSeparator_; }
    bool getIsReadOnlyProperty() const { return isReadOnly_; }

private:
    std::string cultureName_;
    std::string listSeparator_;
    bool isReadOnly_ = false;
};

}  // namespace System::Globalization
