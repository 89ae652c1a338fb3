#pragma once

#include <string>
#include <vector>

#include "TableRequests.h"
#include "UserData.h"

namespace testsupport {

// A table's requests as the wire would carry them ("<#WORF_KILL#> 3"), in the
// order the scene sent them, and passed on to `next` when set (the socket).
// Requests of the connection itself (rejoin, close) and of the lobby (the
// diamond count) are kept apart in `others`, by name.
class RecordingTableRequests final : public TableRequests {
public:
    explicit RecordingTableRequests(TableRequests* next = nullptr) : _next(next) {}

    std::vector<std::string> sent;
    std::vector<std::string> others;

    void worfKill(int seat) override { record("<#WORF_KILL#>", {seat}, &TableRequests::worfKill, seat); }
    void warlockSafe() override { record("<#WARLOCK_SAFE#>", {}, &TableRequests::warlockSafe); }
    void warlockKill(int seat) override { record("<#WARLOCK_KILL#>", {seat}, &TableRequests::warlockKill, seat); }
    void guardOne(int seat) override { record("<#GUARD_ONE#>", {seat}, &TableRequests::guardOne, seat); }
    void propCheck(int seat) override { record("<#PROP_CHECK#>", {seat}, &TableRequests::propCheck, seat); }
    void sheriffUp() override { record("<#SHERIFF_UP#>", {}, &TableRequests::sheriffUp); }
    void sheriffDown() override { record("<#SHERIFF_DOWN#>", {}, &TableRequests::sheriffDown); }
    void selectSheriff(int seat) override {
        record("<#SELECT_SHERIFF_ID#>", {seat}, &TableRequests::selectSheriff, seat);
    }
    void selectDie(int seat) override { record("<#SELECT_DIE_ID#>", {seat}, &TableRequests::selectDie, seat); }
    void sheriffFly(int seat, int mode) override {
        record("<#SHERIFF_FLY#>", {seat, mode}, &TableRequests::sheriffFly, seat, mode);
    }
    void hunterKill(int seat, int mode) override {
        record("<#HUNTER_KILL#>", {seat, mode}, &TableRequests::hunterKill, seat, mode);
    }
    void boom() override { record("<#BOOM#>", {}, &TableRequests::boom); }
    void finishSpeak() override { record("<#FINISH_SPEAK#>", {}, &TableRequests::finishSpeak); }
    void sheriff_l_r(int side) override { record("<#SHERIFF_L_R#>", {side}, &TableRequests::sheriff_l_r, side); }
    void addTimes() override {
        sent.push_back("<#CHANGE_MONEY#> \"" + UserData::userID + "\" -20");
        if (_next) _next->addTimes();
    }
    void sendThrowGift(int seat, int giftType) override {
        if (giftType <= 199) {
            sent.push_back("<#RENG_DJ#> " + std::to_string(seat) + " " + std::to_string(giftType));
        } else if (giftType == 200) {
            sent.push_back("<#CLEAN#> " + std::to_string(seat));
        }
        if (_next) _next->sendThrowGift(seat, giftType);
    }
    void sendSeatIdOfWhiteWorfKill(int seat) override {
        record("<#BOOM_KILL#>", {seat}, &TableRequests::sendSeatIdOfWhiteWorfKill, seat);
    }
    void sendSeatIdOfKnightDuel(int seat) override {
        record("<#FIGHT#>", {seat}, &TableRequests::sendSeatIdOfKnightDuel, seat);
    }
    void requestZuanshiNumber() override { other("requestZuanshiNumber", &TableRequests::requestZuanshiNumber); }
    void reConnectGame() override { other("reConnectGame", &TableRequests::reConnectGame); }
    void closeConnect() override { other("closeConnect", &TableRequests::closeConnect); }

private:
    template <class... Args>
    void record(const char* tag, std::vector<int> ints, void (TableRequests::*call)(Args...), Args... args) {
        std::string text = tag;
        for (int value : ints) text += " " + std::to_string(value);
        sent.push_back(text);
        if (_next) (_next->*call)(args...);
    }
    void other(const char* name, void (TableRequests::*call)()) {
        others.push_back(name);
        if (_next) (_next->*call)();
    }

    TableRequests* _next;
};

}  // namespace testsupport
