#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace ironhold {

class Connection;
class NetworkIdentity;

/// Decides which remote clients are shown an object. The server asks when the object is spawned and whenever
/// `NetworkServer::RebuildObservers` is called for it, and at no other time, so that work for one group of objects
/// costs the same however many others there are.
class InterestManager : public Component {
public:
    /// Appends the connections that are to see `identity`. Its owner always does, and one that is not ready never.
    virtual void CollectObservers(NetworkIdentity& identity, std::vector<Connection*>& observers) = 0;
};

} // namespace ironhold
