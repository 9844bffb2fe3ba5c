/*
 * Builds a persona card as a small node tree and fills it from a PersonalityGF. Create makes the
 * nodes, keeps references to them on the card and stores three lists holding one colour per star
 * count; Init then writes a persona's name, picture, lock and stars into those nodes. Pick links
 * the two by turning a star count into a list entry. Create comes first, since Init skips a part
 * whose reference is empty.
 */
#include "companion/GFCharacteristic.h"

#include "companion/CharacteristicStar.h"
#include "companion/CreationRules.h"
#include "core/ScreenLayout.h"
#include "data/PersonalityGF.h"
#include "engine/kernel/Node.h"
#include "engine/media/Texture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

namespace {

// The look of each star count, one to four.
constexpr engine::Color FRAMES[] = {{0.70f, 0.70f, 0.70f, 1}, {0.294f, 0.478f, 0.420f, 1}, {0.969f, 0.737f, 0.180f, 1},
                                    {0.851f, 0.314f, 0.263f, 1}};

// Leaves out untouched for an empty list, which is why callers pass in the colour the graphic has
// now. A count past the end is clamped: with four colours, seven stars take the fourth.
template <typename List>
void Pick(const List& list, int star, engine::Color& out) {
  const int index = CreationRules::StarIndex(star, list.size());
  if (index >= 0) out = list[static_cast<size_t>(index)];
}

}  // namespace

GFCharacteristic* GFCharacteristic::Create(engine::Node* parent, std::string name) {
  using namespace engine::ui;
  Image* frame = CreateImage(parent, std::move(name), FRAMES[0]);
  frame->SetCornerRadius(ScreenLayout::CORNER_RADIUS / 2);
  frame->GetRectTransform()->SetSizeDelta({WIDTH, HEIGHT});
  engine::Node* node = frame->GetNode();
  auto* card = node->AddComponent<GFCharacteristic>();
  auto* button = node->AddComponent<Button>();
  // The frame is both the button's graphic and the image tinted per star count. The parts laid
  // over it turn raycasts off so that they don't catch the tap themselves.
  button->SetTargetGraphic(frame);
  card->btn = button;
  card->m_PhotoImg = frame;

  RectTransform* box = CreateNode(node, "Photo");
  // The box is 276 x 300, centred 40 up, so it spans -110 to 190 of a card running from -210 to
  // 210. The plate below, 90 high at -155, spans -200 to -110 and meets it without overlap.
  box->SetSizeDelta({WIDTH - 24, HEIGHT - 120});
  box->SetAnchoredPosition({0, 40});
  Image* well = CreateImage(box->GetNode(), "Well", ScreenLayout::SOFT);
  well->GetRectTransform()->Stretch();
  well->raycastTarget = false;
  auto* picture = CreateNode(box->GetNode(), "Img")->GetNode()->AddComponent<RawImage>();
  picture->raycastTarget = false;
  // The picture covers the whole box while keeping its aspect, so the fitter needs the ratio Init
  // takes from the texture.
  picture->GetNode()->AddComponent<AspectRatioFitter>()->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
  card->m_Img = picture;

  Image* plate = CreateImage(node, "NamePlate", ScreenLayout::PANEL);
  plate->GetRectTransform()->SetSizeDelta({WIDTH - 24, 90});
  plate->GetRectTransform()->SetAnchoredPosition({0, -155});
  plate->raycastTarget = false;
  card->m_NameImg = plate;
  Text* label = ScreenLayout::AddLabel(plate->GetNode(), "CharName", "", {0, 15}, {WIDTH - 40, 50}, 34);
  card->m_CharName = label;
  CharacteristicStar* stars = CharacteristicStar::Create(plate->GetNode(), {30, 30});
  stars->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -25});
  card->m_Star = stars;

  Image* lock = ScreenLayout::AddIcon(node, "Lock", ScreenLayout::Icon::Lock, {WIDTH / 2 - 45, HEIGHT / 2 - 45},
                                      {60, 60}, ScreenLayout::INK);
  lock->raycastTarget = false;
  lock->GetNode()->SetActive(false);
  card->m_Lock = lock->GetNode();

  card->m_PhotoFrame.assign(std::begin(FRAMES), std::end(FRAMES));
  // Read with the same star count as the name colours below, so the two lists must stay matched:
  // the first three entries pair an INK name with a PANEL plate, the fourth a GOLD name with an
  // INK one.
  card->m_NameFrame = {ScreenLayout::PANEL, ScreenLayout::PANEL, ScreenLayout::PANEL, ScreenLayout::INK};
  card->m_NameMaterial = {ScreenLayout::INK, ScreenLayout::INK, ScreenLayout::INK, ScreenLayout::GOLD};
  return card;
}

void GFCharacteristic::Init(const PersonalityGF& data) {
  if (engine::ui::Text* name = m_CharName.Get()) {
    name->SetText(data.name);
    engine::Color color = name->GetColor();
    Pick(m_NameMaterial, data.star, color);
    name->SetColor(color);
  }
  if (engine::Node* lock = m_Lock.Get()) lock->SetActive(data.isLock);
  if (engine::ui::Image* photo = m_PhotoImg.Get()) {
    engine::Color color = photo->GetColor();
    Pick(m_PhotoFrame, data.star, color);
    photo->SetColor(color);
  }
  if (engine::ui::Image* plate = m_NameImg.Get()) {
    engine::Color color = plate->GetColor();
    Pick(m_NameFrame, data.star, color);
    plate->SetColor(color);
  }
  if (CharacteristicStar* stars = m_Star.Get()) stars->SetStar(data.star);
  if (engine::ui::RawImage* picture = m_Img.Get()) {
    picture->SetTexture(data.texture);
    // A 512 x 768 texture sets 512 / 768 = 0.667. Without a texture, or with an empty side, the
    // fitter keeps its last ratio.
    if (data.texture)
      if (auto aspect = CreationRules::PictureAspect(static_cast<float>(data.texture->Width()),
                                                     static_cast<float>(data.texture->Height())))
        if (auto* fit = picture->GetNode()->GetComponent<engine::ui::AspectRatioFitter>()) fit->aspectRatio = *aspect;
  }
}

}  // namespace ZEV
