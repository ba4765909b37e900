#pragma once

#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "Core/CoreTypes.h"
#include "Core/Json.h"

/// Stands between the game and the back end on a port of its own: passes every byte on both ways as it comes, closes
/// as either side closes, and keeps what the game sent to each server function last. So a test of the game sees the
/// arguments of its calls as they went over the wire, while the back end serves them as it would without it.
class FCallRecorder {
public:
    explicit FCallRecorder(int32 BackendPort);
    ~FCallRecorder();

    /// "http://127.0.0.1:PORT", for the game to call.
    FString GetUrl() const;
    /// The body of the last call of that server function that the game sent whole, as a tree; null when none was.
    FJsonValue GetLastArguments(std::string_view Function) const;

private:
    struct FLink;

    void Accept();
    /// Carries one direction of the link, and closes the link once both have ended.
    void Pass(FLink& Link, bool bFromGame);
    /// Passes what one side sends on to the other, until it stops.
    void Carry(FLink& Link, bool bFromGame);
    /// Keeps the arguments of each request that the bytes so far have completed.
    void Record(FString& Sent);

    int32 m_BackendPort;
    int m_Listener = -1;
    int32 m_Port = 0;
    std::thread m_Accepting;
    mutable std::mutex m_Mutex;
    std::list<FLink> m_Links;
    std::map<FString, FJsonValue, std::less<>> m_LastArguments;
};
