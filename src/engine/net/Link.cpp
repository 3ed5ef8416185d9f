/*
 * Holds the app's one transport, UDP until `Use` replaces it. Null must not be passed to `Use`,
 * since `Current` dereferences it unchecked.
 */
#include "engine/net/Link.h"

#include "engine/base/App.h"
#include "engine/net/UdpTransport.h"

namespace ironhold {
namespace {

struct ChosenTransport {
    std::shared_ptr<Transport> transport = std::make_shared<UdpTransport>();
};

} // namespace

Transport& Transport::Current() {
    return *App::Static<ChosenTransport>().transport;
}

void Transport::Use(std::shared_ptr<Transport> transport) {
    App::Static<ChosenTransport>().transport = std::move(transport);
}

} // namespace ironhold
