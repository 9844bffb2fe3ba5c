// The template-copy facade over the scene's node pool.
#include <gtest/gtest.h>

#include "core/PrefabHelper.h"
#include "core/screen_fixture.h"
#include "engine/kernel/NodePool.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {

// Each test starts with an inactive "Icon" template under "Panel". Its position, size, scale,
// rotation and sprite are all set to their own values, so a copy function that skips a checked
// property gives a visible difference.
class PrefabHelperTest : public core_test::ScreenFixture {
protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Start();
    panel = engine::ui::CreateNode(root, "Panel")->GetNode();
    auto* icon = engine::ui::CreateImage(panel, "Icon");
    templ = icon->GetNode();
    auto* rect = icon->GetRectTransform();
    rect->SetAnchoredPosition({120, -40});
    rect->SetSizeDelta({64, 48});
    rect->SetLocalScale({2, 2});
    rect->SetRotationZ(30);
    icon->SetSprite(engine::media::Sprite::Create(engine::media::Texture::Solid(4, 4, engine::Color::White())));
    templ->SetActive(false);
  }
  // The factory handed to SetUpPrefab(). It builds a bare image with none of the template's
  // values, so a copy that matches the template got them from the clone call.
  static engine::Node* MakeIcon(engine::Node* parent) { return engine::ui::CreateImage(parent, "Copy")->GetNode(); }

  engine::Node* panel = nullptr;
  engine::Node* templ = nullptr;
};

TEST_F(PrefabHelperTest, AMissingTemplateIsLoggedOnceAndMakesNothing) {
  // Five copies are asked for, yet the null template gives a single log line, not one per copy.
  ZEV::PrefabHelper::SetUpPrefab(nullptr, MakeIcon, 5);
  EXPECT_EQ(CountLogged("prefab is null"), 1u);
  EXPECT_EQ(Scene().Find("NodePool"), nullptr) << "no pool was made";
}

TEST_F(PrefabHelperTest, CopiesComeFromThePoolAndGoBack) {
  // The second number is how many copies are made ahead and kept idle.
  ZEV::PrefabHelper::SetUpPrefab(templ, MakeIcon, 2);
  engine::NodePool& pool = engine::NodePool::Of(Scene());
  EXPECT_EQ(pool.CountIdle(templ), 2);

  auto* image = ZEV::PrefabHelper::Clone<engine::ui::Image>(templ);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetNode()->Parent(), panel) << "under the template's parent by default";
  engine::Node* shaped = ZEV::PrefabHelper::CloneRectTransform(templ);
  auto* from = templ->GetComponent<engine::ui::RectTransform>();
  auto* to = shaped->GetComponent<engine::ui::RectTransform>();
  EXPECT_EQ(to->SizeDelta(), from->SizeDelta());
  EXPECT_EQ(to->LocalScale(), from->LocalScale());
  EXPECT_FLOAT_EQ(to->RotationZ(), 30);
  EXPECT_EQ(to->WorldPosition(), from->WorldPosition());
  engine::Node* pictured = ZEV::PrefabHelper::CloneRenderer(templ);
  EXPECT_EQ(pictured->GetComponent<engine::ui::Image>()->GetSprite(), templ->GetComponent<engine::ui::Image>()->GetSprite());
  // Three clones were taken with two ready, so one more was made on demand: 2 + 1 = 3.
  EXPECT_EQ(pool.CountMade(templ), 3);

  // Destroy() here hands a copy back to the pool, which is why all three are idle afterwards.
  for (engine::Node* n : {image->GetNode(), shaped, pictured}) ZEV::PrefabHelper::Destroy(n);
  EXPECT_EQ(pool.CountIdle(templ), 3);
}

}  // namespace
