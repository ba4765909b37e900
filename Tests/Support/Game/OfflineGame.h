#pragma once

#include "App/TalvornGameInstance.h"
#include "Support/Engine/TestEngine.h"

class UOnlineGameDataManagerPrivateImp;

/// The game instance without a back end: texts, art and the three libraries, over game data that a test fills in.
class UOfflineGameInstance : public UTalvornGameInstance {
    DECLARE_CLASS(UOfflineGameInstance, UTalvornGameInstance)
public:
    void Init() override;
};

/// A running engine with that game instance and the game's own singleton and viewport.
class FOfflineGame : public FTestEngine {
public:
    /// GameData is JSON whose keys are the members of the typed game data, such as "Characters".
    explicit FOfflineGame(std::string_view GameData = "{}");

    UTalvornGameInstance* operator->() const { return UTalvornGameInstance::Get(); }
    UOnlineGameDataManagerPrivateImp& Data() const;
};

/// Parses JSON that is written with single quotes. Malformed text throws.
FJsonValue QuotedJson(std::string_view Text);
