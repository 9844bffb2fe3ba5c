#pragma once

namespace sorrel::server {

class Backend;
class Router;

// Puts the content routes on the router; the routes borrow the backend for the server's life.
class ContentRoutes {
public:
    static void Register(Router& router, Backend& backend);
};

} // namespace sorrel::server
