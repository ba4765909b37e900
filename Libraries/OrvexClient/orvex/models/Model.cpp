#include "orvex/models/Model.h"

#include "orvex/Client.h"

namespace orvex {

const StringList Model::noFields;

void Model::resolve(ObjectBuilder&) {
    dataView_.emplace(getValue("data"));
    serverDataView_.emplace(getValue("server_data"));
}

void Model::addToCache() {
    addTo(*client_->getObjectCache());
}

void Model::removeFromCache() {
    // The cache may hold the last reference.
    const auto keepAlive = shared_from_this();
    client_->getObjectCache()->remove(typeName_, cacheKey());
}

void Model::addTo(ObjectCache& cache) {
    cache.put(typeName_, cacheKey(), shared_from_this());
}

void Model::copyInto(const std::shared_ptr<Model>& target) const {
    if (target.get() == this) return;
    ObjectBuilder builder(client_, false);
    prepareCopy(builder);
    target->clearRawData();
    target->update(&getRawData(), false, builder);
}

}  // namespace orvex
