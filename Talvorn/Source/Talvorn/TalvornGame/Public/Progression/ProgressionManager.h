#pragma once

#include <optional>

#include "Progression/ServerReplies.h"

class UOnlineGameDataManagerPrivateImp;
class UPlayerProfile;
class UTalvornGameInstance;
struct FGlobalGameData;

/// Changes whenever the profile may have changed, and differs between profiles.
uint64 GetProfileRevision(const UPlayerProfile& Profile);

/// What a manager read from its profile, read again only after the profile may have changed: by a reply, a local edit,
/// or a new profile after a restart.
template <class T>
class TProfileReading {
public:
    template <class FRead>
    const T& Get(const UPlayerProfile* Profile, FRead&& Read) {
        const uint64 Revision = Profile ? GetProfileRevision(*Profile) : 0;
        if (!m_Value || Revision != m_Revision) {
            m_Value = Read();
            m_Revision = Revision;
        }
        return *m_Value;
    }

private:
    std::optional<T> m_Value;
    uint64 m_Revision = 0;
};

/// The base of the managers of the game's features, with their one way to call the server.
///
/// The back end decides: a manager keeps what it last said, and changes nothing before it has answered. A caller's
/// completion runs once, later; only an answer that needs no call comes before the operation returns.
class UProgressionManager : public UObject {
    DECLARE_CLASS(UProgressionManager, UObject)
public:
    /// Null for a manager that no profile owns.
    UPlayerProfile* GetPlayerProfile() const;

protected:
    using FReplyHandler = std::function<void(const FOrvexResponse&)>;

    /// The path at which most replies carry the updated profile.
    static constexpr std::string_view ProfileMember = "playerProfile";
    /// The path for a reply that is the profile.
    static constexpr std::string_view WholeReply = "";

    // A reply that finds the manager gone is dropped.
    void CallGet(const FString& Function, FReplyHandler OnReply);
    void CallGet(const FString& Function, const std::vector<std::pair<FString, FString>>& Arguments,
                 FReplyHandler OnReply);
    void CallPut(
        const FString& Function, FJsonValue Body, FReplyHandler OnReply = [](const FOrvexResponse&) {});

    /// The whole reply as a struct that carries the call's result. After a failure it holds nothing else.
    template <class TReply>
    static TReply ReadReply(const FOrvexResponse& Response) {
        TReply Reply;
        if (Response.IsSuccess()) FillFromJson(Reply, Response.GetJsonValue().AsObject());
        Reply.Result = Response.Result;
        return Reply;
    }

    /// Updates the profile from the reply, and runs the profile's update hook.
    void ApplyProfile(const FOrvexResponse& Response, std::string_view Path = ProfileMember) const;

    UTalvornGameInstance* GetGameInstance() const;
    bool IsOnlineReady() const;
    /// A restart replaces the game data: keep no reference to it.
    const UOnlineGameDataManagerPrivateImp& GetGameData() const;
    const FGlobalGameData& GetGlobalGameData() const;
    /// The part of the profile that only the back end writes.
    orvex::ValueView GetServerData() const;
};
