/*
 * Stores an answer's data and holds one reference to its request from construction to destruction,
 * so getHttpRequest() stays usable throughout the response's life.
 */
#include "engine/network/HttpResponse.h"

#include "engine/network/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request, bool succeed, long code, std::vector<char> body, std::string error)
    : _request(request), _succeed(succeed), _code(code), _body(std::move(body)), _error(std::move(error)) {
    if (_request) _request->retain();
}

HttpResponse::~HttpResponse() {
    if (_request) _request->release();
}

}  // namespace engine
