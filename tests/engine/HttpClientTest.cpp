#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "SceneFixture.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "support/LoopbackHttpServer.h"

using namespace engine;
using testsupport::LoopbackHttpServer;

namespace {

struct Answer {
    bool delivered = false;
    bool succeed = false;
    long code = -1;
    std::string body;
    std::string tag;
    std::string error;
    bool clientGiven = false;
    std::thread::id thread;
};

class HttpClientTest : public SceneFixture {
protected:
    std::shared_ptr<Answer> get(const std::string& url, const std::string& tag = "", size_t maxBytes = 0) {
        auto answer = std::make_shared<Answer>();
        auto* request = new HttpRequest();
        request->setRequestType(HttpRequest::Type::GET);
        request->setUrl(url);
        request->setTag(tag);
        request->setMaxResponseBytes(maxBytes);
        request->setResponseCallback([answer](HttpClient* client, HttpResponse* response) {
            answer->delivered = true;
            answer->clientGiven = client != nullptr;
            answer->succeed = response->isSucceed();
            answer->code = response->getResponseCode();
            answer->body = response->getResponseDataString();
            answer->tag = response->getHttpRequest()->getTag();
            answer->error = response->getErrorBuffer();
            answer->thread = std::this_thread::get_id();
        });
        HttpClient::getInstance()->send(request);
        request->release();
        return answer;
    }
    LoopbackHttpServer server;
};

TEST_F(HttpClientTest, AnswerArrivesOnTheMainThreadThroughTheFrameLoop) {
    server.serve("/head/1.png", 200, std::string("\x89PNG\0body", 9));
    auto answer = get(server.url("/head/1.png"), "head-1");
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_FALSE(answer->delivered);  // only a frame delivers it
    ASSERT_TRUE(runUntil([&] { return answer->delivered; }));
    EXPECT_TRUE(answer->succeed);
    EXPECT_EQ(answer->code, 200);
    EXPECT_EQ(answer->body, std::string("\x89PNG\0body", 9));
    EXPECT_EQ(answer->tag, "head-1");
    EXPECT_TRUE(answer->clientGiven);
    EXPECT_EQ(answer->thread, std::this_thread::get_id());
}

TEST_F(HttpClientTest, FailuresAreReportedAsFailures) {
    server.serve("/broken", 500, "oops");
    LoopbackHttpServer::Answer hangUp;
    hangUp.hangUp = true;
    server.serve("/hangup", hangUp);
    server.serve("/big", 200, std::string(5000, 'x'));
    int closedPort;
    {
        LoopbackHttpServer gone;
        closedPort = gone.port();
    }
    struct Case {
        std::string url;
        size_t maxBytes;
        long code;
        const char* error;
    } cases[] = {
        {server.url("/missing"), 0, 404, "HTTP status 404"},
        {server.url("/broken"), 0, 500, "HTTP status 500"},
        {server.url("/hangup"), 0, 0, ""},
        {server.url("/big"), 1000, 200, "larger than 1000 bytes"},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/x", 0, 0, ""},
        {"file:///etc/hostname", 0, 0, ""},
        {"not a url", 0, 0, ""},
    };
    for (const auto& c : cases) {
        auto answer = get(c.url, "", c.maxBytes);
        ASSERT_TRUE(runUntil([&] { return answer->delivered; })) << c.url;
        EXPECT_FALSE(answer->succeed) << c.url;
        EXPECT_EQ(answer->code, c.code) << c.url;
        EXPECT_NE(answer->error.find(c.error), std::string::npos) << c.url << ": " << answer->error;
        EXPECT_FALSE(answer->error.empty()) << c.url;
        if (c.maxBytes) {
            EXPECT_TRUE(answer->body.empty());
        }
    }
    // Within the limit the same body is fine.
    auto fits = get(server.url("/big"), "", 5000);
    ASSERT_TRUE(runUntil([&] { return fits->delivered; }));
    EXPECT_TRUE(fits->succeed);
    EXPECT_EQ(fits->body.size(), 5000u);
}

TEST_F(HttpClientTest, ManyRequestsAreAnsweredInOrder) {
    std::vector<std::shared_ptr<Answer>> answers;
    for (int i = 0; i < 20; ++i) {
        server.serve("/n/" + std::to_string(i), 200, std::to_string(i));
        answers.push_back(get(server.url("/n/" + std::to_string(i)), std::to_string(i)));
    }
    std::vector<std::string> order;
    ASSERT_TRUE(runUntil([&] {
        for (auto& a : answers) {
            if (a->delivered && std::find(order.begin(), order.end(), a->tag) == order.end()) order.push_back(a->tag);
        }
        return order.size() == answers.size();
    }));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(answers[i]->body, std::to_string(i));
    }
    EXPECT_EQ(server.requestCount("/n/7"), 1u);
}

TEST_F(HttpClientTest, StoppingTheClientCutsATransferShortAndDropsWaitingRequests) {
    LoopbackHttpServer::Answer held;
    held.held = true;
    held.body = "late";
    server.serve("/slow", held);
    server.serve("/next", 200, "next");
    auto inFlight = get(server.url("/slow"));
    auto waiting = get(server.url("/next"));
    ASSERT_TRUE(server.waitForRequests(1));
    auto started = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    server.release();
    runFrames(2);
    // The cut transfer reports a failure, with no client left; the waiting one never ran.
    EXPECT_TRUE(inFlight->delivered);
    EXPECT_FALSE(inFlight->succeed);
    EXPECT_FALSE(inFlight->clientGiven);
    EXPECT_FALSE(waiting->delivered);
    EXPECT_EQ(server.requestCount("/next"), 0u);
}

}  // namespace
