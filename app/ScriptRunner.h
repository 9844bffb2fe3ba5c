#pragma once
// Plays a script of UI steps against the running game, one step per line:
//   wait N frames | wait N seconds      step the frame clock (1/60 s frames)
//   click PATH | hold PATH SECONDS | type PATH TEXT | scroll PATH DY
//   expect-text PATH TEXT | expect-shown PATH | expect-hidden PATH
//   screenshot FILE | quit
//   tap X Y                             a press and release at window pixel (X, Y), a frame each
//   dev-press LABEL | dev-type LABEL TEXT | dev-pick LABEL N | expect-dev LABEL
//                                       the developer GUI's widget of that label (last pass);
//                                       dev-pick presses option N (from 0) of an open list
// PATH is a "/"-separated node path from a scene root; "quote" a path or text that holds spaces.
// A '#' at the start of a line or after white space (outside quotes) starts a comment; blank
// lines are skipped. Each step is printed as it runs; the first failing step stops the script with a
// clear message and a non-zero result.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class App;
}

namespace ZEV {

struct ScriptStep {
  std::string verb;
  std::vector<std::string> args;  // the path first; the rest of the line as one last argument
  int line = 0;
};

struct ScriptResult {
  bool ok = true;
  bool quit = false;  // the script asked to quit
  std::string message;
};

class ScriptRunner {
public:
  using ScreenshotFn = std::function<bool(const std::string& path)>;
  using StepFn = std::function<void()>;  // one frame of FRAME seconds

  // Parses the whole script first, so a typo fails before anything runs.
  static bool Parse(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);

  ScriptRunner(engine::App& app, ScreenshotFn screenshot, std::ostream& out, StepFn step = nullptr);
  ScriptResult Run(const std::vector<ScriptStep>& steps);
  ScriptResult RunStep(const ScriptStep& step);

  static constexpr float FRAME = 1.0f / 60.0f;

private:
  // Moves there, presses and releases, a frame each (immediate-mode widgets need the frames).
  bool Tap(float x, float y);

  engine::App& m_App;
  ScreenshotFn m_Screenshot;
  std::ostream& m_Out;
  StepFn m_Step;
};

}  // namespace ZEV
