#pragma once

// Watches on the runtime's process-wide state; include from one file of each
// test executable that links the runtime.

#include "runtime/AppContext.h"
#include "runtime/CultureInfo.h"
#include "testsupport/ProcessStateWatch.h"

#include <memory>
#include <string>

namespace VraTest {

inline std::string DescribeArgumentMessageSwitch()
{
    bool enabled = false;
    if (!System::AppContext::TryGetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", enabled)) {
        return "unset";
    }
    return enabled ? "true" : "false";
}

// The calling thread's own culture is told apart from one it inherits by
// swapping the process default for a moment; nothing else runs between tests.
inline std::string DescribeCultures()
{
    using System::Globalization::CultureInfo;
    auto name = [](const std::shared_ptr<const CultureInfo>& culture) {
        return culture ? "'" + culture->getNameProperty() + "'" : std::string("none");
    };
    const auto defaultCulture = CultureInfo::getDefaultThreadCurrentCultureProperty();
    const auto defaultUICulture = CultureInfo::getDefaultThreadCurrentUICultureProperty();
    const auto probe = std::make_shared<const CultureInfo>("is-IS");
    CultureInfo::setDefaultThreadCurrentCultureProperty(probe);
    CultureInfo::setDefaultThreadCurrentUICultureProperty(probe);
    const bool ownCulture = CultureInfo::getCurrentCultureProperty() != probe;
    const bool ownUICulture = CultureInfo::getCurrentUICultureProperty() != probe;
    CultureInfo::setDefaultThreadCurrentCultureProperty(defaultCulture);
    CultureInfo::setDefaultThreadCurrentUICultureProperty(defaultUICulture);
    return "default " + name(defaultCulture) + ", UI default " + name(defaultUICulture) + ", thread " +
           (ownCulture ? name(CultureInfo::getCurrentCultureProperty()) : "inherited") + ", UI thread " +
           (ownUICulture ? name(CultureInfo::getCurrentUICultureProperty()) : "inherited");
}

inline const ProcessStateWatch argumentMessageSwitchWatch("argument message switch", DescribeArgumentMessageSwitch);
inline const ProcessStateWatch runtimeCultureWatch("cultures", DescribeCultures);

}  // namespace VraTest
