/*
 * Keeps one timer manager for the life of the object, and looks up the world and the player
 * through GEngine at each call, so no pointer here goes stale when the map changes.
 */
#include "World/GameInstance.h"

#include "Core/TimerManager.h"
#include "World/Engine.h"
#include "World/PlayerController.h"
#include "World/World.h"

REFLECT(UGameInstance) {
    FUNCTIONS(GetWorld, GetFirstLocalPlayerController);
}

UGameInstance::UGameInstance() : m_Timers(std::make_unique<FTimerManager>()) {}
// Defined here, where FTimerManager is a complete type, which the unique_ptr needs to delete it.
UGameInstance::~UGameInstance() = default;

void UGameInstance::Init() {}

void UGameInstance::Shutdown() {
    m_Timers->ClearAllTimers();
}

bool UGameInstance::Exec(UWorld*, const FString&) {
    return false;
}

bool UGameInstance::HandleOpenCommand(const FString& URL, UWorld*) {
    GEngine->SetClientTravel(URL);
    return true;
}

UWorld* UGameInstance::GetWorld() const {
    return GEngine ? GEngine->GetWorld() : nullptr;
}

APlayerController* UGameInstance::GetFirstLocalPlayerController() const {
    const UWorld* World = GetWorld();
    return World ? World->GetFirstPlayerController() : nullptr;
}
