#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A small HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests. Each path
// has a canned answer (a path's answer also serves it with a query); unknown
// paths get 404. One connection at a time, closed after its answer. Records
// the paths asked for, queries included.
class LoopbackHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        // Holds the answer back until release() (tests of answers in flight).
        bool held = false;
        // Closes the connection without answering.
        bool hangUp = false;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    // The bytes of a PNG picture of one colour, as a server would send it
    // (written through the engine's writable path).
    static std::string pngPicture(int width, int height);

    int port() const { return _port; }
    // "http://127.0.0.1:<port><path>".
    std::string url(const std::string& path) const;
    void serve(const std::string& path, const Answer& answer);
    void serve(const std::string& path, int status, const std::string& body);
    // Lets held answers go.
    void release();
    std::vector<std::string> requests() const;
    size_t requestCount(const std::string& path) const;
    // Waits (bounded) until `count` requests have arrived.
    bool waitForRequests(size_t count, double seconds = 5.0) const;

private:
    void run();
    void handle(int fd);

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::map<std::string, Answer> _answers;
    std::vector<std::string> _requests;
    bool _released = false;
    std::thread _thread;
};

}  // namespace testsupport
