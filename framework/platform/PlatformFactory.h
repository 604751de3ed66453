#pragma once

#include "framework/platform/IPlatform.h"

#include <memory>
#include <string>

namespace VRA::Platform {

class PlatformFactory {
public:
    PlatformFactory() = delete;

    static const std::string& GetDefaultName();
    static std::unique_ptr<IPlatform> Create();
};

}  // namespace VRA::Platform
