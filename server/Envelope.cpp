/*
 * Builds replies whose body is the envelope as JSON text, with one status going to both the Reply
 * and Wrap.
 */
#include "server/Envelope.h"

namespace sorrel::server {

nlohmann::json Envelope::Wrap(int status, const std::string& messenger, nlohmann::json data)
{
    nlohmann::json out = nlohmann::json::object();
    out["statusCode"] = std::to_string(status);
    out["messenger"] = messenger;
    out["data"] = std::move(data);
    return out;
}

Reply Envelope::Ok(nlohmann::json data, int status)
{
    Reply reply;
    reply.status = status;
    // The replace handler turns invalid UTF-8 into U+FFFD, where the default one would make dump
    // throw.
    reply.body = Wrap(status, "Success", std::move(data)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return reply;
}

Reply Envelope::Fail(int status, const std::string& messenger)
{
    Reply reply;
    reply.status = status;
    reply.body = Wrap(status, messenger, nullptr).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return reply;
}

} // namespace sorrel::server
