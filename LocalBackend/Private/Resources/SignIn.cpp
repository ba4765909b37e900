#include "Frame/Credentials.h"
#include "Frame/Transaction.h"
#include "Resources/Logins.h"
#include "Resources/Records.h"
#include "Rules/Tutorials.h"
#include "ServerFunction.h"

namespace {

FString CreateAccount(FCall& Call, const FLogin& Login) {
    const FString Id = NewId();
    FDocument Account = Call.GetTransaction().Open(Id, "account");
    Account["created_at"] = Call.Now;
    Account["state"] = "normal";
    Account["identity"] = FJsonObject{{"username", "player-" + Id}, {"default_username", true}};
    AddLogin(Call, Id, Login);

    Call.GetTransaction().Open(Id, "profile") = Call.Data("NewProfile");
    if (Call.GetTransaction().Settings.bNewPlayersSkipTutorials) {
        const FJsonValue NoArguments;
        const FHeaders NoHeaders;
        FCall NewPlayer(Call.GetTransaction(), Id, NoArguments, NoHeaders);
        SkipTutorialsOfNewPlayer(NewPlayer);
    }
    return Id;
}

/// A profile made by an earlier version gains the keys that new profiles have been given since.
void CompleteProfile(FCall& Call, const FString& AccountId) {
    const FDocument Progress = Call.GetTransaction().Open(AccountId, "profile")["server_data"];
    for (const auto& [Key, Value] : Call.Data("NewProfile")["server_data"].AsObject()) {
        if (!Progress[Key].Exists()) Progress[Key] = Value;
    }
}

FJsonValue MakeSection(FCall& Call, const FString& AccountId, const FString& Name) {
    if (Name == "configuration") return ConfigurationRecord(Call);
    if (Name == "account") return OwnAccountRecord(Call, AccountId);
    if (Name == "profile") return FullProfileRecord(Call, AccountId);
    if (Name == "notifications") return Call.DocumentOf(AccountId, "notifications").AsArray();
    // The game keeps its achievements in the profile.
    if (Name == "achievements") return FJsonArray();
    Refuse("The options name an unknown section.", EServerError::InvalidData);
}

}  // namespace

PUBLIC_RESOURCE(SignIn, "POST /auth") {
    const FLogin Login = ReadLogin(Call.Args);
    std::optional<FString> AccountId = FCredentials(Call.GetTransaction(), Login.Provider).FindAccount(Login.Secret);
    if (!AccountId) {
        Require(!Call.Args["fail_on_missing"].BoolOr(false), "No account has that login.",
                EServerError::AuthDoesNotExist, HttpStatus::NotFound);
        AccountId = CreateAccount(Call, Login);
    }
    RefuseIfBanned(Call.GetTransaction(), *AccountId);
    return IssueAuthToken(Call, *AccountId, Login.Provider);
}

PUBLIC_RESOURCE(BeginSession, "POST /access") {
    FTransaction& Transaction = Call.GetTransaction();
    const FString AccountId = Authenticate(Transaction, CredentialKind::AuthToken, Call.Args["auth_token"].Text());
    CompleteProfile(Call, AccountId);

    FJsonObject Reply = {{"token", FCredentials(Transaction, CredentialKind::AccessToken).Issue(AccountId)}};
    if (!Call.Args["options"].IsGiven()) return Reply;
    // A section named again is made once: a list of one name repeated costs no more than the name. The token is no
    // section, and is refused as any unknown name is.
    for (const FArgument& Section : Call.Args["options"].List()) {
        const FString& Name = Section.Text();
        if (Name == "token" || !Reply.Has(Name)) Reply.Set(Name, MakeSection(Call, AccountId, Name));
    }
    return Reply;
}

// The authentication token stays valid: a restarted game resumes with it.
RESOURCE(EndSession, "DELETE /access") {
    FCredentials(Call.GetTransaction(), CredentialKind::AccessToken).Revoke(Call.GetHeader(AccessTokenHeader));
    return FJsonObject();
}
