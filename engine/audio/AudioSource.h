#pragma once
// The component that plays a clip. This stand-in is silent: Play records the clip in History, so
// tests (and a developer reading the log) can tell which sound would have played. The history
// keeps the newest HISTORY_LIMIT entries.
#include <deque>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/kernel/Component.h"

namespace engine::audio {

class AudioSource : public Component {
public:
  static constexpr size_t HISTORY_LIMIT = 64;

  const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
  void SetClip(std::shared_ptr<AudioClip> clip) { m_Clip = std::move(clip); }
  // Plays the clip set (nothing without one).
  void Play();
  // Names of the clips played, oldest first.
  const std::deque<std::string>& History() const { return m_History; }
  void ClearHistory() { m_History.clear(); }

private:
  std::shared_ptr<AudioClip> m_Clip;
  std::deque<std::string> m_History;
};

}  // namespace engine::audio
