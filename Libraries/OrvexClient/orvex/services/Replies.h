#pragma once

#include "orvex/models/Model.h"
#include "orvex/services/Service.h"

// Adapters from a caller's typed completion to a request's. A failed request, and a reply of the wrong kind, give an
// empty result.

namespace orvex {

/// The completion gets `decode(reply, builder)`, with a null reply for a failed request.
template <class Completion, class Decode>
RequestCompletion decodeReply(Completion completion, Decode decode) {
    return [completion = std::move(completion), decode](Request* request) {
        completion(decode(ObjectBuilder::responseValue(request), ObjectBuilder::forRequest(request)), request);
    };
}

template <class T>
RequestCompletion resolveObject(RecordCompletion<T> completion) {
    return decodeReply(std::move(completion), [](const Value* reply, ObjectBuilder& builder) {
        return builder.resolveValue<typename T::Builder>(reply);
    });
}

template <class T>
RequestCompletion resolveConstObjects(function<void(const vector<std::shared_ptr<T>>&, Request*)> completion) {
    return decodeReply(std::move(completion),
                       [](const Value* reply, ObjectBuilder& builder) { return resolveEach<T>(builder, reply); });
}

/// For a plain value that is constructed from the reply's map.
template <class T>
RequestCompletion resolveStandAloneResponse(function<void(const T&, Request*)> completion) {
    return decodeReply(std::move(completion),
                       [](const Value* reply, ObjectBuilder&) { return T(Map::fromValue(reply)); });
}

template <class T>
RequestCompletion resolvePagedResponse(PageCompletion<T> completion, const string& itemsKey) {
    return decodeReply(std::move(completion), [itemsKey](const Value* reply, ObjectBuilder& builder) {
        const Map& page = Map::fromValue(reply);
        return PagedSharedPtrResult<T>{
            .items = resolveEach<T>(builder, page.get(itemsKey)),
            .currentPage = page.getInteger("current_page"),
            .totalPages = page.getInteger("total_pages"),
            .total = page.getInteger("total_" + itemsKey),
        };
    });
}

}  // namespace orvex
