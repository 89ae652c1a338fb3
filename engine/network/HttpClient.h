#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class HttpRequest;

// GET requests over libcurl on one worker thread, in the order sent. Each
// answer is handed to the request's callback on the main thread, through the
// scheduler's run-on-main-thread queue. send() is for the main thread.
class HttpClient {
public:
    static HttpClient* getInstance();
    // Stops the worker (a transfer in flight is cut short and requests not
    // yet started are dropped without an answer) and frees the client.
    // Answers already queued for the main thread still arrive, with a null
    // client. For tests and shutdown; main thread.
    static void destroyInstance();

    // Retains the request until its callback has run (or been dropped).
    void send(HttpRequest* request);

    void setTimeoutForConnect(int seconds) { _connectTimeout = seconds; }
    int getTimeoutForConnect() const { return _connectTimeout; }
    void setTimeoutForRead(int seconds) { _readTimeout = seconds; }
    int getTimeoutForRead() const { return _readTimeout; }
    // Largest body accepted when a request sets no limit of its own.
    static constexpr size_t kDefaultMaxResponseBytes = 16u << 20;

private:
    struct Job;
    HttpClient();
    ~HttpClient();
    void work();
    void perform(Job& job);

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Job>> _queue;
    std::atomic<bool> _stopping{false};
    int _connectTimeout = 10;
    int _readTimeout = 30;
    std::thread _worker;
};

}  // namespace engine
