#include "MatchingFlow.h"

#include "KZScene.h"
#include "LoadingScene.h"
#include "LocalStateData.h"
#include "MatchLoadingLayer.h"
#include "MatchNetControl.h"
#include "MatchSuccessLayer.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "SnatchIdentityScene.h"
#include "TableSceneFactory.h"
#include "engine/Director.h"
#include "engine/Log.h"

bool MatchingFlow::hasTeamTable(int rules) {
    return rules == LocalStateData::RULES_STANDARD_12 || rules == LocalStateData::RULES_BEAR_12;
}

void MatchingFlow::build(KZScene* owner, int seats, int loadingZ, int successZ, Kind kind) {
    _owner = owner;
    _kind = kind;
    _loading = MatchLoadingLayer::create([this] { cancel(); });
    if (_loading) {
        _loading->setVisible(false);
        owner->addChild(_loading, loadingZ);
    }
    const auto type = seats == 6 ? MatchSuccessLayer::MatchPlayerNumberType6 : MatchSuccessLayer::MatchPlayerNumberType12;
    _success = MatchSuccessLayer::create(type, [this] { ready(); }, [this] { enterMainGame(false); });
    if (_success) {
        // Nobody started the game before the countdown ran out: the server
        // is told the search is over, so the next search opens a new one.
        _success->setReadyTimeoutCallback([this] { cancel(); });
        _success->setVisible(false);
        owner->addChild(_success, successZ);
    }
}

void MatchingFlow::startMatching() {
    if (!_owner) return;
    if (_loading) _loading->setVisible(true);
    _searching = true;
    _teamCancelUnanswered = false;
    _searchRules = LocalStateData::gameRulesType;
    if (_kind == Kind::Solo) MatchNetControl::isMatchingGames(_searchRules, true);
    _owner->schedule([this](float) { poll(); }, 0.1f, kPollKey);
}

void MatchingFlow::stopMatching() {
    if (_owner) _owner->unschedule(kPollKey);
    _searching = false;
    if (_loading) _loading->setVisible(false);
}

void MatchingFlow::searchEnded() {
    _teamCancelUnanswered = false;
    stopMatching();
    if (isInReadyCheck()) _success->setVisible(false);
}

void MatchingFlow::cancel() {
    if (_owner) _owner->unschedule(kPollKey);
    _searching = false;
    engine::log("取消匹配");
    if (_kind == Kind::Team) {
        NetContral::sendCancelTeamMatch();
        _teamCancelUnanswered = true;
    } else {
        MatchNetControl::isMatchingGames(_searchRules, false);
    }
}

void MatchingFlow::ready() {
    const int rules = LocalStateData::gameRulesType;
    if (_kind == Kind::Team && !hasTeamTable(rules)) return;
    MatchNetControl::setReady(rules, true);
}

void MatchingFlow::poll() {
    if (PlayerData::isReLoad) {
        // A team search has no rejoin path: it waits.
        if (_kind == Kind::Team) return;
        engine::log("重连成功");
        stopMatching();
        enterMainGame(true);
    } else if (PlayerData::isMatching) {
        engine::log("匹配成功");
        PlayerData::isMatching = false;
        stopMatching();
        if (_success) _success->setVisible(true);
    }
}

bool MatchingFlow::isInReadyCheck() const { return _success && _success->isVisible(); }

void MatchingFlow::enterMainGame(bool reload) {
    engine::Scene* next = nullptr;
    if (reload) {
        next = LoadingScene::create();
    } else if (PlayerData::isEnterSnatchIdStage) {
        next = SnatchIdentityScene::create();
    } else if (PlayerData::isEnterGame && (_kind == Kind::Solo || hasTeamTable(LocalStateData::gameRulesType))) {
        next = TableSceneFactory::create(LocalStateData::gameRulesType);
    }
    if (!next) return;
    _leaving = true;
    engine::Director::getInstance()->replaceScene(next);
}

void MatchingFlow::ownerExits() {
    if (_leaving) return;
    const bool readyCheck = isInReadyCheck();
    if (!_searching && !readyCheck && !_teamCancelUnanswered) return;
    if (readyCheck) _success->setVisible(false);
    if (_loading) _loading->setVisible(false);
    if (_kind == Kind::Solo) {
        cancel();
        return;
    }
    // The room is gone: its table connection goes with it, as when the
    // server cancels the search.
    if (_owner) _owner->unschedule(kPollKey);
    _searching = false;
    _teamCancelUnanswered = false;
    if (hasTeamTable(_searchRules)) MatchNetControl::isMatchingGames(_searchRules, false);
}
