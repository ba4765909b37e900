/*
 * Serves the calling player's "notifications" document, a list whose entries are matched by their
 * "id". Reads return the list whole or a single entry, and deletion filters the stored list in
 * place.
 */
#include <unordered_set>

#include "Core/KeyedHash.h"
#include "ServerFunction.h"

namespace {

constexpr int32 MaxPushTokenLength = 4096;

}  // namespace

RESOURCE(ListNotifications, "GET /notifications") {
    return Call.Document("notifications").Get().AsArray();
}

RESOURCE(GetNotification, "GET /notifications/{id}") {
    const FDocument Notification = Call.Document("notifications").FindBy("id", Call.Args["id"].Text());
    RequireFound(Notification.Exists(), "There is no such notification.");
    return Notification;
}

RESOURCE(DeleteNotifications, "PUT /notifications/delete") {
    // Gathering the ids first lets one pass over the list test each entry by lookup; an id named
    // twice counts once, and one that matches nothing is passed over.
    std::unordered_set<FString, FKeyedHash, std::equal_to<>> Ids;
    for (const FArgument& Id : Call.Args["notifications"].List()) Ids.insert(Id.Text());
    Call.Document("notifications").RemoveIf([&](const FJsonValue& Notification) {
        return Ids.contains(Notification["id"].AsString());
    });
    return FJsonObject();
}

// No push service can be reached from here, so the token is checked and not kept.
RESOURCE(RegisterPushToken, "POST /notifications/register") {
    Call.Args["type"].Enum({"apns", "gcm"});
    Call.Args["value"].Text(1, MaxPushTokenLength);
    return FJsonObject();
}
