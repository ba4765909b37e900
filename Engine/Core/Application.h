#pragma once

#include "Core/Delegate.h"
#include "Core/Service.h"

/// What happens to the application as a whole, broadcast on the game thread. A desktop window loses and regains focus
/// but never goes to the background; the frame loop raises will-terminate when it ends.
struct FApplicationEvents {
    TEvent<> ApplicationWillDeactivateDelegate;
    TEvent<> ApplicationHasReactivatedDelegate;
    TEvent<> ApplicationWillEnterBackgroundDelegate;
    TEvent<> ApplicationHasEnteredForegroundDelegate;
    TEvent<> ApplicationWillTerminateDelegate;
};

FApplicationEvents& GetApplicationEvents();

/// The state of the frame loop, for code that knows nothing of worlds.
class FApp {
public:
    /// The current frame's step in seconds; 1/30 before the first frame.
    static float GetDeltaTime();
    static void SetDeltaTime(float Seconds);

    /// Asks the frame loop to end. Of several statuses the first counts.
    static void RequestExit(int32 Status = 0);
    /// The status, once an exit has been asked for.
    static std::optional<int32> GetExitRequest();
    static void CancelExitRequest();

    /// New for every run of the program, in the form of `NewGuid`.
    static const FString& GetInstanceId();
    /// Released builds are signed with a bundle identifier of this prefix (setting `[Packaging] ReleaseBundlePrefix`).
    static FString GetReleaseBundlePrefix();
};

/// Lives while the game waits for an answer from outside the process. A run without a window, which otherwise steps as
/// fast as it can, keeps to real time meanwhile, so that the game's own time-outs do not overtake the network.
class FOutsideWait {
public:
    FOutsideWait() { ++s_Count; }
    FOutsideWait(const FOutsideWait&) : FOutsideWait() {}
    FOutsideWait& operator=(const FOutsideWait&) = default;
    ~FOutsideWait() { --s_Count; }

    static bool IsAnyOutstanding() { return s_Count > 0; }

private:
    static inline int32 s_Count = 0;
};

/// Someone other than a person who answers the blocking alerts of the device: a script that plays the game. While it
/// is installed (with a `TServiceOverride<IAlertAnswerer>`), every alert of the platform, in a window or without,
/// waits for its answer.
class IAlertAnswerer {
public:
    virtual ~IAlertAnswerer() = default;
    /// Blocks until one of the buttons is chosen, and gives its index; nothing when no answer will come.
    virtual std::optional<size_t> Answer(const FString& Title, const FString& Message,
                                         const std::vector<FString>& Buttons) = 0;
    /// Hears of a message box that asks nothing of the script (`FPlatformMisc::MessageBoxExt`), which then goes on
    /// at once with the box's default answer.
    virtual void Record(const FString& Title, const FString& Message) = 0;
};

/// What the game asks of the device. The bodies here serve a process without a window; the platform layer and tests
/// derive from it, and install theirs with a `TServiceOverride<FPlatformServices>`.
class FPlatformServices {
public:
    /// The exit status after an alert that nobody is there to answer.
    static constexpr int32 UnansweredAlertStatus = 2;

    virtual ~FPlatformServices() = default;

    /// Blocks until the one button is pressed. Here: logs the text and, unless an `IAlertAnswerer` answers, asks for an
    /// exit, so a loop around an alert must also end on `FApp::GetExitRequest`.
    virtual void ShowAlert(const FString& Title, const FString& Message, const FString& Button);
    /// Blocks until OK is pressed. Here: logs "Title: Message" and goes on, since it asks nothing.
    virtual void ShowInformation(const FString& Title, const FString& Message);
    /// Blocks until the player answers. Here: logs the text, and answers no unless an `IAlertAnswerer` answers.
    virtual bool AskYesNo(const FString& Title, const FString& Message);
    /// True with any interface that is up, loopback included.
    virtual bool HasNetworkConnection() const;
    /// Random, and made once for each user folder.
    virtual FString GetDeviceId() const;
    virtual FString GetDeviceProfileName() const { return "Desktop"; }
    /// The identifier under which the platform's store knows the application. Here: none, as nothing sells here.
    virtual FString GetBundleIdentifier() const { return {}; }
    /// Whether this is a package made for the store, rather than a developer's build. Here: never.
    virtual bool IsDistributionPackage() const { return false; }
    /// The user's locale, such as "en_US"; from the environment here.
    virtual FString GetDefaultLocale() const;
    /// The identifier for advertising, only while the user allows tracking. Here: none.
    virtual std::optional<FString> GetAdvertisingId() const { return std::nullopt; }
    /// The identifier that the platform gives the makers' applications on this device. Here: none.
    virtual std::optional<FString> GetVendorId() const { return std::nullopt; }
    /// The process's resident memory.
    virtual int64 GetUsedMemoryBytes() const;
    /// Here: only logs the address's scheme and host.
    virtual void OpenUrl(const FString& Url);
};

FPlatformServices& GetPlatformServices();
