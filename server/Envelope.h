#pragma once

#include "server/Reply.h"

#include <nlohmann/json.hpp>
#include <string>

namespace sorrel::server {

// Every backend answer travels in {"statusCode", "messenger", "data"}; statusCode is the HTTP
// status as text, so clients that read it and clients that ignore it see the same outcome.
class Envelope {
public:
    static Reply Ok(nlohmann::json data, int status = 200);
    static Reply Fail(int status, const std::string& messenger);
    static nlohmann::json Wrap(int status, const std::string& messenger, nlohmann::json data);

    static constexpr const char* BALANCE_SHORT = "You do not have enough balance to do this action";
    static constexpr const char* TOO_MANY = "Too Many Requests";
};

} // namespace sorrel::server
