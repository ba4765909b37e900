/*
 * Starts an engine whose game instance sets up local services and creates its own libraries, then
 * fills the game data from a test's JSON. The engine must be running first, since Data() reaches
 * that data through the live game instance.
 */
#include "Support/Game/OfflineGame.h"

#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Catalogue/LootTableLibrary.h"
#include "Core/Strings.h"
#include "Profile/OnlineGameDataManager.h"

#include <stdexcept>

REFLECT(UOfflineGameInstance) {}

void UOfflineGameInstance::Init() {
    UGameInstance::Init();
    InitLocalServices();
    m_CharacterLibrary = NewObject<UCharacterLibrary>(this);
    m_GearLibrary = NewObject<UGearLibrary>(this);
    m_LootTableLibrary = NewObject<ULootTableLibrary>(this);
    m_CharacterLibrary->Initialize();
}

FOfflineGame::FOfflineGame(std::string_view GameData)
    : FTestEngine({.GameInstance = "UOfflineGameInstance",
                   .GameSingleton = "UPersistentGameData",
                   .ViewportClient = "UTalvornViewportClient"}) {
    FillFromJson(Data(), QuotedJson(GameData));
}

UOnlineGameDataManagerPrivateImp& FOfflineGame::Data() const {
    return *UTalvornGameInstance::Get()->m_OnlineGameDataManager->m_PrivateImp;
}

FJsonValue QuotedJson(std::string_view Text) {
    // Every single quote is swapped, so an apostrophe inside a value would end its string early.
    FString Error;
    if (std::optional<FJsonValue> Value = ParseJson(Replace(Text, "'", "\""), &Error)) return *Value;
    throw std::invalid_argument(Error);
}
