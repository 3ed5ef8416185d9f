#include "characters/items/Item.h"

#include "engine/net/NetworkServer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "raid/match/NetworkMatchManager.h"

namespace ironhold {

void Item::SetHightlight(bool active) {
    if (highlight)
        highlight->highlighted = active;
}

void Item::Despawn() {
    NetworkIdentity* identity = GetObject().Get<NetworkIdentity>();
    if (!identity || !identity->IsSpawned())
        return GetObject().Destroy();
    if (!identity->IsServer())
        return;
    if (auto* manager = NetworkManager::CurrentAs<NetworkMatchManager>())
        manager->RemoveItemFromMatch(*identity);
    NetworkServer::Destroy(GetObject());
}

void Item::SetOutline() {
    // Only a screen shows the line; a server would keep a material of its own for every part of every gun.
    if (!Graphics::Device())
        return;
    for (MeshRenderer* renderer : GetObject().GetAllInChildren<MeshRenderer>(Inactive::Include))
        renderer->GetMaterial().SetInt("_OutlineExtrudeMethod", 1);
}

} // namespace ironhold
