/*
 * Holds the frame step and the exit request for the whole process, and answers for the device when
 * there is no window. Asking for an exit merely records a status, which the frame loop has to look
 * up. Alerts go to the installed IAlertAnswerer, and one that gets no answer turns into such a
 * request. GetPlatformServices hands out these bodies unless an override is installed.
 */
#include "Core/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "Core/Config.h"
#include "Core/Guid.h"
#include "Core/Immortal.h"
#include "Core/Log.h"
#include "Core/StoredValues.h"

namespace {

float DeltaTime = 1.0f / 30;
std::optional<int32> ExitRequest;

}  // namespace

FApplicationEvents& GetApplicationEvents() {
    static TImmortal<FApplicationEvents> Events;
    return *Events;
}

float FApp::GetDeltaTime() {
    return DeltaTime;
}

void FApp::SetDeltaTime(float Seconds) {
    DeltaTime = Seconds;
}

void FApp::RequestExit(int32 Status) {
    // Keeps a status that is already there: after RequestExit(2), RequestExit(0) still leaves 2.
    // CancelExitRequest makes room for a new one.
    ExitRequest = ExitRequest.value_or(Status);
}

std::optional<int32> FApp::GetExitRequest() {
    return ExitRequest;
}

void FApp::CancelExitRequest() {
    ExitRequest.reset();
}

const FString& FApp::GetInstanceId() {
    static TImmortal<FString> Id;
    // The initializer of a static runs once, so the first call makes the id and later calls return
    // the same one.
    [[maybe_unused]] static const bool bMade = (*Id = NewGuid(), true);
    return *Id;
}

FString FApp::GetReleaseBundlePrefix() {
    return GetConfigString("Engine", "Packaging", "ReleaseBundlePrefix").value_or(FString());
}

void FPlatformServices::ShowAlert(const FString& Title, const FString& Message, const FString& Button) {
    LogWarning("{}: {}", Title, Message);
    IAlertAnswerer* Answerer = TServiceOverride<IAlertAnswerer>::Current();
    // Any index counts as an answer, 0 included; an empty result asks for the exit.
    if (!Answerer || !Answerer->Answer(Title, Message, {Button})) FApp::RequestExit(UnansweredAlertStatus);
}

void FPlatformServices::ShowInformation(const FString& Title, const FString& Message) {
    LogInfo("{}: {}", Title, Message);
}

bool FPlatformServices::AskYesNo(const FString& Title, const FString& Message) {
    LogWarning("{}: {}", Title, Message);
    IAlertAnswerer* Answerer = TServiceOverride<IAlertAnswerer>::Current();
    // "Yes" is index 0. An empty optional never equals 0, so a missing answer reads as no.
    return Answerer && Answerer->Answer(Title, Message, {"Yes", "No"}) == 0u;
}

bool FPlatformServices::HasNetworkConnection() const {
    ifaddrs* First = nullptr;
    if (::getifaddrs(&First) != 0) return false;
    // Frees the whole list on both ways out of the loop.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> Interfaces(First, ::freeifaddrs);
    for (const ifaddrs* Interface = First; Interface; Interface = Interface->ifa_next) {
        if (Interface->ifa_flags & IFF_UP) return true;
    }
    return false;
}

FString FPlatformServices::GetDeviceId() const {
    if (std::optional<FString> Stored = GetStoredValue("Engine", "device", "id")) return *Stored;
    const FString Id = NewGuid();
    // Stored before it is returned, so that later calls find this id instead of making another.
    SetStoredValue("Engine", "device", "id", Id);
    return Id;
}

FString FPlatformServices::GetDefaultLocale() const {
    // "en_US.UTF-8" names the locale and then its encoding, which is no part of it.
    for (const char* Name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* Value = std::getenv(Name);
        if (!Value || !*Value) continue;
        // Cuts at the encoding or the modifier, whichever comes first: "de_DE@euro" gives "de_DE".
        const FString Locale(Value, std::strcspn(Value, ".@"));
        // Stops the search rather than trying the next name: LC_ALL=C outranks LANG=de_DE, so the
        // result is the default at the end.
        if (Locale == "C" || Locale == "POSIX") break;
        return Locale;
    }
    return "en_US";
}

int64 FPlatformServices::GetUsedMemoryBytes() const {
    int64 TotalPages = 0;
    int64 ResidentPages = 0;
    // The second number is the resident size in pages. If the file cannot be read, both stay 0 and
    // so does the result.
    std::ifstream("/proc/self/statm") >> TotalPages >> ResidentPages;
    return ResidentPages * ::sysconf(_SC_PAGESIZE);
}

void FPlatformServices::OpenUrl(const FString& Url) {
    // Addresses may carry keys and ids in their paths and queries, so the log names only where they lead.
    const size_t SchemeEnd = Url.find("://");
    // The search starts after "://", so that its slashes do not end the host. Without a scheme the
    // length is 0 and nothing of the address is logged.
    const size_t HostEnd = SchemeEnd == FString::npos ? 0 : Url.find_first_of("/?#", SchemeEnd + 3);
    LogInfo("There is no browser to open an address at {}", Url.substr(0, HostEnd));
}

FPlatformServices& GetPlatformServices() {
    static FPlatformServices WithoutWindow;
    return TServiceOverride<FPlatformServices>::CurrentOr(WithoutWindow);
}
