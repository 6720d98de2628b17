#include "engine/graphics/null_device.h"
#include "panel.h"
#include "stage.h"

namespace Plinth::Testing {
namespace {

using testing::ElementsAre;
using testing::Field;

class BatcherTest : public Stage {
protected:
    BatcherTest() {
        Graphics::SetDeviceSource([this] { return device; });
    }

    Panel& PanelOf(std::initializer_list<Material*> materials) {
        Panel& panel = *SceneObject::Create("Panel").AddComponent<Panel>();
        float x = 0;
        for (Material* material : materials)
            panel.pieces.push_back({{x += 10, 0, 5, 5}, {255, 255, 255, 255}, material});
        return panel;
    }

    static std::vector<int> Asked(const Panel& panel) {
        std::vector<int> asked;
        for (const Panel::Piece& piece : panel.pieces)
            asked.push_back(piece.asked);
        return asked;
    }

    std::vector<std::size_t> IndexCounts() {
        Graphics::DrawWindow();
        std::vector<std::size_t> counts;
        for (const NullDevice::Drawn& each : device->drawn)
            counts.push_back(each.indexCount);
        return counts;
    }

    const Ref<NullDevice> device = New<NullDevice>();
    const Ref<Material> other = New<Material>();
};

TEST_F(BatcherTest, NeighboursThatShareALookAreOneCall) {
    Panel& panel = PanelOf({nullptr, nullptr, other.Get(), nullptr});
    Graphics::DrawWindow();
    using Batch = Batcher::Batch;
    EXPECT_THAT(panel.batcher.Batches(),
                ElementsAre(AllOf(Field(&Batch::firstIndex, 0), Field(&Batch::indexCount, 12)),
                            AllOf(Field(&Batch::material, other), Field(&Batch::indexCount, 6)),
                            AllOf(Field(&Batch::firstIndex, 18), Field(&Batch::indexCount, 6))));
    EXPECT_EQ(device->counts.draws, 3);
}

TEST_F(BatcherTest, OnlyWhatChangedIsAskedForAndSentAgain) {
    Panel& panel = PanelOf({nullptr, nullptr, nullptr, other.Get()});
    Graphics::DrawWindow();
    EXPECT_THAT(Asked(panel), ElementsAre(1, 1, 1, 1));
    Graphics::DrawWindow();
    EXPECT_THAT(Asked(panel), ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(device->counts.geometryUploads, 1);

    // Same size, same look: written over in place.
    panel.Change(2).color = {0, 0, 255, 255};
    panel.Change(2).area.width = 7;
    Graphics::DrawWindow();
    EXPECT_THAT(Asked(panel), ElementsAre(1, 1, 2, 1));
    EXPECT_EQ(device->counts.geometryUploads, 2);
    EXPECT_EQ(device->updatedVertices, (ElementRun{8, 4}));
    EXPECT_EQ(device->updatedIndices, ElementRun{});
    EXPECT_EQ(panel.batcher.Mesh().Vertices()[9].position.x, 37);
    EXPECT_EQ(panel.batcher.Mesh().Vertices()[9].color, (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(panel.batcher.Batches().size(), 2U);

    // Another look, or another list of pieces, is built afresh.
    panel.Change(2).material = other.Get();
    Graphics::DrawWindow();
    EXPECT_THAT(Asked(panel), ElementsAre(2, 2, 4, 2));
    ASSERT_EQ(panel.batcher.Batches().size(), 2U);
    EXPECT_EQ(panel.batcher.Batches()[1].firstIndex, 12U);
    panel.pieces.erase(panel.pieces.begin());
    Graphics::DrawWindow();
    EXPECT_THAT(Asked(panel), ElementsAre(3, 5, 3));
    ASSERT_EQ(panel.batcher.Batches().size(), 2U);
    EXPECT_EQ(panel.batcher.Batches()[1].firstIndex, 6U);
}

// As a toolkit numbers the calls of its panels, so that something can go between two of them.
TEST_F(BatcherTest, EachCallOfABatchCanTakeTheNextQueue) {
    Panel& numbered = PanelOf({nullptr, other.Get(), other.Get()});
    numbered.queueStep = 1;
    Panel& between = PanelOf({nullptr, nullptr, nullptr});
    between.slot = {RenderQueues::TRANSPARENT + 1, -1};
    EXPECT_EQ(IndexCounts(), (std::vector<std::size_t>{6, 18, 12}));
    numbered.queueStep = 0;
    EXPECT_EQ(IndexCounts(), (std::vector<std::size_t>{6, 12, 18}));
}

TEST(Mesh, AnOverwriteOutsideTheMeshRaisesAndChangesNothing) {
    Mesh mesh;
    mesh.Edit().AddRect({0, 0, 1, 1}, {}, {});
    const Vertex vertex{{5, 5, 5}};
    const std::uint32_t index = 3;
    const struct {
        std::size_t firstVertex;
        std::size_t vertexCount;
        std::size_t firstIndex;
        std::size_t indexCount;
    } parts[] = {{4, 1, 0, 0}, {SIZE_MAX, 1, 0, 0}, {0, 0, 6, 1}, {0, 0, SIZE_MAX, 1}, {1, 0, 0, 1}};
    for (const auto& [firstVertex, vertexCount, firstIndex, indexCount] : parts) {
        EXPECT_THROW(
            mesh.Overwrite(firstVertex, std::span(&vertex, vertexCount), firstIndex, std::span(&index, indexCount)),
            std::out_of_range);
    }
    EXPECT_EQ(mesh.Vertices()[0].position.x, 0);
    mesh.Overwrite(0, std::span(&vertex, 1), 5, std::span(&index, 1));
    EXPECT_EQ(mesh.Vertices()[0].position.x, 5);
    EXPECT_EQ(mesh.Triangles()[5], 3U);
}

} // namespace
} // namespace Plinth::Testing
