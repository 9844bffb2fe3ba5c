// The chat screen's widget tree, as a designer laid it out: the companion's picture behind
// everything, the two headers, the column of the message list over the bottom spacer, and the
// three bottom areas (normal bar, suggestion bar, story area) with the strip below them.
#include "chat/ChatIcons.h"
#include "chat/ChatListArt.h"
#include "chat/ChatUI.h"
#include "chat/ScreenChat.h"
#include "chat/StoryMode.h"
#include "chat/StoryOption.h"
#include "core/ScreenLayout.h"
#include "engine/kernel/Node.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "services/BannerAdsUI.h"

namespace ZEV {

namespace {

using engine::ui::RectTransform;

// Height of the strip that hangs below the bars; it takes no room from them, because its pivot is
// at its top edge.
constexpr float NOTCH_HEIGHT = 40;
// Row height that the input sizes derive from: both fields are 20 less (110), and the suggestion
// bar starts at 170.
constexpr float INPUT_HEIGHT = 130;
// The space kept free beside each field is computed from this, so a new size moves the fields'
// right edges too: 120 + 48 = 168 in the suggestion bar, 120 + 48 + 230 = 398 in the normal one.
constexpr float SEND_SIZE = 120;
// White at 35% opacity: black in the picture comes out as 0.35 grey, while white stays white.
constexpr engine::Color SHADE = {1, 1, 1, 0.35f};
constexpr engine::Color INPUT_IDLE = {0.86f, 0.86f, 0.86f, 1};

// The filled square takes the taps and is the button's target graphic. The icon is anchored from
// 0.2 to 0.8 of it, so it scales with the button: 78 units wide on a 130-unit button.
engine::ui::Button* IconButton(engine::Node* parent, std::string name, ChatIcons::Kind kind, engine::Color fill,
                               engine::Color ink) {
  engine::ui::Image* image = engine::ui::CreateImage(parent, std::move(name), fill);
  auto* button = image->GetNode()->AddComponent<engine::ui::Button>();
  button->SetTargetGraphic(image);
  engine::ui::Image* icon = engine::ui::CreateImage(image->GetNode(), "Icon", ink);
  icon->GetRectTransform()->SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
  icon->GetRectTransform()->SetSizeDelta({0, 0});
  icon->SetSprite(ChatIcons::Sprite(kind));
  // Otherwise the icon, lying on top, would catch the touch in place of the button's own graphic.
  icon->raycastTarget = false;
  return button;
}

// Pins a rect to a single anchor point. With both anchors equal, the size delta is the real size,
// and pos runs from the anchor to the pivot: anchor and pivot at x 1 with pos -24 leave 24 units
// to the parent's right edge.
void Place(RectTransform* rect, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 pos, engine::Vec2 size) {
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(pos);
  rect->SetSizeDelta(size);
}

// A header bar along the top with its back button and title; returns the bar.
engine::Node* Header(engine::Node* parent, std::string name, engine::Weak<engine::ui::Button>& back,
                     engine::Weak<engine::ui::Text>& title, float titleLeft) {
  engine::ui::Image* bar = engine::ui::CreateImage(parent, std::move(name), ScreenLayout::PANEL);
  RectTransform* rect = bar->GetRectTransform();
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  // The anchors already span the parent's width, so a width delta of 0 means full width; only the
  // height is a real size.
  rect->SetSizeDelta({0, ScreenChat::HEADER_HEIGHT});
  rect->SetAnchoredPosition({0, 0});
  engine::ui::Button* button = IconButton(bar->GetNode(), "BtnBack", ChatIcons::Kind::Back, ScreenLayout::PANEL,
                                          ScreenLayout::INK);
  Place(button->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {24, 0}, {130, 130});
  back = button;
  engine::ui::Text* text = engine::ui::CreateText(bar->GetNode(), "Title", "", ScreenLayout::TITLE_FONT, ScreenLayout::INK);
  text->GetRectTransform()->Stretch();
  text->GetRectTransform()->SetOffsetMin({titleLeft, 0});
  // Keeps a long title clear of the right end, where the profile header's button covers 30 to 160
  // units from the edge.
  text->GetRectTransform()->SetOffsetMax({-180, 0});
  text->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  text->SetFontStyle(engine::media::FontStyle::Bold);
  // Titles are shown literally, so tags in a name are not read as formatting.
  text->SetSupportRichText(false);
  text->raycastTarget = false;
  title = text;
  return bar->GetNode();
}

engine::ui::InputField* Input(engine::Node* parent, std::string name) {
  engine::ui::InputField* field = engine::ui::CreateInputField(parent, std::move(name), "Say something...",
                                                               ScreenLayout::BODY_FONT);
  field->lineType = engine::ui::InputField::LineType::SingleLine;
  field->characterLimit = 500;
  // The frame ("Background") takes the focus colours; the field's own picture is the white well.
  engine::ui::Image* frame = engine::ui::CreateImage(field->GetNode(), "Background", INPUT_IDLE);
  frame->GetRectTransform()->Stretch();
  // The frame is created after the field's labels and would be drawn over them; as first sibling
  // it lies behind both.
  frame->GetNode()->SetAsFirstSibling();
  frame->SetSprite(ChatIcons::Sprite(ChatIcons::Kind::Frame));
  frame->type = engine::ui::Image::Type::Sliced;
  frame->raycastTarget = false;
  // The labels are looked up by name, so these strings must match the child names CreateInputField
  // uses; a label that isn't found just keeps its own margins.
  for (const char* label : {"Placeholder", "Text"})
    if (engine::Node* node = field->GetNode()->Find(label)) {
      auto* rect = node->GetComponent<RectTransform>();
      rect->SetOffsetMin({36, 0});
      rect->SetOffsetMax({-36, 0});
    }
  return field;
}

}  // namespace

// Siblings draw in creation order, later ones on top, so moving a block here changes what covers
// what. The handles stored on the screen are what PlaceBottomAreas, ResizeChat and the list code
// work through later.
ScreenChat* ScreenChat::Create(engine::Node* parent) {
  engine::Node* node = ScreenLayout::MakeScreenNode(parent, "ScreenChat")->GetNode();
  auto* screen = node->AddComponent<ScreenChat>();
  screen->colorInputSelect = ScreenLayout::ACCENT;
  screen->colorInputNonSelect = INPUT_IDLE;

  // Behind everything: the plain backdrop, the companion's picture covering the screen, a light
  // veil so the bubbles read over any picture.
  engine::ui::Image* backdrop = engine::ui::CreateImage(node, "Backdrop", ScreenLayout::BACKGROUND);
  backdrop->GetRectTransform()->Stretch();
  backdrop->raycastTarget = false;
  RectTransform* bgRect = engine::ui::CreateNode(node, "Background");
  auto* bg = bgRect->GetNode()->AddComponent<engine::ui::RawImage>();
  // Transparent while there is no picture, so the backdrop shows through instead of a blank
  // rectangle.
  bg->SetColor(engine::Color::Clear());
  bg->raycastTarget = false;
  auto* bgFit = bgRect->GetNode()->AddComponent<engine::ui::AspectRatioFitter>();
  // Covers the whole parent at the picture's own proportions, spilling over on one axis rather
  // than leaving bars. The fitter is kept on the screen because the ratio depends on the picture.
  bgFit->aspectMode = engine::ui::AspectRatioFitter::AspectMode::EnvelopeParent;
  screen->bgImage = bg;
  screen->bgImageAspect = bgFit;
  engine::ui::Image* veil = engine::ui::CreateImage(node, "Veil", SHADE);
  veil->GetRectTransform()->Stretch();
  veil->raycastTarget = false;

  // The column: the list over the spacer that keeps room for the bar and the keyboard.
  RectTransform* column = engine::ui::CreateStretchedNode(node, "Layout");
  // Only the top edge is fixed here, below the header; PlaceBottomAreas later moves the bottom
  // edge alone, so this offset survives a banner.
  column->SetOffsetMax({0, -HEADER_HEIGHT});
  auto* stack = column->GetNode()->AddComponent<engine::ui::VerticalLayoutGroup>();
  stack->childControlWidth = true;
  stack->childControlHeight = true;
  stack->childForceExpandWidth = true;
  // Spare height must go by flexible height alone. The list is the one child given any, so it
  // takes whatever the spacer leaves: when SetInputFieldPos raises the spacer by 300, the list
  // loses 300.
  stack->childForceExpandHeight = false;
  screen->layout = column;
  ChatUI* list = ChatListArt::CreateList(column->GetNode(), "ChatUI");
  auto* listElement = list->GetNode()->AddComponent<engine::ui::LayoutElement>();
  listElement->SetFlexibleHeight(1);
  listElement->SetMinHeight(0);
  list->layoutChat = column;
  screen->chatUI = list;
  screen->chatScrollRect = list->scrollRect.Get();
  // OnChatScrolled compares these two rects to find the oldest row: with a view of 1000 and
  // content of 2500, it asks for older messages once the content's y reaches -1500.
  screen->chatView = list->scrollRect->Viewport();
  screen->chatContent = list->contentTransform.Get();
  RectTransform* spacer = engine::ui::CreateNode(column->GetNode(), "BotChat");
  auto* spacerElement = spacer->GetNode()->AddComponent<engine::ui::LayoutElement>();
  // Starts equal to the normal bar's height, so the last message isn't hidden behind the bar;
  // ResizeChat and SetInputFieldPos rewrite it afterwards.
  spacerElement->SetMinHeight(screen->normalChatHeightSize);
  screen->botChat = spacerElement;

  // A companion "thinking" mark over the bottom of the list, hidden at every rebuild.
  engine::ui::Text* thinking = engine::ui::CreateText(node, "BotThinking", "...", ScreenLayout::BODY_FONT,
                                                      ScreenLayout::MUTED);
  Place(thinking->GetRectTransform(), {0, 0}, {0, 0}, {40, screen->normalChatHeightSize + 10}, {200, 60});
  thinking->raycastTarget = false;
  thinking->GetNode()->SetActive(false);
  screen->botThinkingObj = thinking->GetNode();

  // Headers, drawn over the top of the column.
  screen->panelHeaderNormal = Header(node, "HeaderNormal", screen->btnBack, screen->titleTxt, 180);
  // This title starts further right because the photo fills 176 to 316.
  engine::Node* profileHeader = Header(node, "HeaderProfile", screen->btnBackProfile, screen->titleTxtProfile, 340);
  screen->panelHeaderProfile = profileHeader;
  RectTransform* photoMask = engine::ui::CreateNode(profileHeader, "ImgProfileMask");
  Place(photoMask, {0, 0.5f}, {0, 0.5f}, {176, 0}, {140, 140});
  // The photo envelops its 140-unit square and may spill over it; the mask cuts off the excess.
  photoMask->GetNode()->AddComponent<engine::ui::RectMask2D>();
  RectTransform* photoRect = engine::ui::CreateNode(photoMask->GetNode(), "ImgProfile");
  auto* photo = photoRect->GetNode()->AddComponent<engine::ui::RawImage>();
  photo->SetColor(engine::Color::Clear());
  photo->raycastTarget = false;
  auto* photoFit = photoRect->GetNode()->AddComponent<engine::ui::AspectRatioFitter>();
  photoFit->aspectMode = engine::ui::AspectRatioFitter::AspectMode::EnvelopeParent;
  screen->imgProfile = photo;
  screen->imgProfileAspect = photoFit;
  engine::ui::Button* profile = IconButton(profileHeader, "BtnProfile", ChatIcons::Kind::Profile, ScreenLayout::ACCENT,
                                           ScreenLayout::PANEL);
  Place(profile->GetRectTransform(), {1, 0.5f}, {1, 0.5f}, {-30, 0}, {130, 130});
  screen->btnProfile = profile;
  profileHeader->SetActive(false);

  // The banner advert's place along the bottom edge, empty until the banner's height is known; the
  // column and the bottom areas stand on it.
  RectTransform* banner = ScreenLayout::AddBottomStrip(node, "BannerArea", 0);
  engine::ui::Image* bannerBack = banner->GetNode()->AddComponent<engine::ui::Image>();
  bannerBack->SetColor(ScreenLayout::PANEL);
  bannerBack->raycastTarget = false;
  auto* bannerSize = banner->GetNode()->AddComponent<BannerAdsUI>();
  // A weak handle, so the stored callback neither keeps the screen alive nor touches it once it is
  // gone.
  engine::Weak<ScreenChat> owner(screen);
  // The reported size is ignored because PlaceBottomAreas measures the area itself. With a banner
  // of 150 and a keyboard lift of 600, the bars go to 750, while the story area and the column's
  // bottom stay at 150.
  bannerSize->onSizeChanged = [owner](float) {
    if (ScreenChat* chat = owner.Get()) chat->PlaceBottomAreas();
  };
  screen->bannerArea = banner;

  // The strip under the bars (the phone's notch area), then the three bottom areas.
  RectTransform* notch = ScreenLayout::AddBottomStrip(node, "BottomNotch", NOTCH_HEIGHT);
  // Hung by its top edge, the strip can share the suggestion bar's y and still lie beneath it: at
  // 0 it is below the bottom edge, at 600 it fills 560 to 600.
  notch->SetPivot({0.5f, 1});
  notch->GetNode()->AddComponent<engine::ui::Image>()->SetColor(ScreenLayout::PANEL);
  screen->bottomNotchIp = notch;

  RectTransform* normal = ScreenLayout::AddBottomStrip(node, "NormalChat", screen->normalChatHeightSize);
  normal->GetNode()->AddComponent<engine::ui::Image>()->SetColor(ScreenLayout::PANEL);
  screen->normalChatObj = normal->GetNode();
  screen->bottomInput = normal;
  engine::ui::InputField* inputNormal = Input(normal->GetNode(), "InputNormal");
  RectTransform* inputRect = inputNormal->GetRectTransform();
  inputRect->SetAnchors({0, 0.5f}, {1, 0.5f});
  inputRect->SetPivot({0, 0.5f});
  // The width is relative to the bar: 398 less than it. Starting at 24, the field ends 374 from
  // the right, just clear of the cost label (156 to 366) and the send button (24 to 144).
  inputRect->SetSizeDelta({-(SEND_SIZE + 48 + 230), INPUT_HEIGHT - 20});
  inputRect->SetAnchoredPosition({24, 0});
  screen->inputNormal = inputNormal;
  engine::ui::Button* send = IconButton(normal->GetNode(), "BtnSend", ChatIcons::Kind::Send, ScreenLayout::ACCENT,
                                        ScreenLayout::PANEL);
  Place(send->GetRectTransform(), {1, 0.5f}, {1, 0.5f}, {-24, 0}, {SEND_SIZE, SEND_SIZE});
  screen->btnSend = send;
  engine::ui::Text* cost = engine::ui::CreateText(normal->GetNode(), "CostNormalChat", "", 34, ScreenLayout::MUTED);
  Place(cost->GetRectTransform(), {1, 0.5f}, {1, 0.5f}, {-(SEND_SIZE + 36), 0}, {210, 80});
  cost->SetAlignment(engine::ui::TextAnchor::MiddleRight);
  cost->SetSupportRichText(false);
  cost->raycastTarget = false;
  screen->costNormalChat = cost->GetNode();
  screen->costNormalChatText = cost;

  // The suggestion bar: a stack of the two option boxes over the input; the send button sits on
  // the input's row outside the stack.
  RectTransform* suggestion = ScreenLayout::AddBottomStrip(node, "ChatSuggestion", INPUT_HEIGHT + 40);
  suggestion->GetNode()->AddComponent<engine::ui::Image>()->SetColor(ScreenLayout::PANEL);
  auto* suggestionStack = suggestion->GetNode()->AddComponent<engine::ui::VerticalLayoutGroup>();
  // The wide right padding keeps the stack off the send button. ResizeChat adds the vertical
  // padding and spacing to the active children's heights: the input alone gives 110 + 40 = 150,
  // and each option box shown adds its height plus 16.
  suggestionStack->padding = {24, SEND_SIZE + 48, 20, 20};
  suggestionStack->spacing = 16;
  suggestionStack->childControlWidth = true;
  suggestionStack->childControlHeight = true;
  suggestionStack->childForceExpandWidth = true;
  suggestionStack->childForceExpandHeight = false;
  suggestionStack->childAlignment = engine::ui::TextAnchor::LowerCenter;
  auto* suggestionFit = suggestion->GetNode()->AddComponent<engine::ui::ContentSizeFitter>();
  // The bar grows and shrinks with the option boxes shown; the height it was created with is only
  // a starting value.
  suggestionFit->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  // Creation order is stacking order, top to bottom. ResizeChat caches the bar's children the
  // first time it finds the bar active, so a child added after that isn't counted in the height.
  screen->SA_Option = StoryOption::Create(suggestion->GetNode(), "SA_Option");
  screen->HS_Option = StoryOption::Create(suggestion->GetNode(), "HS_Option");
  engine::ui::InputField* inputSuggest = Input(suggestion->GetNode(), "InputSuggest");
  auto* inputElement = inputSuggest->GetNode()->AddComponent<engine::ui::LayoutElement>();
  inputElement->SetMinHeight(INPUT_HEIGHT - 20);
  inputElement->SetPreferredHeight(INPUT_HEIGHT - 20);
  // Matches the layout element, so the rect already measures 110 before the stack's first pass;
  // ResizeChat sums rect sizes.
  inputSuggest->GetRectTransform()->SetSizeDelta({0, INPUT_HEIGHT - 20});
  screen->inputSuggest = inputSuggest;
  engine::ui::Button* sendSuggestion = IconButton(suggestion->GetNode(), "BtnSendSuggestion", ChatIcons::Kind::Send,
                                                  ScreenLayout::ACCENT, ScreenLayout::PANEL);
  // Anchored to the bottom so it stays beside the input as the bar grows. It spans 15 to 135 and
  // the input 20 to 130, so both centre on 75.
  Place(sendSuggestion->GetRectTransform(), {1, 0}, {1, 0}, {-24, 15}, {SEND_SIZE, SEND_SIZE});
  // Without this the stack would lay the button out as a further row; ResizeChat also checks the
  // flag and leaves the button out of the height.
  sendSuggestion->GetNode()->AddComponent<engine::ui::LayoutElement>()->SetIgnoreLayout(true);
  screen->btnSendSuggestion = sendSuggestion;
  screen->chatSuggestionObj = suggestion->GetNode();
  screen->bottomSuggestion = suggestion;
  // ResizeChat picks its branch by whether this node is active, so the chat starts out sized for
  // the normal bar.
  suggestion->GetNode()->SetActive(false);

  // Story mode's area, over everything below the header.
  StoryMode* story = StoryMode::Create(node, screen, list, spacerElement, HEADER_HEIGHT);
  screen->storyMode = story;
  // PlaceBottomAreas lifts this node by the banner only, not by the keyboard height.
  screen->chatStoryObj = story->GetNode();

  node->SetActive(false);
  return screen;
}

}  // namespace ZEV
