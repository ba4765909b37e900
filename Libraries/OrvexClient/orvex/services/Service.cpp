/*
 * Gives the services their shared means of building paths and text bodies, and passes their
 * command handlers on, through the client, to its notifications service.
 */
#include "orvex/services/Service.h"

#include "orvex/Client.h"
#include "orvex/UrlBuilder.h"
#include "orvex/services/NotificationsService.h"

namespace orvex {
namespace {

string escapeSegment(std::string_view segment) {
    // Some URL parsers resolve a dot segment even when it reads "%2E", so the '%' is escaped as well.
    if (segment == ".") return "%252E";
    // One decoding of "%252E%252E" yields "%2E%2E", which is not yet "..".
    if (segment == "..") return "%252E%252E";
    return UrlBuilder::percentEncode(segment);
}

}  // namespace

string Service::fillPath(std::string_view pattern, std::initializer_list<std::string_view> segments) {
    constexpr std::string_view kSlot = "{}";
    string path(pattern);
    // Each segment takes the first slot still left, so their order counts. A segment too many
    // finds no slot, and replace throws std::out_of_range.
    for (const std::string_view segment : segments)
        path.replace(path.find(kSlot), kSlot.size(), escapeSegment(segment));
    return path;
}

MapPtr Service::textBody(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    auto body = std::make_unique<Map>();
    for (const auto& [key, text] : entries) body->set(key, text);
    return body;
}

void Service::onCommand(std::string_view command, function<void(const std::shared_ptr<Notification>&)> handler) {
    client_->getNotificationsService()->addCommandHandler(command, std::move(handler));
}

}  // namespace orvex
