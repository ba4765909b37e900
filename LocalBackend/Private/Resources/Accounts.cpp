/*
 * Reads and edits player accounts, changes passwords, and links an account to logins or to other
 * accounts. Handlers take their arguments, documents and transaction from the call, and write
 * through document handles opened on the caller's own account. Identity edits pass the text and
 * uniqueness checks before the first write, then answer with the caller's full record. Short codes
 * join two requests: one account makes a code, and another account sends it to the link route,
 * which looks up the maker among the credentials.
 */
#include <fmt/core.h>

#include "Backend/Wire.h"
#include "Frame/Credentials.h"
#include "Frame/Secrets.h"
#include "Frame/Transaction.h"
#include "Resources/Logins.h"
#include "Resources/Records.h"
#include "Rules/PlayerText.h"
#include "ServerFunction.h"

namespace {

constexpr const char* External = "external_orvex";
constexpr int32 MaxIdentityTextLength = 254;
constexpr int32 MaxPasswordLength = 256;
constexpr size_t ShortcodeBytes = 4;
constexpr double ShortcodeMinutes = 10;

// Copies only the user name and avatar out of the identity, so the email and birth date stay out
// of what other players receive. A missing account document reads as null and ends in a not-found
// error.
FJsonObject PublicAccountRecord(FCall& Call, const FString& AccountId) {
    const FJsonValue& Account = Call.DocumentOf(AccountId, "account");
    RequireFound(!Account.IsNull(), "There is no such account.");
    const FJsonValue& Identity = Account["identity"];
    return {{"id", AccountId},
            {"created_at", WireDate(FArgument(Account, "account")["created_at"].Date())},
            {"state", Account["state"]},
            {"identity", FJsonObject{{"username", Identity["username"]}, {"avatar", Identity["avatar"]}}}};
}

/// `Holders` are the accounts that hold what was given, or one that is the same.
void RequireUnused(FCall& Call, std::string_view Key, EServerError Error, const std::vector<FString>& Holders) {
    // An empty list passes, and so does one that holds only the caller, so players may send their
    // own name or address again. One other holder is enough to refuse.
    for (const FString& Holder : Holders) {
        Require(Holder == Call.GetAccountId(), fmt::format("That {} is taken.", Key), Error, HttpStatus::Conflict);
    }
}

/// A name is taken by another that looks like it, whatever hides in it or around it; an address by the same in
/// another case. Each is one lookup, however many accounts there are.
void RequireUnusedIdentity(FCall& Call) {
    FTransaction& Transaction = Call.GetTransaction();
    // An argument that was not given is not looked up, so an edit of the country alone checks
    // nothing here.
    if (const FArgument Name = Call.Args["username"]; Name.IsGiven()) {
        RequireUnused(Call, "username", EServerError::DuplicateUsername,
                      Transaction.FindAccountsByNameLikeness(NameLikeness(Name.Text())));
    }
    if (const FArgument Email = Call.Args["email"]; Email.IsGiven()) {
        RequireUnused(Call, "email", EServerError::DuplicateEmail, Transaction.FindAccountsByEmail(Email.Text()));
    }
}

/// What others see of the player passes the text rules; the rest is only the player's.
void RequireShowableIdentity(FCall& Call) {
    if (Call.Args["username"].IsGiven())
        RequireFitName(Call.Args["username"].Text(), "user name", Call.Data("ProfanityWords"), MaxPlayerNameCharacters);
    if (Call.Args["avatar"].IsGiven()) RequirePlainText(Call.Args["avatar"].Text(), "avatar");
}

/// There is no other environment here, so this one stands in for it: the code is one that another account has made.
void LinkExternalAccount(FCall& Call, const FArgument& Proof) {
    // MakeShortcode files its codes in upper case, so the typed code is raised to match: "ab12"
    // finds "AB12".
    const std::optional<FString> Other = FCredentials(Call.GetTransaction(), CredentialKind::Shortcode)
                                             .FindAccount(ToUpper(Proof["auth"]["shortcode"].Text()));
    Require(Other.has_value(), "The short code is unknown or has expired.", EServerError::AuthDoesNotExist,
            HttpStatus::NotFound);
    // A player's own code is a valid one and would be found above, so this needs its own check.
    Require(*Other != Call.GetAccountId(), "An account cannot be linked to itself.");

    // The entry is addressed by the other account's id, which Unlink uses to find it again. Only
    // the caller's account is written; the other account gets no entry in return.
    Call.Document("account")["auth"][External].FindBy("id", *Other) = FJsonObject{
        {"id", *Other},
        {"source", External},
        {"data", FJsonObject{{"environment_slug", Proof["environment_slug"].Text(0, MaxIdentityTextLength)}}}};
}

}  // namespace

// Builds on the public record and replaces its short identity with the whole one, then adds the
// logins. Only for the account's owner, as it carries the email, the birth date and the auth data.
FJsonObject OwnAccountRecord(FCall& Call, const FString& AccountId) {
    const FJsonValue& Account = Call.DocumentOf(AccountId, "account");
    // A copy, so rewriting the date below changes the answer and not the stored account.
    FJsonObject Identity = Account["identity"].AsObject();
    // The stored date is rewritten in the wire's form. One that is absent or does not parse stays
    // as it is.
    if (const auto Birthday = FDateTime::ParseIso8601(Identity["date_of_birth"].AsString())) {
        Identity.Set("date_of_birth", WireDate(*Birthday));
    }

    FJsonObject Record = PublicAccountRecord(Call, AccountId);
    Record.Set("identity", Identity);
    Record.Set("auth", Account["auth"]);
    // The same links also stand inside "auth"; here they are repeated as a plain list.
    Record.Set("external_accounts", FJsonObject{{External, Account["auth"][External].AsArray()}});
    return Record;
}

