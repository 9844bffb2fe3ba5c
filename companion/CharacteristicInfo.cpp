/*
 * Lays out a persona's details and refills them for whichever persona is passed in. Create places
 * empty parts and keeps weak handles to them; InitData writes through those handles and skips a
 * part that is gone. Tag chips build up in m_ListTag from call to call, so InitData walks the
 * whole list each time, filling the chips it needs and hiding the rest.
 */
#include "companion/CharacteristicInfo.h"

#include "companion/CharacteristicStar.h"
#include "companion/CharacteristicTag.h"
#include "core/ScreenLayout.h"
#include "data/PersonalityGF.h"
#include "engine/kernel/Node.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

CharacteristicInfo* CharacteristicInfo::Create(engine::Node* parent, engine::Vec2 pos, float width) {
  engine::ui::RectTransform* rect = engine::ui::CreateNode(parent, "Info");
  rect->SetSizeDelta({width, 300});
  rect->SetAnchoredPosition(pos);
  engine::Node* node = rect->GetNode();
  auto* info = node->AddComponent<CharacteristicInfo>();

  // At the default width of 900 the label is centred at -225 and 450 wide, covering the left half
  // from -450 to 0.
  engine::ui::Text* name = ScreenLayout::AddLabel(node, "CharName", "", {-width / 4, 115}, {width / 2, 60}, 40);
  name->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  info->m_CharName = name;
  CharacteristicStar* stars = CharacteristicStar::Create(node);
  // The default star row is 208 wide, so centred 110 from the right edge it ends 6 units inside
  // it.
  stars->gameObject()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({width / 2 - 110, 115});
  info->m_Star = stars;

  engine::ui::RectTransform* tags = engine::ui::CreateNode(node, "TagContent");
  tags->SetSizeDelta({width, 60});
  tags->SetAnchoredPosition({0, 45});
  auto* row = tags->GetNode()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = 12;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  row->childAlignment = engine::ui::TextAnchor::MiddleLeft;
  info->m_TagContent = tags->GetNode();

  engine::ui::Text* description = ScreenLayout::AddLabel(node, "Description", "", {0, -70}, {width, 160}, 32);
  description->SetAlignment(engine::ui::TextAnchor::UpperLeft);
  description->SetColor(ScreenLayout::MUTED);
  info->m_Description = description;
  // Takes the same place and size as the description; InitData shows exactly one of the two by
  // isLock.
  engine::ui::Text* unlock = ScreenLayout::AddLabel(node, "PlayToUnlock", "Keep playing to unlock her", {0, -70},
                                                    {width, 160}, 32);
  unlock->SetAlignment(engine::ui::TextAnchor::UpperLeft);
  unlock->SetColor(ScreenLayout::ACCENT);
  unlock->GetNode()->SetActive(false);
  info->m_PlayToUnlock = unlock;
  return info;
}

void CharacteristicInfo::InitData(PersonalityGF& data) {
  if (engine::ui::Text* name = m_CharName.Get()) name->SetText(data.name);
  if (engine::ui::Text* description = m_Description.Get()) {
    description->GetNode()->SetActive(!data.isLock);
    description->SetText(data.description);
  }
  if (engine::ui::Text* unlock = m_PlayToUnlock.Get()) unlock->GetNode()->SetActive(data.isLock);

  // An empty tag text still shows one (empty) chip.
  std::vector<std::string> tags = data.listTag();
  if (tags.empty()) tags.emplace_back();
  // Adds just the missing chips. Three tags make Tag0 to Tag2, a later five add Tag3 and Tag4, and
  // a later two leave Tag2 to Tag4 hidden.
  if (engine::Node* parent = m_TagContent.Get())
    while (m_ListTag.size() < tags.size())
      m_ListTag.push_back(CharacteristicTag::Create(parent, "Tag" + std::to_string(m_ListTag.size())));
  for (size_t i = 0; i < m_ListTag.size(); ++i) {
    CharacteristicTag* chip = m_ListTag[i];
    const bool shown = i < tags.size();
    // Comes before SetContent, which resizes only an active chip. A chip that was already showing
    // gets no new OnEnable and depends on that resize.
    chip->gameObject()->SetActive(shown);
    if (shown) chip->SetContent(tags[i]);
  }
  if (CharacteristicStar* stars = m_Star.Get()) stars->SetStar(data.star);
}

}  // namespace ZEV
