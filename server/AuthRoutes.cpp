/*
 * Serves the anonymous login. The handler checks the body, finds or creates the user for the uuid,
 * stores a hash of a new token and returns the token itself with the user id and a few fixed
 * values.
 */
#include "server/AuthRoutes.h"

#include "server/Backend.h"
#include "server/Envelope.h"
#include "server/JsonInput.h"
#include "server/Router.h"

#include <httplib.h>
#include "server/Tokens.h"

namespace sorrel::server {

namespace {
using Need = JsonInput::Need;

Reply LoginAnonymous(Backend& backend, const Router::Call& call)
{
    JsonInput in = JsonInput::Parse(call.request.body);
    const std::string uuid = JsonInput::Trim(in.String("uuid", Need::Required, "", 200));
    in.String("platform", Need::Optional, "", 100);
    in.String("idfa", Need::Optional, "", 200);
    in.String("pseudoId", Need::Optional, "", 200);
    in.String("deviceToken", Need::Optional, "", 400);
    // Ok() is tested first so that an earlier error is not replaced. A uuid of three spaces trims
    // to nothing and is refused here.
    if (in.Ok() && uuid.empty()) {
        in.Fail("uuid must not be blank");
    }
    if (!in.Ok()) {
        return Envelope::Fail(400, in.Error());
    }
    // The same uuid leads back to the same user; FreshUser() supplies the wallet for a first
    // login.
    const Store::User user = backend.store.FindOrCreateUser(uuid, backend.FreshUser());
    const std::string token = Tokens::NewToken();
    if (token.empty()) {
        return Envelope::Fail(500, "Cannot make a token");
    }
    // Stored before the reply goes out, and as a hash: the reply is the one place here that
    // carries the plain token.
    backend.store.AddToken(user.id, Tokens::Hash(token), backend.NowMs());
    return Envelope::Ok({{"accessToken", token},
                         {"userInfo", {{"userID", user.id}}},
                         {"versionStatus", "no_update"},
                         {"minECpm", 5.0},
                         {"storyMode", true},
                         {"isFocusChat", false}});
}
} // namespace

void AuthRoutes::Register(Router& router, Backend& backend)
{
    router.Post("/api/auth/login-anonymous", "/api/auth/login-anonymous", Router::Access::Public,
                [&backend](const Router::Call& call) { return LoginAnonymous(backend, call); });
}

} // namespace sorrel::server
