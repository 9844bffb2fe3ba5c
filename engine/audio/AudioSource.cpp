/*
 * Appends the clip's name to a bounded history, dropping the oldest first.
 */
#include "engine/audio/AudioSource.h"

namespace engine::audio {

void AudioSource::Play() {
  if (!m_Clip) return;
  if (m_History.size() >= HISTORY_LIMIT) m_History.pop_front();
  m_History.push_back(m_Clip->Name());
}

}  // namespace engine::audio
