/*
 * Builds one gallery picture card and keeps its texture in step with the URL it was last given.
 * Setup with a URL records it and starts LoadPhoto, whose answer goes through ShowTexture and then
 * ReloadUI. m_photoData is the picture the card should show and m_loading the answer it still
 * waits for; an answer has to match both before it is drawn. The parts are held by weak reference,
 * so the methods check them before use.
 */
#include "companion/GirlFriendPhotoCard.h"

#include <optional>

#include "backend/NetworkGroup.h"
#include "core/Pool.h"
#include "core/ScreenLayout.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Node.h"
#include "engine/media/Texture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/RawImageOffset.h"

namespace ZEV {

GirlFriendPhotoCard* GirlFriendPhotoCard::Create(engine::Node* parent, std::string name, engine::Vec2 size) {
  engine::ui::Image* frame = engine::ui::CreateImage(parent, std::move(name), ScreenLayout::SOFT);
  frame->GetRectTransform()->SetSizeDelta(size);
  engine::Node* node = frame->GetNode();
  // Cuts off what the picture's EnvelopeParent fit lets stick out. With aspect 0.5 on a 300 by 300
  // card the picture becomes 300 by 600, and half of its height is hidden.
  node->AddComponent<engine::ui::RectMask2D>();
  auto* button = node->AddComponent<engine::ui::Button>();
  button->SetTargetGraphic(frame);

  engine::ui::RectTransform* photoRect = engine::ui::CreateStretchedNode(node, "Photo");
  auto* photo = photoRect->GetNode()->AddComponent<engine::ui::RawImage>();
  // The children ignore taps so that these reach the frame, which carries the button.
  photo->raycastTarget = false;
  // A RawImage without a texture would draw as a plain block of its colour, so it stays
  // transparent until ShowTexture turns it white.
  photo->SetColor(engine::Color::Clear());
  auto* fitter = photoRect->GetNode()->AddComponent<engine::ui::AspectRatioFitter>();
  fitter->aspectMode = engine::ui::AspectRatioFitter::AspectMode::EnvelopeParent;

  engine::ui::Image* select = engine::ui::CreateImage(node, "Select", {ScreenLayout::ACCENT.r, ScreenLayout::ACCENT.g,
                                                                      ScreenLayout::ACCENT.b, 0.35f});
  select->raycastTarget = false;
  select->GetRectTransform()->Stretch();
  select->GetNode()->SetActive(false);

  engine::ui::Text* label = engine::ui::CreateText(node, "Name", "", ScreenLayout::SMALL_FONT, ScreenLayout::PANEL);
  label->raycastTarget = false;
  label->GetNode()->SetActive(false);

  auto* offset = node->AddComponent<RawImageOffset>();
  offset->frame = frame->GetRectTransform();
  offset->photo = photoRect;

  auto* card = node->AddComponent<GirlFriendPhotoCard>();
  card->m_imgRawPhoto = photo;
  card->m_aspectFitter = fitter;
  card->m_object_select = select->GetNode();
  card->m_txtName = label;
  card->m_Btns = button;
  card->m_offset = offset;
  return card;
}

void GirlFriendPhotoCard::Start() {
  if (engine::ui::Text* name = m_txtName.Get()) name->GetNode()->SetActive(false);
}

// m_photoData is kept while m_loading is cleared: a late answer is then ignored, and a Setup with
// the same URL after re-enabling asks again instead of being taken for a duplicate.
void GirlFriendPhotoCard::OnDisable() {
  DropTexture();
  m_loading.clear();
}

void GirlFriendPhotoCard::Setup(std::function<void()> onClickAction) {
  if (engine::ui::Button* button = m_Btns.Get()) button->onClick.SetListener(std::move(onClickAction));
}

void GirlFriendPhotoCard::Setup(const std::string& photoData) {
  if (photoData.empty()) {
    m_photoData.clear();
    DropTexture();
    GetNode()->SetActive(false);
    return;
  }
  // Has to come before the assignment below: compared afterwards the two would be equal, and the
  // old picture would stay up under the new URL.
  if (photoData != m_photoData) DropTexture();
  m_photoData = photoData;
  if (!GetNode()->ActiveSelf()) GetNode()->SetActive(true);
  // True also when an earlier answer brought no texture, so a repeated Setup with the same URL is
  // a retry.
  if (!Texture()) LoadPhoto(m_imgRawPhoto.Get(), photoData);
  if (engine::ui::Text* name = m_txtName.Get()) {
    const PlayerSecret* player = Pool::Get<PlayerSecret>();
    if (player && player->curGF && name->GetText() != player->curGF->firstName) name->SetText(player->curGF->firstName);
  }
}

void GirlFriendPhotoCard::LoadPhoto(engine::ui::RawImage* view, const std::string& url) {
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (!view || url.empty() || !network || m_loading == url) return;
  m_loading = url;
  engine::Weak<GirlFriendPhotoCard> self(this);
  network->GetImageTextureAsync(url).Then(
      [self, url](const std::optional<std::shared_ptr<engine::media::Texture>>& texture) {
        GirlFriendPhotoCard* card = self.Get();
        // When B is set up while A loads, m_loading is B and A's answer leaves it alone. With A,
        // B, A, the first A answer is shown and clears m_loading, so the second one stops here.
        if (!card || card->m_loading != url) return;
        card->m_loading.clear();
        // Parked or set up for another picture while this one loaded: not this card's any more.
        if (card->m_photoData != url || !card->GetNode()->ActiveInHierarchy()) return;
        card->ShowTexture(texture ? *texture : nullptr);
        card->ReloadUI();
      });
}

void GirlFriendPhotoCard::ShowTexture(std::shared_ptr<engine::media::Texture> texture) {
  engine::ui::RawImage* photo = m_imgRawPhoto.Get();
  if (!photo) return;
  const engine::Vec2 scale = GetNode()->GetComponent<engine::ui::RectTransform>()->LocalScale();
  // The height is the divisor of the aspect below: 512 by 768 gives about 0.67.
  const bool usable = texture && texture->Width() > 0 && texture->Height() > 0 && scale.x != 0 && scale.y != 0;
  if (!usable) {
    DropTexture();
    return;
  }
  if (engine::ui::AspectRatioFitter* fitter = m_aspectFitter.Get()) {
    fitter->aspectRatio = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    // The ratio is written straight into a field, so the rectangle is marked dirty to have the
    // layout run again with it.
    if (auto* rect = photo->GetNode()->GetComponent<engine::ui::RectTransform>()) rect->MarkLayoutDirty();
  }
  photo->SetTexture(std::move(texture));
  photo->SetColor(engine::Color::White());
}

void GirlFriendPhotoCard::DropTexture() {
  engine::ui::RawImage* photo = m_imgRawPhoto.Get();
  // The colour follows the texture, white with one and clear without, so with no texture there is
  // nothing to undo.
  if (!photo || !photo->GetTexture()) return;
  photo->SetTexture(nullptr);
  photo->SetColor(engine::Color::Clear());
}

std::shared_ptr<engine::media::Texture> GirlFriendPhotoCard::Texture() const {
  engine::ui::RawImage* photo = m_imgRawPhoto.Get();
  return photo ? photo->GetTexture() : nullptr;
}

// Either mark may be missing: Create sets no m_object_select_BG. A node already in the wanted
// state is left untouched.
void GirlFriendPhotoCard::SetSelect(bool isSelect) {
  for (const auto* mark : {&m_object_select, &m_object_select_BG})
    if (engine::Node* node = mark->Get(); node && node->ActiveSelf() != isSelect) node->SetActive(isSelect);
}

void GirlFriendPhotoCard::ReloadUI() {
  if (RawImageOffset* offset = m_offset.Get()) offset->Init();
}

}  // namespace ZEV
