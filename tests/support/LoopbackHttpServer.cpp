/*
 * Answers HTTP requests on the loopback address from a thread of its own. A test registers answers
 * by path, lets the client fetch them and then reads which paths were asked for. The mutex guards
 * the answers, the request list and the released flag; one condition variable signals both a new
 * request and the release of held answers. Connections are handled one after another, so a held
 * answer also delays those behind it.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

#include "engine/FileUtils.h"
#include "engine/textures/Image.h"

namespace testsupport {

// The picture takes a detour through a file in the writable path, which must therefore be set; the
// file is removed once its bytes are read.
std::string LoopbackHttpServer::pngPicture(int width, int height) {
    auto* files = engine::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + "loopback-picture.png";
    auto* image = new engine::Image();
    image->initWithColor(width, height, 1, 2, 3, 255);
    image->saveToFile(path);
    image->release();
    std::string bytes = files->getDataFromFile(path);
    files->removeFile(path);
    return bytes;
}

namespace {
const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that hung up
// into an error return, where SIGPIPE would end the test process; the rest is then dropped.
void writeAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}
}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_listener < 0) throw std::runtime_error("socket");
    int yes = 1;
    setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname() reads back below.
    addr.sin_port = 0;
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listener, 16) != 0)
        throw std::runtime_error("bind/listen");
    socklen_t len = sizeof addr;
    getsockname(_listener, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    // Started last, when the socket already listens and the port is known.
    _thread = std::thread(&LoopbackHttpServer::run, this);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The order matters: the flag is set first, then a handler waiting on a held answer is woken,
    // or join() would not return. The socket is closed only after the thread has ended, so the
    // thread cannot use a reused descriptor.
    _stopping = true;
    release();
    ::shutdown(_listener, SHUT_RDWR);
    _thread.join();
    ::close(_listener);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackHttpServer::serve(const std::string& path, const Answer& answer) {
    std::lock_guard<std::mutex> lock(_mutex);
    _answers[path] = answer;
}

void LoopbackHttpServer::serve(const std::string& path, int status, const std::string& body) {
    Answer answer;
    answer.status = status;
    answer.body = body;
    serve(path, answer);
}

void LoopbackHttpServer::release() {
    {
        // Changed under the lock so that a handler between its check and its wait cannot miss the
        // wake-up. The flag is not cleared again, so later held answers go out at once.
        std::lock_guard<std::mutex> lock(_mutex);
        _released = true;
    }
    _changed.notify_all();
}

std::vector<std::string> LoopbackHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

size_t LoopbackHttpServer::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(_mutex);
    size_t n = 0;
    for (const auto& r : _requests) n += r == path;
    return n;
}

// Counts requests for any path, including those that came before the call, and returns false when
// the time runs out first.
bool LoopbackHttpServer::waitForRequests(size_t count, double seconds) const {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, std::chrono::duration<double>(seconds),
                             [&] { return _requests.size() >= count; });
}

void LoopbackHttpServer::run() {
    while (!_stopping) {
        pollfd p{_listener, POLLIN, 0};
        // The timeout makes the loop look at _stopping at least every 200 ms while no client
        // connects.
        int ready = ::poll(&p, 1, 200);
        if (ready <= 0) continue;
        int fd = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (_stopping) return;
            continue;
        }
        handle(fd);
        ::close(fd);
    }
}

void LoopbackHttpServer::handle(int fd) {
    std::string request;
    char buffer[4096];
    // Reads up to the blank line that ends the headers, or about 64 KiB. A client silent for 2 s
    // is dropped without an answer and without being recorded.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // "GET /path HTTP/1.1"
    size_t first = request.find(' ');
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, which gives the six characters
    // "/a?x=1". A request without two spaces gets an empty path.
    size_t second = request.find(' ', first + 1);
    std::string path = first == std::string::npos || second == std::string::npos
                           ? std::string()
                           : request.substr(first + 1, second - first - 1);
    Answer answer;
    answer.status = 404;
    answer.body = "not found";
    {
        std::unique_lock<std::mutex> lock(_mutex);
        // Recorded before any hold, so waitForRequests() can see a request whose answer is still
        // held back.
        _requests.push_back(path);
        auto it = _answers.find(path);
        // An answer for the exact path with its query wins; otherwise "/a?x=1" falls back to "/a".
        if (it == _answers.end()) it = _answers.find(path.substr(0, path.find('?')));
        if (it != _answers.end()) answer = it->second;
    }
    _changed.notify_all();
    if (answer.held) {
        std::unique_lock<std::mutex> lock(_mutex);
        // The wait gives up the mutex, so the test can go on registering answers and reading
        // requests.
        _changed.wait(lock, [this] { return _released || _stopping.load(); });
    }
    // Closes the connection without sending a byte. As it comes after the hold, an answer can be
    // held first and then hang up.
    if (answer.hangUp) return;
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + reason(answer.status) +
                       "\r\nContent-Type: " + answer.contentType +
                       "\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
    writeAll(fd, head + answer.body);
}

}  // namespace testsupport
