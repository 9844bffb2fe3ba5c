/*
 * Answers look-ups by id and decides whether, and with which entry, a companion reacts. The
 * reaction and report getters go through one linear search and turn a missing entry into null or
 * nullopt. The two random decisions each make a short-lived RandomPro, so they share no generator
 * state with other callers. Icons are built on demand and kept in the entry itself.
 */
#include "core/ReactMessageConfig.h"

#include <algorithm>

#include "core/RandomPro.h"
#include "engine/media/Font.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/TextLayoutCache.h"

namespace ZEV {

namespace {

// Pixel size the emoji icons are drawn at; bubbles and buttons scale them down.
constexpr int ICON_SIZE = 96;

// The pointer refers into the list, so it holds only until the list is changed or destroyed.
template <typename T>
const T* FindById(const std::vector<T>& list, int32_t id) {
  auto it = std::find_if(list.begin(), list.end(), [id](const T& entry) { return entry.id == id; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

const std::shared_ptr<engine::media::Sprite>& ReactMessageData::icon() const {
  if (m_IconMade) return m_Icon;
  // Set before the work, so a failed attempt is remembered too and isn't repeated on later calls.
  m_IconMade = true;
  if (emoji.empty()) return m_Icon;
  // The emoji is drawn by whichever family has its glyphs, as text would draw it.
  engine::media::TextLayoutParams params;
  params.text = emoji;
  params.size = ICON_SIZE;
  params.richText = false;
  auto layout = engine::media::TextLayoutCache::Build(params);
  // Only the first run is drawn; an emoji text that splits into several runs shows just that part.
  if (layout->runs.empty() || !layout->runs.front().font) return m_Icon;
  const engine::media::TextRun& run = layout->runs.front();
  auto texture = run.font->Rasterize(layout->RunText(run), ICON_SIZE, engine::media::FontStyle::Normal,
                                     engine::Color::White());
  if (texture) m_Icon = engine::media::Sprite::Create(texture, "emoji_" + name);
  return m_Icon;
}

const ReactMessageData* ReactMessageConfig::GetReactData(int32_t id) const { return FindById(listReactData, id); }

std::shared_ptr<engine::media::Sprite> ReactMessageConfig::GetEmojiIcon(int32_t id) const {
  const ReactMessageData* data = GetReactData(id);
  return data ? data->icon() : nullptr;
}

std::optional<std::string> ReactMessageConfig::GetReactionName(int32_t id) const {
  const ReactMessageData* data = GetReactData(id);
  return data ? std::optional<std::string>(data->name) : std::nullopt;
}

const ReportMessageData* ReactMessageConfig::GetReportData(int32_t id) const {
  return FindById(listReportData, id);
}

std::optional<std::string> ReactMessageConfig::GetReportRes(int32_t id) const {
  const ReportMessageData* data = GetReportData(id);
  return data ? std::optional<std::string>(data->respone) : std::nullopt;
}

std::optional<std::string> ReactMessageConfig::GetReportReason(int32_t id) const {
  const ReportMessageData* data = GetReportData(id);
  return data ? std::optional<std::string>(data->reason) : std::nullopt;
}

// r1 places the threshold between the bounds and r2 is tested against it: bounds 10 and 30 with r1
// = 0.5 give 20, so r2 = 0.15 (15) reacts and 0.25 (25) doesn't.
bool ReactMessageConfig::IsGfReact(float r1, float r2) const {
  const float percent = minGfReactPercent + (maxGfReactPercent - minGfReactPercent) * r1;
  return r2 * 100 <= percent;
}

bool ReactMessageConfig::IsGfReact() const {
  RandomPro random;
  const float r1 = random.Range(0.0f, 1.0f);
  const float r2 = random.Range(0.0f, 1.0f);
  return IsGfReact(r1, r2);
}

// The weights are relative and needn't add up to 100. When all are 0 the pick falls to the first
// entry.
const ReactMessageData* ReactMessageConfig::GetGfReactData() const {
  if (listReactData.empty()) return nullptr;
  std::vector<float> weights;
  weights.reserve(listReactData.size());
  for (const ReactMessageData& data : listReactData) weights.push_back(data.gfReactPercent);
  RandomPro random;
  const int index = random.WeightRandom(weights);
  return &listReactData[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(listReactData.size()) - 1))];
}

}  // namespace ZEV
