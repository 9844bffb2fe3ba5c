/*
 * Looks up the player's country over HTTP and derives a region from it. RequestInfo starts
 * IERequestInfo on the runner, which awaits the requester, decodes the body and stores the result
 * before calling back. The getters read that stored state, so they show the last good answer while
 * a new lookup is under way. SetHost must come first, because the URL is built from m_Host when
 * the routine runs.
 */
#include "services/UserLocationIP.h"

#include <array>
#include <cctype>

#include "core/IJsonService.h"
#include "engine/kernel/Log.h"
#include "engine/net/HttpClient.h"

namespace ZEV {

namespace {

struct Region {
  std::string_view name;
  std::string_view codes;  // lower-case ISO 3166-1 alpha-2 codes, one space apart
};

// In lookup order: a code listed under several regions belongs to the first.
constexpr std::array<Region, 8> REGIONS = {{
    {"gdpr", "ch ee cz at ie gr nl pt lv lt lu es it ro pl be fr bg dk hr de hu fi cy sk mt si se gb"},
    {"europe",
     "va ch ad ee is am al cz ge at ie gi gr nl pt no lv lt lu es it ro pl be fr bg dk hr de hu ba fi by fo mc cy mk "
     "sk mt si sm se gb"},
    {"oceania", "ck pw tv nr ki mh nu to nz au vu sb ws fj fm"},
    {"africa",
     "gw zm ci eh gq eg cg cf ao ga et gn gm zw cv gh rw tz cm na ne ng tn lr ls tg td er ly bf dj sl bi bj za bw dz "
     "sz mg ma ke ml km st mu mw so sn mr sc ug sd mz"},
    {"asia",
     "mn cn af am vn ge in az id ru la tw tr lk tm tj pg th np pk ph bd ua bn jp bt hk kg uz mm sg mo kh kr mv kz my"},
    {"north america", "gt ag vg ai vi ca gd aw cr cu pr ni tt gp pa do dm bb ht jm hn bs bz kn sv us mq ms ky mx"},
    {"south america", "gs py co ve cl sr bo ec gf ar gy br pe uy fk"},
    {"middle east", "om lb iq ye ir bh sy qa jo kw il ae sa"},
}};

// Codes start at offsets 0, 3, 6 and so on, so "cz" in the first table is found at 6. A doubled or
// missing space, also where two literals join, would shift all later codes out of step.
bool Lists(std::string_view codes, std::string_view code) {
  for (size_t at = 0; at + 2 <= codes.size(); at += 3)
    if (codes.substr(at, 2) == code) return true;
  return false;
}

// The first non-blank character decides; empty or blank text gives false.
bool LooksLikeObject(std::string_view text) {
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    return c == '{';
  }
  return false;
}

}  // namespace

UserLocationIP::UserLocationIP(engine::Behaviour* runner, std::shared_ptr<IJsonService> json, Requester requester)
    : m_Runner(runner),
      m_Jsoner(std::move(json)),
      m_Requester(requester ? std::move(requester) : Requester(engine::HttpClient::SendOnCurrent)) {}

std::string UserLocationIP::RegionOf(std::string_view countryCode) {
  // Both characters are indexed below, so any other length, including an empty code, ends here.
  if (countryCode.size() != 2) return "";
  const char code[2] = {static_cast<char>(std::tolower(static_cast<unsigned char>(countryCode[0]))),
                        static_cast<char>(std::tolower(static_cast<unsigned char>(countryCode[1])))};
  // The first match wins: "CH" is in two tables and gives "gdpr", while "IS" is only in the second
  // and gives "europe".
  for (const Region& region : REGIONS)
    if (Lists(region.codes, std::string_view(code, 2))) return std::string(region.name);
  return "";
}

void UserLocationIP::RequestInfo(std::function<void(bool)> callback) {
  // The runner is held weakly and may be gone; the callback then gets false before RequestInfo
  // returns.
  engine::Behaviour* runner = m_Runner.Get();
  if (!runner) {
    engine::Log::Error("Error get location info: no runner for the request");
    if (callback) callback(false);
    return;
  }
  runner->StartRoutine(IERequestInfo(std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine across the await. Members are
// used after the await, so this object must outlive the routine.
engine::Routine UserLocationIP::IERequestInfo(std::function<void(bool)> callback) {
  auto answer = m_Requester(engine::HttpRequest::Get(m_Host + PATH));
  auto outcome = co_await answer;
  bool ok = false;
  if (!outcome.HasValue() || !outcome.value->IsSuccessStatus()) {
    std::string error = outcome.Cancelled() ? "cancelled" : "no answer";
    // A response can exist and still be a failure: a completed one is reported by its HTTP status,
    // any other by its own error text.
    if (outcome.HasValue()) {
      const auto& r = *outcome.value;
      error = r.Completed() ? "HTTP " + std::to_string(r.status) : r.error;
    }
    engine::Log::Warning("Error get location info: " + error);
  } else {
    const std::string& body = outcome.value->body;
    std::shared_ptr<CountryInfoIP> info;
    // A body that isn't an object, or a null JSON service, skips decoding and ends as a failed
    // lookup.
    if (LooksLikeObject(body) && m_Jsoner) {
      auto decoded = m_Jsoner->Decode<CountryInfoIP>(body, "CountryInfoIP");
      if (decoded.Ok()) info = *decoded.value;
    }
    if (info) {
      m_Info = *info;
      // Nothing here resets this flag, so a later failed lookup can report false while IsHasInfo
      // stays true.
      m_IsHasInfo = true;
      ok = true;
      engine::Log::Info("Location info received: " + m_Info.countryCode);
    } else {
      engine::Log::Info("Location info: the answer could not be read");
    }
  }
  if (callback) callback(ok);
}

}  // namespace ZEV
