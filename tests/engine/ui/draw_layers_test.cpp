// Drawing a subtree by layers: inside a DrawLayerGroup the group's own
// graphics come first, then the rest by layer (tree order within one); the
// group as a whole keeps its place among its siblings, and hit tests see the
// same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/DrawLayerGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/UiTree.h"
#include "support/UiFixture.h"

namespace engine::testing {
namespace {

class DrawLayers : public UiFixture {
protected:
    // An object with an image on `layer`, all at the same place.
    static GameObject& Drawn(GameObject& parent, const std::string& name, int layer = 0) {
        GameObject& o = Child(parent, name, {0, 0}, {200, 200});
        Image& image = o.AddComponent<Image>();
        image.SetDrawLayer(layer);
        return o;
    }
    static std::vector<std::string> DrawOrder() {
        std::vector<std::string> names;
        ForEachGraphic([&](Graphic& g, const UiVisit&) { names.push_back(g.gameObject().Name()); });
        return names;
    }
};

// Cells with a tile (on the tile layer) and a letter, and a bar layer before them.
struct Table {
    GameObject* group = nullptr;
};
Table BuildTable(GameObject& root, bool layered) {
    GameObject& table = root.AddChild("Table");
    table.transform().SetSizeDelta({400, 400});
    table.AddComponent<Image>();
    if (layered) table.AddComponent<DrawLayerGroup>();
    GameObject& bars = table.AddChild("Bars");
    for (int i = 0; i < 2; ++i) {
        GameObject& cell = table.AddChild("Cell" + std::to_string(i));
        cell.transform().SetSizeDelta({200, 200});
        cell.AddComponent<Image>().SetDrawLayer(-2);
        GameObject& letter = cell.AddChild("Letter" + std::to_string(i));
        letter.transform().SetSizeDelta({200, 200});
        letter.AddComponent<Image>();
    }
    GameObject& bar = bars.AddChild("Bar");
    bar.transform().SetSizeDelta({200, 200});
    bar.AddComponent<Image>().SetDrawLayer(-1);
    return {&table};
}

TEST_F(DrawLayers, AGroupDrawsItsOwnThenByLayerAndKeepsItsPlace) {
    struct Case {
        const char* name;
        bool layered;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {"in tree order without a group", false, {"Before", "Table", "Bar", "Cell0", "Letter0", "Cell1", "Letter1", "After"}},
        {"by layer in a group", true, {"Before", "Table", "Cell0", "Cell1", "Bar", "Letter0", "Letter1", "After"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset(1080, 1920);
        Drawn(Root(), "Before", 5);  // layers mean nothing outside a group
        BuildTable(Root(), c.layered);
        Drawn(Root(), "After", -5);
        EXPECT_EQ(DrawOrder(), c.order);
    }
}

TEST_F(DrawLayers, HitTestsFollowTheLayers) {
    Table table = BuildTable(Root(), true);
    // The letters take no touches: the topmost target under the point is the last tile.
    for (Image* image : table.group->GetComponentsInChildren<Image>())
        if (image->gameObject().Name().rfind("Letter", 0) == 0) image->SetRaycastTarget(false);
    const std::vector<Graphic*> hits = ui::Raycast({540, 960});
    ASSERT_FALSE(hits.empty());
    std::vector<std::string> names;
    for (Graphic* g : hits) names.push_back(g->gameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Bar", "Cell1", "Cell0", "Table"}));
}

TEST_F(DrawLayers, ADisabledGroupDrawsInTreeOrder) {
    Table table = BuildTable(Root(), true);
    table.group->GetComponent<DrawLayerGroup>()->SetEnabled(false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Table", "Bar", "Cell0", "Letter0", "Cell1", "Letter1"}));
}

}  // namespace
}  // namespace engine::testing
