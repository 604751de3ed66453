#include "framework/platform/AssemblyInfo.h"

namespace VRA {

namespace {

struct AssemblyInfoStorage {
    std::string title;
};

AssemblyInfoStorage& storage()
{
    static AssemblyInfoStorage info;
    return info;
}

}  // namespace

void SetAssemblyTitleEXT(const std::string& title)
{
    storage().title = title;
}

const std::string& GetAssemblyTitleEXT()
{
    return storage().title;
}

AssemblyTitleAttributeEXT::AssemblyTitleAttributeEXT(const std::string& title)
{
    SetAssemblyTitleEXT(title);
}

}  // namespace VRA
