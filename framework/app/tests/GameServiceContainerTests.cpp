#include "framework/app/GameServiceContainer.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"

#include <gtest/gtest.h>

using Microsoft::Xna::Framework::GameServiceContainer;

namespace {

class IFirstService {
public:
    virtual ~IFirstService() = default;
    virtual int First() const = 0;
};

class ISecondService {
public:
    virtual ~ISecondService() = default;
    virtual int Second() const = 0;
};

class BothServices : public IFirstService, public ISecondService {
public:
    int First() const override { return 1; }
    int Second() const override { return 2; }
};

TEST(GameServiceContainer, OneProviderServesEachInterfaceItIsRegisteredUnder)
{
    GameServiceContainer services;
    BothServices provider;
    services.AddService<IFirstService>(&provider);
    services.AddService<ISecondService>(&provider);
    ASSERT_NE(services.GetService<IFirstService>(), nullptr);
    EXPECT_EQ(services.GetService<IFirstService>()->First(), 1);
    EXPECT_EQ(services.GetService<ISecondService>()->Second(), 2);
    EXPECT_EQ(services.GetService(typeid(BothServices)), nullptr);
}

TEST(GameServiceContainer, RefusesNullProvidersAndSecondRegistrations)
{
    GameServiceContainer services;
    BothServices provider;
    try {
        services.AddService(typeid(IFirstService), nullptr);
        FAIL() << "no exception";
    } catch (const System::ArgumentNullException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "provider");
    }
    services.AddService<IFirstService>(&provider);
    try {
        services.AddService<IFirstService>(&provider);
        FAIL() << "no exception";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getMessageProperty(), "A service with this type is already registered.");
    }
}

TEST(GameServiceContainer, RemovedServiceCanBeRegisteredAgain)
{
    GameServiceContainer services;
    BothServices provider;
    services.RemoveService(typeid(IFirstService));
    services.AddService<IFirstService>(&provider);
    services.RemoveService(typeid(IFirstService));
    EXPECT_EQ(services.GetService(typeid(IFirstService)), nullptr);
    services.AddService<IFirstService>(&provider);
    EXPECT_EQ(services.GetService<IFirstService>(), static_cast<IFirstService*>(&provider));
}

}  // namespace
