/*
 * Runs the game from start to shutdown: it creates the configured objects, steps them once a
 * frame, replaces worlds, and routes touches and console lines. Tick advances the tickables, the
 * world, the timers and the viewport in a fixed order, then draws, and only then carries out a
 * requested travel. LoadMap resolves a name and OpenMap swaps the world, passing through
 * LeaveWorld as Shutdown does. The touch, console and query methods all work on the viewport, game
 * instance and world held here, and most of them need a successful Init first.
 */
#include "World/Engine.h"

#include "Core/Application.h"
#include "Core/ConsoleVariables.h"
#include "Core/Strings.h"
#include "Core/Ticker.h"
#include "Core/TimerManager.h"
#include "Object/Assets.h"
#include "Object/ObjectHeap.h"
#include "UI/GameViewportClient.h"
#include "World/CheatManager.h"
#include "World/GameInstance.h"
#include "World/GameMode.h"
#include "World/LevelScriptActor.h"
#include "World/Map.h"
#include "World/PlayerCameraManager.h"
#include "World/PlayerController.h"
#include "World/World.h"

#include <iomanip>
#include <sstream>

UEngine* GEngine = nullptr;

namespace {

/// An object of the class that a setting names; of T itself when the setting is empty.
template <class T>
T* CreateConfigured(UEngine& Engine, const FString& ClassName) {
    if (ClassName.empty()) return NewObject<T>(&Engine);
    T* Object = NewObject<T>(&Engine, LoadClass<T>(ClassName));
    if (!Object) LogError("The configuration names {}, which is no {}", ClassName, T::StaticClass()->GetFullName());
    return Object;
}

// The filter for ticking: a tickable that is no UObject passes, while a default object or a
// destroyed one is left out.
bool IsNoDefaultObject(const FTickableObject& Tickable) {
    const auto* Object = dynamic_cast<const UObject*>(&Tickable);
    return !Object || (!Object->IsDefaultObject() && !Object->IsDestroyed());
}

/// Words are parted by white space, except between double quotes.
std::vector<FString> SplitWords(const FString& Line) {
    std::istringstream Stream(Line);
    std::vector<FString> Words;
    // For example, open "My Map" gives the two words open and My Map.
    for (FString Word; Stream >> std::quoted(Word);) Words.push_back(Word);
    return Words;
}

}  // namespace

REFLECT(UEngine) {
    CONFIG("Engine");
    FIELDS(GameInstanceClassName, GameSingletonClassName, GameViewportClientClassName, DefaultGameModeClassName,
           GameDefaultMap, MapFolders, ScreenWidthInches, UseExportedMaps);
    FIELDS(GameSingleton, m_GameInstance, m_Viewport, m_World);
}

bool UEngine::Init() {
    // Both references are set before anything can fail, so Shutdown still cleans up after a false
    // return. That is why it checks the viewport and the game instance for null.
    GEngine = this;
    m_Self = this;
    FApp::SetDeltaTime(FixedFrameTime);
    GameSingleton = CreateConfigured<UObject>(*this, GameSingletonClassName);
    m_Viewport = CreateConfigured<UGameViewportClient>(*this, GameViewportClientClassName);
    if (!GameSingleton || !m_Viewport) return false;
    // The viewport is current and its callback bound before the game instance initialises, so that
    // Init can already rely on them.
    m_Viewport->MakeCurrent();
    m_Viewport->OnWorldTouchCancelled = {this, &UEngine::CancelWorldTouch};

    m_GameInstance = CreateConfigured<UGameInstance>(*this, GameInstanceClassName);
    if (!m_GameInstance) return false;
    m_GameInstance->Init();
    return true;
}

void UEngine::Shutdown() {
    if (GEngine != this) return;
    if (m_Viewport) m_Viewport->RemoveAllViewportWidgets();
    // The world goes while the game instance and the viewport still exist, so that its objects can
    // reach them as play ends.
    LeaveWorld(EEndPlayReason::Quit);
    FObjectHeap::CollectGarbage();
    if (m_GameInstance) m_GameInstance->Shutdown();

    m_PendingTravel.reset();
    m_GameInstance.Reset();
    m_Viewport.Reset();
    GameSingleton.Reset();
    ReleaseAllAssets();
    FObjectHeap::CollectGarbage();
    GEngine = nullptr;
    // The engine's hold on itself goes last: this may destroy the engine, so no member may be used
    // afterwards.
    m_Self.Reset();
}

