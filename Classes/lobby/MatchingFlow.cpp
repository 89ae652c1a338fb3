#include "MatchingFlow.h"

#include "KZScene.h"
#include "LoadingScene.h"
#include "LocalStateData.h"
#include "MatchLoadingLayer.h"
#include "MatchNetControl.h"
#include "MatchSuccessLayer.h"
#include "MatchingReset.h"
#include "NetContral.h"
#include "PlayerData.h"
#include "SnatchIdentityScene.h"
#include "TableSceneFactory.h"
#include "UserData.h"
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
    _searchRules = LocalStateData::gameRulesType;
    if (_kind == Kind::Solo) {
        // What an earlier search left must not show in this one. (A team
        // search is cleared as it ends instead: the lobby opened its table
        // connection before this, and the table may have answered already.)
        MatchingReset::clearMatchingState();
        // A late answer to an old team cancel must not end this search.
        UserData::teamSearchRules = -1;
        MatchNetControl::isMatchingGames(_searchRules, true);
    }
    _owner->schedule([this](float) { poll(); }, 0.1f, kPollKey);
}

void MatchingFlow::stopMatching() {
    if (_owner) _owner->unschedule(kPollKey);
    _searching = false;
    if (_loading) _loading->setVisible(false);
}

void MatchingFlow::searchEnded() {
    stopMatching();
    if (isInReadyCheck()) _success->setVisible(false);
    MatchingReset::clearMatchingState();
}

void MatchingFlow::cancel() {
    if (_owner) _owner->unschedule(kPollKey);
    _searching = false;
    engine::log("取消匹配");
    if (_kind == Kind::Team) {
        NetContral::sendCancelTeamMatch();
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
    // The search's connection is the game's now: no late team cancel ends it.
    if (_kind == Kind::Team) UserData::teamSearchRules = -1;
    engine::Director::getInstance()->replaceScene(next);
}

void MatchingFlow::ownerExits() {
    if (_leaving) return;
    const bool readyCheck = isInReadyCheck();
    // A team search's connection stays open until the lobby answers a cancel.
    const bool teamConnection = _kind == Kind::Team && UserData::teamSearchRules >= 0;
    if (!_searching && !readyCheck && !teamConnection) return;
    if (readyCheck) _success->setVisible(false);
    if (_loading) _loading->setVisible(false);
    if (_kind == Kind::Solo) {
        cancel();
        return;
    }
    // The room is gone: the table connection its search opened goes with it,
    // as when the server cancels the search.
    if (_owner) _owner->unschedule(kPollKey);
    _searching = false;
    if (teamConnection) MatchNetControl::isMatchingGames(UserData::teamSearchRules, false);
    UserData::teamSearchRules = -1;
}
