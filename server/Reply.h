#pragma once

#include <string>

namespace sorrel::server {

// What a route hands back to the HTTP layer: status, body and its content type.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

} // namespace sorrel::server
