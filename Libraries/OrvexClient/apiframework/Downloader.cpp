#include "apiframework/Downloader.h"

#include <cinttypes>

#include "apiframework/FormatBuffer.h"

namespace apiframework {

void Downloader::downloadRange(std::string_view url, std::uint64_t offset, std::uint64_t count,
                               function<void(BaseRequest*)> completion) {
    auto forward = [completion = std::move(completion)](const std::shared_ptr<BaseRequest>& ended) {
        if (completion) completion(ended.get());
    };
    auto request = makeShared<BaseRequest>(*logger_, url, "GET", nullptr, std::move(forward));
    request->setHeader("Range", FormatBuffer().format("bytes=%" PRIu64 "-%" PRIu64, offset, offset + count - 1));
    dispatcher_->send(std::move(request));
}

}  // namespace apiframework
