#pragma once

namespace sorrel::server {

class Backend;
class Router;

// Puts the chat routes on the router; the routes borrow the backend for the server's life.
class ChatRoutes {
public:
    static void Register(Router& router, Backend& backend);
};

} // namespace sorrel::server
