/*
 * Runs GET requests one at a time on a worker thread and brings each answer back to the main
 * thread. send() copies what the transfer needs into a job and queues it; work() takes jobs in
 * order, lets perform() fill in the result, then posts a closure that builds the response and runs
 * the callback. _mutex guards the queue, while _stopping ends both the wait for jobs and a
 * transfer in progress.
 */
#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {

namespace {
// Looked up when a queued answer runs, not when it is posted, so an answer that outlives the
// client passes null.
HttpClient* g_instance = nullptr;

// Holds one reference to a request. It is created and destroyed on the main
// thread only: the worker moves it along without touching the count.
struct RequestHold {
    explicit RequestHold(HttpRequest* r) : request(r) { request->retain(); }
    ~RequestHold() { request->release(); }
    RequestHold(const RequestHold&) = delete;
    RequestHold& operator=(const RequestHold&) = delete;
    HttpRequest* request;
};
}  // namespace

// Everything one transfer reads and writes, copied so that the worker never has to look inside the
// request.
struct HttpClient::Job {
    std::unique_ptr<RequestHold> hold;
    std::string url;
    std::vector<std::string> headers;
    size_t maxBytes = 0;
    long connectTimeout = 0;
    long readTimeout = 0;
    // Results, written by the worker.
    bool succeed = false;
    long code = 0;
    std::vector<char> body;
    std::string error;
    bool tooLarge = false;
};

namespace {
// Reached by the libcurl callbacks through their user pointer. It points into the job and the
// client, so both must outlive the transfer.
struct Transfer {
    std::vector<char>* body;
    size_t maxBytes;
    bool* tooLarge;
    const std::atomic<bool>* stopping;
};

// A body of exactly maxBytes is accepted: with a limit of 10 and 8 bytes held, a chunk of 2 fits,
// while a chunk of 3 sets tooLarge and is not stored.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (transfer->body->size() + bytes > transfer->maxBytes) {
        *transfer->tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer->body->insert(transfer->body->end(), data, data + bytes);
    return bytes;
}

// libcurl calls this during a transfer even when no data arrives, and a non-zero result cancels
// it, so the destructor need not wait for a slow server.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}
}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!g_instance) g_instance = new HttpClient();
    return g_instance;
}

void HttpClient::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

HttpClient::HttpClient() {
    // The static runs the global set-up once per process, even if the client is destroyed and
    // created again. It comes before the worker starts because other libcurl calls depend on it.
    static bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!curlReady) log("HttpClient: libcurl did not initialise");
    _worker = std::thread(&HttpClient::work, this);
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Set under the lock although it is atomic: otherwise the worker could test it, miss the
        // change and fall asleep just after the notification. It is atomic because onProgress
        // reads it without the lock.
        _stopping = true;
    }
    _wake.notify_all();
    // The worker uses the queue, mutex and flag, so it must have ended before they are destroyed.
    _worker.join();
    // Jobs never started: their requests are released here, on the main thread.
    _queue.clear();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    auto job = std::make_shared<Job>();
    job->hold.reset(new RequestHold(request));
    job->url = request->getUrl();
    job->headers = request->getHeaders();
    // Zero selects the default, 16u << 20 = 16777216 bytes.
    job->maxBytes = request->getMaxResponseBytes() ? request->getMaxResponseBytes() : kDefaultMaxResponseBytes;
    job->connectTimeout = _connectTimeout;
    job->readTimeout = _readTimeout;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(std::move(job));
    }
    _wake.notify_one();
}

void HttpClient::work() {
    while (true) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            // Tested before the queue is read, so waiting jobs stay there for the destructor to
            // release.
            if (_stopping) return;
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        // Runs without the lock, so send() is not held up by a transfer.
        perform(*job);
        // The answer crosses to the main thread whole. The request's reference
        // is moved (never copied) into the closure, so it is dropped there.
        std::shared_ptr<RequestHold> hold(job->hold.release());
        auto finished = std::make_shared<Job>(std::move(*job));
        job.reset();
        Director::getInstance()->getScheduler()->performFunctionInMainThread([hold = std::move(hold), finished]() {
            HttpRequest* request = hold->request;
            auto* response = new HttpResponse(request, finished->succeed, finished->code, std::move(finished->body),
                                              finished->error);
            if (request->getResponseCallback()) request->getResponseCallback()(g_instance, response);
            response->release();
        });
    }
}

void HttpClient::perform(Job& job) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        job.error = "cannot start a transfer";
        return;
    }
    // libcurl writes its message here during the transfer, so the buffer must live until the
    // handle is done with.
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    Transfer transfer{&job.body, job.maxBytes, &job.tooLarge, &_stopping};
    curl_slist* headers = nullptr;
    for (const auto& header : job.headers) headers = curl_slist_append(headers, header.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Plain web pictures and replies only: no file:// or other schemes, not even after a redirect.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, job.connectTimeout);
    // Limits the whole transfer, connecting included, not each single read.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, job.readTimeout);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    CURLcode result = curl_easy_perform(curl);
    // Must precede the cleanup of the handle. The code stays 0 when no response came, and may be
    // 200 for a transfer that broke off later.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &job.code);
    // Tested first because the refused chunk also makes result an error, whose text would hide the
    // real reason. For the other failures, whatever body arrived is kept.
    if (job.tooLarge) {
        job.error = "response larger than " + std::to_string(job.maxBytes) + " bytes";
        job.body.clear();
    } else if (result != CURLE_OK) {
        // libcurl may fail without filling the buffer; the general text for the result code then
        // stands in.
        job.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
    } else if (job.code < 200 || job.code >= 300) {
        job.error = "HTTP status " + std::to_string(job.code);
    } else {
        job.succeed = true;
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

}  // namespace engine
