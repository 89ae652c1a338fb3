#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class HttpRequest;

// The answer to a request, handed to its callback on the main thread.
// Succeeded means the transfer completed with a 2xx status.
class HttpResponse : public Ref {
public:
    HttpResponse(HttpRequest* request, bool succeed, long code, std::vector<char> body, std::string error);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return _request; }
    bool isSucceed() const { return _succeed; }
    long getResponseCode() const { return _code; }
    std::vector<char>* getResponseData() { return &_body; }
    std::string getResponseDataString() const { return std::string(_body.begin(), _body.end()); }
    const std::string& getErrorBuffer() const { return _error; }

private:
    HttpRequest* _request;
    bool _succeed;
    long _code;
    std::vector<char> _body;
    std::string _error;
};

}  // namespace engine
