#pragma once

namespace sorrel::server {

class Backend;
class Router;

// Puts the auth routes on the router; the routes borrow the backend for the server's life.
class AuthRoutes {
public:
    static void Register(Router& router, Backend& backend);
};

} // namespace sorrel::server
