/*
 * Reads a test script and plays it against the running app. Parse checks the form of every line
 * against the VERBS table before anything runs, so a misspelt last line is found before the first
 * step acts. Run then executes the steps in order, echoes each one, and ends at the first failure
 * or at quit. Time passes only through m_Step, which the caller may supply, so waits and taps
 * advance the app in the same way.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <sstream>

#include "engine/imgui/ImGuiLayer.h"
#include "engine/kernel/App.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"

namespace ZEV {

namespace {

struct VerbShape {
  const char* verb;
  int args;  // words before the free text
  bool text;  // takes the rest of the line as a last argument
};

// RunStep indexes args by these counts without checking them again, so a row and its branch there
// must change together. A free text adds one more argument: type has one word and a text, hence
// args[0] and args[1].
constexpr VerbShape VERBS[] = {
    {"wait", 2, false},        {"click", 1, false},      {"hold", 2, false},
    {"type", 1, true},         {"scroll", 2, false},     {"expect-text", 1, true},
    {"expect-shown", 1, false}, {"expect-hidden", 1, false}, {"screenshot", 1, false},
    {"quit", 0, false},         {"tap", 2, false},        {"dev-press", 1, false},
    {"dev-type", 1, true},      {"dev-pick", 2, false},   {"expect-dev", 1, false},
};

const VerbShape* FindVerb(const std::string& verb) {
  for (const auto& v : VERBS)
    if (verb == v.verb) return &v;
  return nullptr;
}

// The whole word must be a finite number: "2s", "inf" and "nan" are refused. out may already have
// been written when this returns false.
bool ToFloat(const std::string& text, float& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The line without its comment: a '#' at the start or after white space, outside quotes.
std::string StripComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    // A '#' inside a word stays, so "click a#b" keeps its path whole, while "click a #b" loses the
    // end.
    if (line[i] == '#' && !quoted && (i == 0 || IsSpace(line[i - 1]))) return line.substr(0, i);
  }
  return line;
}

// Reads one word at pos (a "quoted" word may hold spaces); false when none is left, or when a
// quote is not closed (problem says so).
bool NextWord(const std::string& line, size_t& pos, std::string& word, std::string& problem) {
  while (pos < line.size() && IsSpace(line[pos])) ++pos;
  if (pos >= line.size()) return false;
  if (line[pos] == '"') {
    size_t end = line.find('"', pos + 1);
    if (end == std::string::npos) {
      problem = "unclosed quote";
      return false;
    }
    // For the line "a b" c, quotes included, the word is a b and pos ends just after the closing
    // quote. There is no escape, so a quoted word cannot hold a quote.
    word = line.substr(pos + 1, end - pos - 1);
    pos = end + 1;
    return true;
  }
  size_t end = pos;
  while (end < line.size() && !IsSpace(line[end])) ++end;
  word = line.substr(pos, end - pos);
  pos = end;
  return true;
}

// The free text at the end of a step: as written, or exactly what a pair of quotes holds.
bool LastText(const std::string& text, std::string& out, std::string& problem) {
  std::string rest = Trim(text);
  // Quotes count only when the text starts with one. They keep outer spaces that Trim would drop,
  // and a missing text becomes an empty argument, not an error.
  if (rest.empty() || rest.front() != '"') {
    out = rest;
    return true;
  }
  size_t pos = 0;
  if (!NextWord(rest, pos, out, problem)) return false;
  if (std::string after = Trim(rest.substr(pos)); !after.empty()) {
    problem = "unexpected '" + after + "'";
    return false;
  }
  return true;
}

}  // namespace

// Stops at the first bad line, with its number in error. Steps read before it stay in the vector,
// so the caller must go by the return value.
bool ScriptRunner::Parse(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines are counted too, so that the reported numbers match the script file.
    ++lineNo;
    const std::string where = "line " + std::to_string(lineNo) + ": ";
    const std::string line = Trim(StripComment(raw));
    if (line.empty()) continue;
    ScriptStep step;
    step.line = lineNo;
    size_t pos = 0;
    std::string problem;
    NextWord(line, pos, step.verb, problem);
    const VerbShape* shape = FindVerb(step.verb);
    if (!shape) {
      error = where + "unknown step '" + step.verb + "'";
      return false;
    }
    for (int i = 0; i < shape->args; ++i) {
      std::string w;
      if (!NextWord(line, pos, w, problem)) {
        error = where + (problem.empty() ? "'" + step.verb + "' needs more arguments" : problem);
        return false;
      }
      step.args.push_back(w);
    }
    const std::string rest = Trim(line.substr(pos));
    if (shape->text) {
      std::string last;
      if (!LastText(rest, last, problem)) {
        error = where + problem;
        return false;
      }
      step.args.push_back(last);
    } else if (!rest.empty()) {
      error = where + "unexpected '" + rest + "'";
      return false;
    }
    // Only the unit is checked here; the number is read when the step runs.
    if (step.verb == "wait" && step.args[1] != "frames" && step.args[1] != "seconds") {
      error = where + "wait takes N frames or N seconds";
      return false;
    }
    steps.push_back(std::move(step));
  }
  return true;
}

ScriptRunner::ScriptRunner(engine::App& app, ScreenshotFn screenshot, std::ostream& out, StepFn step)
    : m_App(app), m_Screenshot(std::move(screenshot)), m_Out(out), m_Step(std::move(step)) {
  // The default captures this, so it works only while this runner exists at the same address.
  if (!m_Step) m_Step = [this] { m_App.Step(FRAME); };
}

// Move, press and release each get a step of their own, so the app sees them in separate frames
// and not as one burst.
bool ScriptRunner::Tap(float x, float y) {
  auto* ui = engine::ui::UiSystem::Current();
  if (!ui) return false;
  ui->Events().PointerMove(x, y);
  m_Step();
  ui->Events().PointerDown(x, y);
  m_Step();
  ui->Events().PointerUp(x, y);
  m_Step();
  return true;
}

ScriptResult ScriptRunner::Run(const std::vector<ScriptStep>& steps) {
  for (const auto& step : steps) {
    ScriptResult r = RunStep(step);
    if (!r.ok) {
      m_Out << "FAILED line " << step.line << ": " << r.message << std::endl;
      return r;
    }
    // A quit step is a success that ends the script early; later steps are not run.
    if (r.quit) return r;
  }
  return {};
}

ScriptResult ScriptRunner::RunStep(const ScriptStep& step) {
  m_Out << "> " << step.verb;
  // The panel's access code is never shown, not even in a developer's own script output.
  const bool secret = step.verb == "dev-type" && !step.args.empty() && step.args[0] == "code";
  // For a step "dev-type code abc" the echo is "> dev-type code ***".
  for (size_t i = 0; i < step.args.size(); ++i) m_Out << ' ' << (secret && i == 1 ? "***" : step.args[i]);
  m_Out << std::endl;

  auto fail = [](std::string message) { return ScriptResult{false, false, std::move(message)}; };
  auto fromUi = [&](const engine::ui::UiResult& r) { return r ? ScriptResult{} : fail(r.message); };
  const std::string path = step.args.empty() ? "" : step.args[0];

  if (step.verb == "wait") {
    float n = 0;
    if (!ToFloat(step.args[0], n) || n < 0) return fail("wait needs a number");
    // Seconds are rounded up to whole frames. With a FRAME of 1/60 s, 0.5 seconds is 30 frames and
    // 0.51 is 30.6, so 31. The small subtraction keeps a float result just above 30 from becoming
    // 31. A fractional frame count is cut instead: 2.9 frames is 2.
    int frames = step.args[1] == "frames" ? static_cast<int>(n) : static_cast<int>(std::ceil(n / FRAME - 1e-3f));
    for (int i = 0; i < frames && !m_App.QuitRequested(); ++i) m_Step();
    return {};
  }
  if (step.verb == "click") return fromUi(engine::ui::Click(nullptr, path));
  if (step.verb == "hold") {
    float s = 0;
    if (!ToFloat(step.args[1], s) || s < 0) return fail("hold needs seconds");
    return fromUi(engine::ui::Hold(nullptr, path, s));
  }
  if (step.verb == "type") return fromUi(engine::ui::Type(nullptr, path, step.args[1]));
  if (step.verb == "scroll") {
    float dy = 0;
    if (!ToFloat(step.args[1], dy)) return fail("scroll needs a number");
    return fromUi(engine::ui::Scroll(nullptr, path, dy));
  }
  if (step.verb == "expect-text") {
    auto shown = engine::ui::ShownText(nullptr, path);
    if (!shown) return fail("no text at " + path);
    if (*shown != step.args[1]) return fail(path + " shows \"" + *shown + "\", not \"" + step.args[1] + "\"");
    return {};
  }
  if (step.verb == "expect-shown") {
    // Looked up first so that a wrong path and a hidden node give different messages.
    if (!engine::ui::FindNode(nullptr, path)) return fail("no node at " + path);
    return engine::ui::IsShown(nullptr, path) ? ScriptResult{} : fail(path + " is not shown");
  }
  if (step.verb == "expect-hidden") {
    return engine::ui::IsShown(nullptr, path) ? fail(path + " is shown") : ScriptResult{};
  }
  if (step.verb == "screenshot") {
    if (!m_Screenshot) return fail("screenshots need --headless with a renderer or a window");
    return m_Screenshot(path) ? ScriptResult{} : fail("could not write " + path);
  }
  if (step.verb == "quit") return ScriptResult{true, true, ""};
  if (step.verb == "tap") {
    float x = 0, y = 0;
    if (!ToFloat(step.args[0], x) || !ToFloat(step.args[1], y)) return fail("tap needs X and Y");
    return Tap(x, y) ? ScriptResult{} : fail("no UI to tap");
  }
  // Every verb handled above has returned, so only the dev- verbs get here. A new verb needs its
  // branch before this point unless it also works on a developer widget.
  auto* overlay = engine::ImGuiLayer::Current();
  if (!overlay) return fail("no developer GUI in this run");
  // A pick names one entry of a widget: "dev-pick Server 2" looks for the label "Server#2".
  const std::string label = step.verb == "dev-pick" ? path + "#" + step.args[1] : path;
  auto rect = overlay->WidgetRect(label);
  if (step.verb == "expect-dev") return rect ? ScriptResult{} : fail("no developer widget \"" + label + "\"");
  if (!rect) return fail("no developer widget \"" + label + "\"");
  // The tap lands in the middle of the widget and, for dev-type, comes before any key so that the
  // field can take the focus.
  if (!Tap(rect->x + rect->width / 2, rect->y + rect->height / 2)) return fail("no UI to tap");
  if (step.verb == "dev-type") {
    auto* ui = engine::ui::UiSystem::Current();
    // The field's old text goes first: the cursor to the end, then one backspace a pass.
    constexpr int ERASE = 64;
    ui->Events().Key(engine::ui::Key::End);
    for (int i = 0; i < ERASE; ++i) ui->Events().Key(engine::ui::Key::Backspace);
    // End and 64 backspaces make 65 keys. At one key a pass, 66 steps work through them with one
    // to spare before the new text is sent.
    for (int i = 0; i < ERASE + 2; ++i) m_Step();
    ui->Events().TextInput(step.args[1]);
    m_Step();
    m_Step();
  }
  return {};
}

}  // namespace ZEV