void UEngine::Tick(float DeltaSeconds) {
    // After a stall of 0.5 seconds the game advances by only 0.1: it falls behind the clock rather
    // than take one huge step. A negative time counts as 0.
    const float DeltaTime = Clamp(DeltaSeconds, 0.0f, MaxFrameTime);
    FApp::SetDeltaTime(DeltaTime);
    ++m_FrameNumber;
    m_Time += DeltaTime;
    std::erase_if(m_Messages, [&](const FOnScreenMessage& Message) { return Message.ExpiresAt <= m_Time; });

    FTickableObject::TickAll(DeltaTime, IsNoDefaultObject);
    GetCoreTicker().Tick(DeltaTime);
    if (m_World) m_World->Tick(DeltaTime);
    m_GameInstance->GetTimerManager().Tick(DeltaTime);
    m_Viewport->Tick(DeltaTime);
    OnDraw.Broadcast();
    // A travel asked for during frame 7 fails this test in frame 7 and loads at the end of frame
    // 8. The request is cleared before loading, so one made during the load is kept for a later
    // frame.
    if (m_PendingTravel && m_FrameNumber > m_TravelFrame) LoadMap(*std::exchange(m_PendingTravel, std::nullopt));
    FObjectHeap::EndFrame();
}

void UEngine::ForceGarbageCollection() {
    FObjectHeap::RequestCyclePass();
}

// ---- Maps

FString UEngine::FindMapPath(const FString& MapName) const {
    // A name with a leading slash is taken as a full content path, and the folders are not
    // searched.
    if (MapName.starts_with('/')) return LoadAsset<UMap>(MapName) ? MapName : FString();
    for (const FString& Folder : MapFolders) {
        for (const FString& Path : ListContentPaths(Folder)) {
            // The slash makes the whole file name match: Town does not find /Maps/OldTown. The
            // first match that loads as a map wins, in the order of MapFolders.
            if (EndsWithIgnoreCase(Path, "/" + MapName) && LoadAsset<UMap>(Path)) return Path;
        }
    }
    return {};
}

bool UEngine::LoadMap(const FString& URL) {
    const FString MapName = FURL(URL).Map;
    const FString Path = FindMapPath(MapName);
    if (Path.empty()) {
        LogError("There is no map named \"{}\"", MapName);
        return false;
    }
    // FindMapPath returns only paths whose map has loaded, which is why the result is dereferenced
    // unchecked.
    OpenMap(*LoadAsset<UMap>(Path), URL);
    return true;
}

void UEngine::OpenMap(const UMap& Map, const FString& URL) {
    const FURL Destination(URL);
    // The old world is still in place for the listeners here; it is torn down a few steps below.
    OnPreLoadMap.Broadcast(Destination.Map);
    // After the event, so that a viewport that holds its widgets back over the load drops the old world's too.
    if (m_World) m_Viewport->RemoveWidgetsOfWorld(*m_World);
    LeaveWorld(EEndPlayReason::LevelTransition);
    ReleaseChangedAssets();

    m_World = NewObject<UWorld>(this);
    m_World->URL = Destination;
    m_World->Load(Map, DefaultGameModeClassName.empty() ? nullptr : LoadClass<AGameMode>(DefaultGameModeClassName));
    OnPostLoadMap.Broadcast(m_World);
}

void UEngine::LeaveWorld(EEndPlayReason Reason) {
    if (!m_World) return;
    // The game mode is told only of a change of map, not of quitting, and before the teardown,
    // while its world is still whole.
    if (AGameMode* GameMode = m_World->GetAuthGameMode(); GameMode && Reason == EEndPlayReason::LevelTransition) {
        GameMode->StartToLeaveMap();
    }
    m_World->TearDown(Reason);
    m_World.Reset();
}

void UEngine::SetClientTravel(const FString& URL) {
    // A second request replaces the destination but keeps the first one's frame, so repeated calls
    // cannot put the travel off.
    if (!m_PendingTravel) m_TravelFrame = m_FrameNumber;
    m_PendingTravel = URL;
}

// ---- Input

