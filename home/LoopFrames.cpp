/*
 * Drives a looping picture sequence from Update, changing at most one picture per call, so a slow
 * frame delays the sequence instead of skipping pictures.
 */
#include "home/LoopFrames.h"

#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"
#include "engine/ui/Image.h"

namespace ZEV {

void LoopFrames::Start() { m_Image = GetNode() ? GetNode()->GetComponent<engine::ui::Image>() : nullptr; }

void LoopFrames::Update() {
  if (listFrames.empty() || fps <= 0) return;
  const float now = static_cast<float>(engine::Time::time());
  if (now - m_LastTime < 1.0f / static_cast<float>(fps)) return;
  m_LastTime = now;
  // The modulo also keeps the index valid when listFrames has shrunk since the last call.
  const int i = m_Count % static_cast<int>(listFrames.size());
  m_Count = i + 1;
  if (m_Image) m_Image->SetSprite(listFrames[static_cast<size_t>(i)]);
}

}  // namespace ZEV
