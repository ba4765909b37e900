#include "Support/Engine/ContentErrors.h"

#include <gtest/gtest.h>

#include "Core/Paths.h"
#include "Object/Assets.h"
#include "Object/Type.h"

namespace {

FExpectedContentErrors* Expecting = nullptr;

class FContentEnvironment : public testing::Environment {
    void SetUp() override {
        MountContent("Test", FPaths::ProjectDir() / "Tests" / "Content");
        OnContentError().Add([](const FString& Message) {
            if (Expecting) return Expecting->Messages.push_back(Message);
            ADD_FAILURE() << Message;
        });
    }
};

const testing::Environment* const Environment = testing::AddGlobalTestEnvironment(new FContentEnvironment);

}  // namespace

FExpectedContentErrors::FExpectedContentErrors() {
    Expecting = this;
}

FExpectedContentErrors::~FExpectedContentErrors() {
    Expecting = nullptr;
}
