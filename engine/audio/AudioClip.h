#pragma once
// A sound as the scene names it. The desktop build plays no sound, so a clip is only its name;
// the audio source records what it was asked to play.
#include <memory>
#include <string>
#include <utility>

namespace engine::audio {

class AudioClip {
public:
  static std::shared_ptr<AudioClip> Create(std::string name) { return std::make_shared<AudioClip>(std::move(name)); }
  explicit AudioClip(std::string name) : m_Name(std::move(name)) {}
  const std::string& Name() const { return m_Name; }

private:
  std::string m_Name;
};

}  // namespace engine::audio
