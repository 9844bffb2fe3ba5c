#include "app/Scene.h"

#include "app/CommandLine.h"
#include "engine/kernel/Scene.h"

namespace ZEV {

void BuildScene(engine::Scene& scene, const CommandLine&) {
  scene.CreateRoot("EventSystem");
}

}  // namespace ZEV
