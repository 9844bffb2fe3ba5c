#pragma once
// Loads a packaged picture by path. Nothing binds a loader at present.
#include <memory>
#include <string>

namespace engine::media {
class Texture;
}

namespace ZEV {

class ILoadResourceService {
public:
  virtual ~ILoadResourceService() = default;
  // Null for an empty or missing path.
  virtual std::shared_ptr<engine::media::Texture> LoadTexture2D(const std::string& path) = 0;
};

}  // namespace ZEV