void UEngine::InputTouch(int32 Finger, const FVector2D& Position, bool bDown) {
    // A touch that the viewport takes never reaches the player controller.
    if (m_Viewport->InputTouch(Finger, Position, bDown)) return;
    if (APlayerController* Player = m_GameInstance->GetFirstLocalPlayerController()) {
        Player->InputTouch(Finger, Position, bDown);
    }
}

void UEngine::CancelWorldTouch(int32 Finger) {
    if (APlayerController* Player = m_GameInstance->GetFirstLocalPlayerController()) Player->CancelTouch(Finger);
}

bool UEngine::Exec(const FString& Command, FString* OutProblem) {
    // The game instance comes first, so it can take over any line, even "open" or "quit".
    if (m_GameInstance->Exec(m_World, Command)) return true;
    const std::vector<FString> Words = SplitWords(Command);
    if (Words.empty()) {
        if (OutProblem) *OutProblem = "There is no command.";
        return false;
    }
    if (EqualsIgnoreCase(Words[0], "open")) {
        return Words.size() > 1 && m_GameInstance->HandleOpenCommand(Words[1], m_World);
    }
    if (EqualsIgnoreCase(Words[0], "quit")) {
        FApp::RequestExit();
        return true;
    }
    // Variables come before functions: a reflected function is tried only when no console variable
    // took the line.
    return FConsoleVariable::Exec(Command) || ExecFunction(Words[0], {Words.begin() + 1, Words.end()}, OutProblem);
}

bool UEngine::ExecFunction(const FString& Name, const std::vector<FString>& Arguments, FString* OutProblem) {
    std::vector<UObject*> Receivers;
    if (APlayerController* Player = m_GameInstance->GetFirstLocalPlayerController()) {
        // The order is the precedence: the first receiver that has the function gets the call, and
        // later ones are not asked even if it fails. Entries may be null and are skipped below.
        Receivers = {Player->CheatManager.Get(), Player, m_World->GetAuthGameMode(), m_World->GetLevelScriptActor()};
    }
    Receivers.push_back(m_GameInstance.Get());

    const std::vector<FJsonValue> Values(Arguments.begin(), Arguments.end());
    for (UObject* Receiver : Receivers) {
        if (!Receiver) continue;
        // Within one receiver a script function hides a native one of the same name.
        if (Receiver->GetClass()->FindScriptFunction(Name)) return Receiver->CallFunction(Name, Values).has_value();
        if (const FFunction* Native = Receiver->GetClass()->FindNativeFunction(Name)) {
            // A typing mistake is the person's, not the content's: it is told, and runs nothing.
            FFillContext Context(EFillSource::Script, Receiver);
            Native->Invoke(Receiver, Values, Context);
            if (Context.Problems.empty()) return true;
            if (OutProblem) *OutProblem = fmt::format("{} refused {}", Name, Context.Problems.front());
            return false;
        }
    }
    if (OutProblem) *OutProblem = fmt::format("Nobody knows the command \"{}\".", Name);
    return false;
}

void UEngine::AddOnScreenDebugMessage(const UObject* Key, float Seconds, FLinearColor Color, const FString& Text) {
    LogInfo("On screen: {}", Text);
    // Only a keyed message replaces its predecessor; those without a key pile up until they
    // expire. Inserting at the front keeps the newest first.
    if (Key) std::erase_if(m_Messages, [&](const FOnScreenMessage& Message) { return Message.Key.Get() == Key; });
    m_Messages.insert(m_Messages.begin(), {Text, Color, m_Time + Seconds, const_cast<UObject*>(Key)});
}

// ---- Queries

UWorld* UEngine::GetWorld() const {
    return m_World;
}

UGameInstance* UEngine::GetGameInstance() const {
    return m_GameInstance;
}

UGameViewportClient* UEngine::GetGameViewport() const {
    return m_Viewport;
}

FVector2D UEngine::GetViewportSize() const {
    return m_Viewport->GetViewportSize();
}

FViewInfo UEngine::GetView() const {
    const APlayerController* Player = m_World ? m_World->GetFirstPlayerController() : nullptr;
    // Without a world, player or camera manager the caller gets a default view, so this can be
    // called between maps.
    return Player && Player->PlayerCameraManager ? Player->PlayerCameraManager->GetView() : FViewInfo();
}
