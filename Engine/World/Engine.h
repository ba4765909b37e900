#pragma once

#include "World/EngineTypes.h"

#include <array>

class AGameMode;
class UGameInstance;
class UGameViewportClient;
class UMap;
class UWorld;

inline constexpr int32 NumTouchSlots = 11;

/// A line that developers read over the game.
struct FOnScreenMessage {
    FString Text;
    FLinearColor Color;
    /// In engine time.
    double ExpiresAt = 0;
    /// A newer message with the same key takes its place; without a key, none does.
    TWeakObjectPtr<UObject> Key;
};

/// Owns the game and steps it. It knows no window: whoever runs it hands in time and touches, and draws in OnDraw.
/// The game's classes are named in the "Engine" configuration.
class UEngine : public UObject {
    DECLARE_CLASS(UEngine, UObject)
public:
    static constexpr float FixedFrameTime = 1.0f / 30.0f;
    static constexpr float MaxFrameTime = 0.1f;

    /// Becomes GEngine; makes the singleton, the viewport client and the game instance, and initialises the last.
    /// False, with the reason logged, when the configuration names an unknown class.
    bool Init();
    void Shutdown();
    /// Runs one frame.
    void Tick(float DeltaSeconds);
    uint64 GetFrameNumber() const { return m_FrameNumber; }

    /// Replaces the world now, so never call it from inside a frame. An unknown map is logged and changes nothing.
    bool LoadMap(const FString& URL);
    /// Replaces the world with a map that is at hand. The old world's widgets leave the viewport; the game instance's
    /// stay.
    void OpenMap(const UMap& Map, const FString& URL);
    /// Opens the map at the end of the next frame.
    void SetClientTravel(const FString& URL);
    bool IsTravelPending() const { return m_PendingTravel.has_value(); }
    /// The content path for a map's path or bare name; empty when there is no such map.
    FString FindMapPath(const FString& MapName) const;

    /// A finger goes down, moves (bDown again) or lifts, in viewport pixels. The widgets are asked first.
    void InputTouch(int32 Finger, const FVector2D& Position, bool bDown);
    /// The widgets have taken up a finger that the world had: the world lets go of it as cancelled.
    void CancelWorldTouch(int32 Finger);
    /// Runs a console line: the game instance's own commands, "open URL", "quit", a console variable, or a reflected
    /// function of the cheat manager, the controller, the game mode, the level script or the game instance. A line
    /// whose command is unknown, or whose arguments do not fit it, runs nothing; the problem then says why.
    bool Exec(const FString& Command, FString* OutProblem = nullptr);
    /// Whether a person may type console lines; the game allows it on a development server.
    bool IsConsoleAllowed() const { return m_bConsoleAllowed; }
    void SetConsoleAllowed(bool bAllowed) { m_bConsoleAllowed = bAllowed; }

    /// Shows a line for so many seconds, and logs it.
    void AddOnScreenDebugMessage(const UObject* Key, float Seconds, FLinearColor Color, const FString& Text);
    /// Those still shown, newest first.
    const std::vector<FOnScreenMessage>& GetOnScreenMessages() const { return m_Messages; }
    /// Collects reference cycles at the end of this frame.
    void ForceGarbageCollection();

    UWorld* GetWorld() const override;
    UGameInstance* GetGameInstance() const;
    UObject* GetGameSingleton() const { return GameSingleton.Get(); }
    UGameViewportClient* GetGameViewport() const;
    FVector2D GetViewportSize() const;
    /// What the player's camera shows.
    FViewInfo GetView() const;

    FString GameInstanceClassName;
    FString GameSingletonClassName;
    FString GameViewportClientClassName;
    /// For maps that name no game mode.
    FString DefaultGameModeClassName;
    FString GameDefaultMap;
    /// Searched, with their sub-folders, for maps that are opened by a bare name.
    std::vector<FString> MapFolders;
    /// The physical width that the viewport stands for; gestures are measured by it.
    float ScreenWidthInches = 5.0f;
    bool UseExportedMaps = true;

    TObjectPtr<UObject> GameSingleton;
    /// Frames per second that the game asks not to exceed; 0 for no limit.
    float OverrideMaxTickRate = 0.0f;
    bool bEnableOnScreenDebugMessages = false;
    bool bEnableOnScreenDebugMessagesDisplay = false;

    /// Before the old world goes, with the new map as it was asked for.
    TEvent<const FString&> OnPreLoadMap;
    /// After the new world has begun play.
    TEvent<UWorld*> OnPostLoadMap;
    /// Once a frame, when everything has ticked.
    TEvent<> OnDraw;

private:
    void LeaveWorld(EEndPlayReason Reason);
    bool ExecFunction(const FString& Name, const std::vector<FString>& Arguments, FString* OutProblem);

    /// Keeps a running engine alive.
    TObjectPtr<UEngine> m_Self;
    TObjectPtr<UGameInstance> m_GameInstance;
    TObjectPtr<UGameViewportClient> m_Viewport;
    TObjectPtr<UWorld> m_World;
    std::optional<FString> m_PendingTravel;
    uint64 m_TravelFrame = 0;
    uint64 m_FrameNumber = 0;
    double m_Time = 0;
    bool m_bConsoleAllowed = false;
    std::vector<FOnScreenMessage> m_Messages;
};

/// The running engine: set from Init to Shutdown.
extern UEngine* GEngine;
