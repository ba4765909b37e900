#include "Resources/Logins.h"

#include "Backend/Refusal.h"
#include "Frame/Credentials.h"
#include "Frame/Secrets.h"
#include "Frame/Transaction.h"

namespace {

constexpr int32 MaxSecretLength = 4096;
constexpr size_t ShownHashLength = 16;

}  // namespace

// The outside providers cannot be asked from here, so a token or a player id simply stands for its user.
FLogin ReadLogin(const FArgument& Body) {
    if (Body["UUID"].IsGiven()) {
        // Shown whole: a player who signs in another way learns the account's device id from it.
        const FString& DeviceId = Body["UUID"].Text(1, MaxSecretLength);
        return {"UUID", DeviceId, DeviceId};
    }
    if (Body["facebook"].IsGiven()) {
        const FString& Token = Body["facebook"].Text(1, MaxSecretLength);
        return {"facebook", Token, HashSecret(Token).substr(0, ShownHashLength)};
    }
    Require(Body["agc"].IsGiven(), "The body names no known way to sign in.", EServerError::InvalidData);
    Body["agc"]["signature"].Text(1, MaxSecretLength);
    const FString& PlayerId = Body["agc"]["player_id"].Text(1, MaxSecretLength);
    return {"agc", PlayerId, HashSecret(PlayerId).substr(0, ShownHashLength)};
}

void AddLogin(FCall& Call, const FString& AccountId, const FLogin& Login) {
    FTransaction& Transaction = Call.GetTransaction();
    FCredentials(Transaction, Login.Provider).Add(Login.Secret, AccountId);
    Transaction.Open(AccountId, "account")["auth"][ToLower(Login.Provider)].Add(FJsonObject{{"id", Login.ShownId}});
}

FJsonObject IssueAuthToken(FCall& Call, const FString& AccountId, std::string_view Provider) {
    return {{"token", FCredentials(Call.GetTransaction(), CredentialKind::AuthToken).Issue(AccountId)},
            {"type", Provider}};
}