RESOURCE(GetAccount, "GET /accounts/{id}") {
    const FString& Id = Call.Args["id"].Text();
    // Players may name themselves by "me" or by their real id, and get the full record either way.
    // Another id gets the public one.
    const bool bIsOwn = Id == "me" || Id == Call.GetAccountId();
    return SelectFields(bIsOwn ? OwnAccountRecord(Call, Call.GetAccountId()) : PublicAccountRecord(Call, Id),
                        Call.Args["fields"], "id");
}

RESOURCE(UpdateIdentity, "PUT /accounts/me/identity") {
    // Both checks come before the first write, so a refused name or address leaves the identity
    // untouched.
    RequireShowableIdentity(Call);
    RequireUnusedIdentity(Call);

    // A handle into the account document, so the assignments below edit the account itself.
    const FDocument Identity = Call.Document("account")["identity"];
    for (const char* Key : {"username", "avatar", "email", "country", "language"}) {
        // A field that was not given keeps its value. The lower bound of 1 means that a given
        // field cannot be blanked with empty text.
        if (Call.Args[Key].IsGiven()) Identity[Key] = Call.Args[Key].Text(1, MaxIdentityTextLength);
    }
    // Once players have sent a name, it no longer counts as the default one, even if the text is
    // the same.
    if (Call.Args["username"].IsGiven()) Identity["default_username"] = false;
    if (Call.Args["date_of_birth"].IsGiven()) Identity["date_of_birth"] = Call.Args["date_of_birth"].Date();
    return OwnAccountRecord(Call, Call.GetAccountId());
}

// Hashed before its turn, since a slow hash there would hold up every other player.
static FJsonValue ChangePassword(FCall& Call) {
    // HashThePassword has already swapped the plain password for its hash, so this only stores it.
    // The document holds the hash alone.
    Call.Document("password") = Call.Args["password_hash"].Text();
    return FJsonObject();
}

// The length limits of 1 to 256 are checked here, on the plain text, since the handler sees only
// the hash.
static void HashThePassword(FJsonValue& Arguments) {
    // Must come before the removal, which takes away the text that is hashed. After it, the plain
    // password is no longer among the arguments.
    const FString Hash = HashPassword(FArgument(Arguments, "")["password"].Text(1, MaxPasswordLength));
    Arguments.EditObject().Remove("password");
    Arguments.EditObject().Set("password_hash", Hash);
}

// Registered by hand rather than with RESOURCE, to pass HashThePassword as the step that prepares
// the arguments.
static const FRoute Route_ChangePassword("PUT /accounts/me/password", EAccess::Player, &ChangePassword,
                                         &HashThePassword);

// Takes two kinds of link. Proof of an external account is a short code and is answered with an
// empty object; a login of another provider is answered with a new auth token.
RESOURCE(Link, "PUT /accounts/me/link") {
    if (Call.Args[External].IsGiven()) {
        LinkExternalAccount(Call, Call.Args[External]);
        return FJsonObject();
    }

    const FLogin Login = ReadLogin(Call.Args);
    const std::optional<FString> Owner = FCredentials(Call.GetTransaction(), Login.Provider).FindAccount(Login.Secret);
    // A login that nobody holds and one that the caller already holds both pass; only another
    // account's is a conflict.
    Require(!Owner || *Owner == Call.GetAccountId(), "That login belongs to another account.",
            EServerError::LinkAccountAlreadyExists, HttpStatus::Conflict);
    // Adding only an unowned login makes a repeated request harmless: the second one adds nothing
    // and still gets its token.
    if (!Owner) AddLogin(Call, Call.GetAccountId(), Login);
    return FJsonObject{{"auth_token", IssueAuthToken(Call, Call.GetAccountId(), Login.Provider)}};
}

RESOURCE(Unlink, "DELETE /accounts/me/link/external_orvex/{id}") {
    FDocument Links = Call.Document("account")["auth"][External];
    // The entry goes first and the rest is counted after: of two links one remains in the list,
    // while removing the last also drops the key.
    Links.FindBy("id", Call.Args["id"].Text()).Remove();
    // The client takes the mere key for a link.
    if (Links.Num() == 0) Links.Remove();
    return FJsonObject();
}

RESOURCE(MakeShortcode, "POST /accounts/me/shortcode") {
    const FString Code = ToUpper(RandomHex(ShortcodeBytes));
    // One moment serves both the credential and the answer, so the client is told the expiry that
    // is kept. A code made at 12:00 expires at 12:10.
    const FDateTime ExpiresAt = Call.Now + FTimespan::FromMinutes(ShortcodeMinutes);
    FCredentials(Call.GetTransaction(), CredentialKind::Shortcode).Add(Code, Call.GetAccountId(), ExpiresAt);
    return FJsonObject{{"shortcode", Code}, {"expires_at", WireDate(ExpiresAt)}};
}
