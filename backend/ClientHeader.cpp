/*
 * Turns the values an INetworkData supplies into request headers. They are asked for on each call
 * and nothing is kept here, so two requests can carry different values; the one float goes through
 * FormatFloat, whose text does not depend on the process locale.
 */
#include "backend/ClientHeader.h"

#include <algorithm>
#include <charconv>

#include "backend/INetworkData.h"
#include "engine/kernel/Application.h"

namespace ZEV {

std::string ClientHeader::FormatFloat(float value) {
  // Plain digits in the range the invariant culture writes them so, exponent form outside it.
  float magnitude = value < 0 ? -value : value;
  // The sign plays no part in the choice: 0.5 gives "0.5" and -2500000 stays plain, while 10000000
  // gives "1E+07".
  bool plain = magnitude == 0 || (magnitude >= 1e-5f && magnitude < 1e7f);
  char buffer[64];
  auto [end, ec] = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                         : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (ec != std::errc{}) return "0";
  std::string text(buffer, end);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

void ClientHeader::AddRequestHeader(engine::HttpRequest& request, const INetworkData& data) {
  bool android = engine::Application::platform() == "Android";
  request.SetHeader("ab_code", data.AbVersionName());
  request.SetHeader("platform", data.Platform());
  request.SetHeader("version_code", android ? data.AndroidVersion() : data.IosVersion());
  request.SetHeader("last_inter_rev", FormatFloat(data.LastRevInter()));
}

}  // namespace ZEV
