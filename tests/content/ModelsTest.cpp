#include "engine/model/Model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ironhold {
namespace {

// The pieces in the other folders need their users' colours, and load with them.
TEST(Models, EveryItemAndSkinLoadsAndHasSomethingToDraw) {
    for (const std::string_view folder : {"items", "skins"}) {
        for (const std::string& name : Model::Names(folder)) {
            const auto mesh = Model::Get(name).Merged();
            EXPECT_GT(mesh->TriangleCount(), 0u) << name;
            for (const Vertex& vertex : mesh->vertices)
                ASSERT_TRUE(std::isfinite(vertex.position.x) && glm::length(vertex.normal) > 0.99f) << name;
        }
    }
}

} // namespace
} // namespace ironhold
