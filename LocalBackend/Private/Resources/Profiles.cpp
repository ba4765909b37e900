#include "Resources/Records.h"
#include "Rules/Store.h"
#include "ServerFunction.h"

FJsonObject FullProfileRecord(FCall& Call, const FString& AccountId) {
    if (!AccountId.empty() && AccountId == Call.GetAccountId()) ForgetPastRestocks(Call);
    const FJsonValue& Profile = Call.DocumentOf(AccountId, "profile");
    RequireFound(!Profile.IsNull(), "There is no such profile.");
    return {{"account_id", AccountId},
            {"data", Profile["data"].AsObject()},
            {"server_data", Profile["server_data"].AsObject()}};
}

RESOURCE(GetProfile, "GET /profiles/{id}") {
    return SelectFields(FullProfileRecord(Call, Call.Args["id"].Text()), Call.Args["fields"], "account_id");
}

RESOURCE(UpdateProfile, "PUT /profiles/{id}") {
    Require(Call.Args["id"].Text() == Call.GetAccountId(), "That is another player's profile.",
            EServerError::InvalidDataOperation, HttpStatus::Forbidden);
    Require(!Call.Args["server_data"].IsGiven(), "Only the server writes \"server_data\".",
            EServerError::InvalidDataOperation, HttpStatus::Forbidden);

    Call.Document("profile")["data"] = Call.Args["data"].Object();
    return SelectFields(FullProfileRecord(Call, Call.GetAccountId()), Call.Args["fields"], "account_id");
}
