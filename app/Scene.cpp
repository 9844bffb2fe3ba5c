#include "app/Scene.h"

#include "engine/kernel/Scene.h"

namespace ZEV {

void BuildScene(engine::Scene& scene) {
  scene.CreateRoot("EventSystem");
}

}  // namespace ZEV
