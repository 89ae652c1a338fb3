/*
 * Collects announcements whose picture is ready, so that a board can show them without waiting for
 * a download. A record joins the ready list at once when its picture address is already a key in
 * the texture cache; otherwise an HTTP request is sent, and its callback stores the picture under
 * that same address before appending the record. Downloads that overlap therefore become ready in
 * the order of their answers, not of the calls. takeReadyAnnounments empties the list that both
 * paths fill.
 */
#include "GameAnnounmentManager.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "KZAnnounmentInfoModel.h"
#include "KZImageView.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/textures/Image.h"
#include "engine/textures/TextureCache.h"

const char* const GameAnnounmentManager::kSchedulerKey = "GameAnnounmentManagerScheduler";
GameAnnounmentManager* GameAnnounmentManager::_instance = nullptr;

GameAnnounmentManager* GameAnnounmentManager::getManager() {
    if (!_instance) {
        _instance = new (std::nothrow) GameAnnounmentManager();
        if (!_instance) engine::log("assert: GameAnnounmentManager could not be created");
    }
    return _instance;
}

GameAnnounmentManager::GameAnnounmentManager() : _scheduler(engine::Director::getInstance()->getScheduler()) {
    // Member defaults are set before this body runs, so _working is false here and the schedule
    // starts out paused.
    initScheduler();
}

GameAnnounmentManager::~GameAnnounmentManager() {
    if (_scheduler) _scheduler->unscheduleAllForTarget(this);
    engine::log("GameAnnounmentManager 的析构方法");
}

void GameAnnounmentManager::initScheduler() {
    // Nothing runs on it yet: it is the beat a board taking announcements
    // would follow.
    _scheduler->schedule([](float) {}, this, 1.0f, !_working, kSchedulerKey);
}

void GameAnnounmentManager::startAnnounmentWork() {
    _working = true;
    _scheduler->resumeTarget(this);
}

engine::Vector<KZAnnounmentInfoModel*> GameAnnounmentManager::takeReadyAnnounments() {
    // The copy has to come before the clear, or the caller would receive an empty list.
    engine::Vector<KZAnnounmentInfoModel*> ready = _readyAnnounments;
    _readyAnnounments.clear();
    return ready;
}

void GameAnnounmentManager::addAnnounmentInfoModel(KZAnnounmentInfoModel* model) {
    if (!model) return;
    const std::string url = model->getImageUrl();
    // The text "nopic" counts as no address, just like an empty one.
    if (url.empty() || url == "nopic") {
        engine::log("公告图片不存在");
        return;
    }
    if (engine::TextureCache::getInstance()->getTextureForKey(url)) {
        engine::log("公告图片已经存在了");
        _readyAnnounments.pushBack(model);
        return;
    }
    // The manager and the record stay alive until the answer came (or the
    // request was dropped unanswered).
    retain();
    model->retain();
    // This shared_ptr frees nothing itself: its deleter gives back the two retains above. The
    // callback captures a copy, so both objects last until the final copy is gone, whether the
    // download worked or not.
    auto held = std::shared_ptr<GameAnnounmentManager>(this, [model](GameAnnounmentManager* manager) {
        model->release();
        manager->release();
    });
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setMaxResponseBytes(KZImageView::kMaxImageBytes);
    request->setResponseCallback([held, model, url](engine::HttpClient*, engine::HttpResponse* response) {
        if (!response || !response->isSucceed()) {
            engine::log("加载图片失败");
            return;
        }
        const std::vector<char>* body = response->getResponseData();
        auto* image = new engine::Image();
        const bool decoded =
            image->initWithImageData(reinterpret_cast<const unsigned char*>(body->data()), body->size());
        // The && keeps undecoded bytes away from the cache, and the record is appended only after
        // its texture is stored under url.
        if (decoded && engine::TextureCache::getInstance()->addImage(image, url)) {
            engine::log("图片加载成功  %s", url.c_str());
            held->_readyAnnounments.pushBack(model);
        } else {
            engine::log("加载图片失败");
        }
        // Balances the new above on the success and the failure branch alike.
        image->release();
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}
