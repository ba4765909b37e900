#pragma once

#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Support/Game/OfflineGame.h"

class UUMGHUD;

/// A fighter of the sample roster with 1000 health and 100 attack, who never lands a critical, lethal or fast hit, and
/// whose AI neither attacks, blocks nor tags out by itself.
FCharacterDefinition MakeTestFighter(FName CharacterType);

/// A montage of that length whose root moves Travel forward by its middle.
UAnimMontage* MakeMontage(float Length, float Travel = 0.0f);
/// A throw of one part of a second for each side, within 100 of reach.
FThrowDefinition MakeThrow(bool bTeleport = false);

struct FTestFightSetup {
    std::vector<FCharacterDefinition> Players{MakeTestFighter("Amarael_A")};
    std::vector<FCharacterDefinition> Opponents{MakeTestFighter("BanditThug_A")};
    EGameModeType Mode = EGameModeType::Story;
    /// As for FOfflineGame.
    std::string_view GameData = "{}";
    /// Runs before the map opens, to add fight modifiers and the like.
    std::function<void()> Prepare{};
    /// A name or a path.
    FString Map = "DebugFight";
    /// Whether the opponents hold back their first attack until the test lets them.
    bool bOpponentsWait = true;
    /// Runs once the map has begun to open, long before combat starts: under the loading screen, when one is
    /// installed.
    std::function<void()> AsTheMapOpens{};
    /// Runs once the opening's banner is up, while the HUD is still off the screen.
    std::function<void()> AsTheBannerShows{};
};

/// A real fight on the offline game, run up to the moment that combat starts.
class FTestFight : public FOfflineGame {
public:
    explicit FTestFight(const FTestFightSetup& Setup = {});

    ACombatGameMode& Mode() const { return *World().GetAuthGameMode<ACombatGameMode>(); }
    /// The two in the ring.
    ACombatCharacter& Hero() const { return *Mode().GetActivePlayerCharacter(); }
    ACombatCharacter& Foe() const { return *Mode().GetActiveAICharacter(); }
    /// The HUD of the layout in use.
    UUMGHUD& HUD() const;

    /// One unscaled blow that takes all the fighter's health.
    static void KnockOut(ACombatCharacter& Fighter);
};
