#include "orvex/models/Profile.h"

#include "orvex/models/Account.h"
#include "orvex/models/Notification.h"

namespace orvex {
namespace {

ValuePtr readCalculation(const Value* value) {
    return cloneValue(valueAs<Double>(value));
}

ProfileNotification::SenderType senderTypeFromText(std::string_view text) {
    using Type = ProfileNotification::SenderType;
    return enumFromText(text, Type::Invalid, {{"session", Type::Session}, {"server-api-key", Type::ServerApiKey}});
}

}  // namespace

ProfileNotification ProfileNotification::fromNotification(const std::shared_ptr<Notification>& notification) {
    const FieldReader payload(notification->payload);
    return {
        .profile = notification->getObjectBuilder().getProfileById(payload.text("account_id")),
        .header = notification->header,
        .senderType = senderTypeFromText(payload.text("frm.type")),
        .senderId = payload.text("frm.id"),
        .data = notification->getValue("data"),
    };
}

void Profile::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    const FieldReader in = fields();
    in.read("account_id", accountId_);
    in.read("created_at", createdAt);
    in.read("updated_at", updatedAt);
    in.read("last_login", lastLogin);
    aggregates = Aggregate::readTable(in.value("aggregates"));
    calculations = convertEntries(in.value("calculations"), readCalculation);
    if (const List* elements = in.list("files")) resolveFiles(*elements, builder);
    const Map* nested = in.map("account");
    account = nested ? builder.getAccount(nested) : builder.getAccountById(accountId_);
}

void Profile::resolveFiles(const List& elements, ObjectBuilder& builder) {
    const auto self = sharedAs<Profile>();
    files.clear();
    for (const auto& element : elements) {
        if (const Map* file = valueAs<Map>(element.get())) {
            files.push_back(
                makeRecord<ProfileFileAttachment>(file, builder, getClient(), file->getString("uuid"), self));
        }
    }
}

void Profile::prepareCopy(ObjectBuilder& builder) const {
    if (account) account->copy()->addTo(builder.getOwnCache());
}

}  // namespace orvex
