#pragma once

#include "orvex/Types.h"

namespace orvex {

class Notification;

/// The completion of a call that yields one record, which is empty when the call failed or its reply was no record.
template <class T>
using RecordCompletion = function<void(const std::shared_ptr<T>&, Request*)>;

/// One page of records, in reply order. An element that was no record is an empty pointer.
template <class T>
struct PagedSharedPtrResult {
    vector<std::shared_ptr<T>> items;
    std::int32_t currentPage = 0;
    std::int32_t totalPages = 0;
    std::int32_t total = 0;
};

template <class T>
using PageCompletion = function<void(const PagedSharedPtrResult<T>&, Request*)>;

/// The facade over one area of the back end. The client owns one of each.
/// A call's completion runs exactly once, and tells success from failure by the request it is given.
class Service : public HookAllocated {
public:
    explicit Service(Client* client) : client_(client) {}
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

protected:
    /// Puts the segments in place of the pattern's "{}"s, escaped so that none can lead the request elsewhere.
    static string fillPath(std::string_view pattern, std::initializer_list<std::string_view> segments);
    /// A request body of texts.
    static MapPtr textBody(std::initializer_list<std::pair<std::string_view, std::string_view>> entries);

    /// Has the notifications with this command routed to the handler.
    void onCommand(std::string_view command, function<void(const std::shared_ptr<Notification>&)> handler);

    Client* const client_;
};

}  // namespace orvex
