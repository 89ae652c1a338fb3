// Writes the seed corpora (fuzz/corpus/<target>/) and the dictionaries
// (fuzz/<target>.dict) of the fuzz targets from the local table server's game
// scripts, the golden wire fixtures and a few messages the scripts never send.
// The output is deterministic: running it again over an unchanged tree
// changes no file.
//
//   fuzz_make_corpus <source dir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BearTableMessages.h"
#include "LobbyMessages.h"
#include "ServerWire.h"
#include "StandardTableMessages.h"
#include "TableScript.h"

namespace fs = std::filesystem;
using tools::ServerWire;
using tools::WireField;
using tools::WireFields;

namespace {

// ---- The vocabularies, tag by tag (checked against the decoders below) ----

const std::vector<std::string> kStandardTags = {
    "<#OK#>", "<#GAME_OK#>", "<#NAME_OK#>", "<#R_CONNECT_OK#>", "<#R_CONNECT_NO#>", "<#MATCH_OK#>",
    "<#MATCH_NUM#>", "<#READY_OK#>", "<#GAME_BEGIN#>", "<#CLOSE_ROOM#>", "<#RE_CON_ROOM_ID#>",
    "<#READ_ALL_MESSAGE_2#>", "<#READ_ALL_MESSAGE#>", "<#!#>", "<#U_HEAD_LV_NAME#>", "<#SELF_IDENTITY#>",
    "<#DAY_TIME#>", "<#CLOSE_EYES#>", "<#ACTION_1#>", "<#ACTION_2#>", "<#SHERIFF_1#>", "<#SHERIFF_2#>",
    "<#VOTER_1#>", "<#SHERIFF_ELECTED#>", "<#CHANGE_KNOW_MESSAGE#>", "<#LAST_MESSAGE#>", "<#HUNTER_SKILL#>",
    "<#SHERIFF_ACTION#>", "<#VOTE#>", "<#VOTE_DIE#>", "<#VOTE_LAST_MESSAGE#>", "<#OPEN_EYES#>", "<#ALL_SAY#>",
    "<#GAME_FINISH#>", "<#WORF_TEAM#>", "<#PROP_CHECK#>", "<#WORF_KILL#>", "<#WORF_FINISH#>", "<#GUARD_ONE#>",
    "<#WARLOCK_ALL#>", "<#KILL_NIGHT#>", "<#SHERIFF_ALL#>", "<#SHERIFF_SEAT_ID#>", "<#PK_UP#>",
    "<#CHANGE_SAY_SHERIFF#>", "<#CHANGE_LAST_SPEAK#>", "<#ALL_SELECT_STICK#>", "<#PIAO_XING#>", "<#KILL_NOW#>",
    "<#DIE_BY_SEAT#>", "<#BOOM_NOW#>", "<#HUNTER_SID#>", "<#CHANGE_MONEY#>", "<#ZUANSHI_BUZU#>", "<#RENG_DJ#>",
    "<#CLEAN#>", "<#RECON_DJ#>", "<#IDENTITY_Q#>", "<#SELECT_IDENTITY#>", "<#SNATCH_IDENTITY#>",
};

// Appended to kStandardTags in main() to form the whole Bear vocabulary, so a tag belongs in one
// of the two lists, not both.
const std::vector<std::string> kBearOnlyTags = {
    "<#BEAR_IS_AOWU#>", "<#GAMESTATE_BEAR_AOWU#>", "<#GAMESTATE_WHITEWORF_KILL#>",
    "<#WHITE_KILL_ID#>", "<#GAMESTATE_WHITEWORF_KILL_2#>", "<#FIGHT#>",
};

// The lobby knows the standard tags but the gift and snatching ones, and these.
const std::vector<std::string> kLobbyNotTableTags = {"<#RENG_DJ#>", "<#CLEAN#>", "<#RECON_DJ#>", "<#ZUANSHI_BUZU#>",
                                                     "<#IDENTITY_Q#>", "<#SELECT_IDENTITY#>", "<#SNATCH_IDENTITY#>"};
// A tag the lobby decoder learns goes here, unless it is in kStandardTags already;
// checkVocabulary() stops the run when the counts differ.
const std::vector<std::string> kLobbyOnlyTags = {
    "<#CLOSE_ROOM1#>", "<#LOGIN_RES#>", "<#NEW_USER#>", "<#REGIN_OK#>", "<#REGIN_FALSE#>", "<#GONGGAO#>",
    "<#READ_MESSAGE#>", "<#REWARD#>", "<#REF_MONEY#>", "<#EXPBALL_NUM#>", "<#BUY_EXPBALL_OK#>",
    "<#BUY_EXPBALL_FALSE#>", "<#USE_BALL_OK#>", "<#USE_BALL_FALSE#>", "<#GET_EXP#>", "<#GET_SHARE_DAY#>",
    "<#SHARE_SUCCESS#>", "<#GET_PJ#>", "<#GET_TOLVABI#>", "<#TIXIAN_CHA#>", "<#GET_ALL_MAIL#>", "<#READ_MAIL_OK#>",
    "<#READ_MAIL_FAILD#>", "<#SEND_MAIL_OK#>", "<#SEND_MAIL_FAILD#>", "<#RECEIVE_MAIL#>", "<#IAP_BUY_OK#>",
    "<#IAP_BUY_ERR#>", "<#WECHAT_PAY#>", "<#WECHAT_PAY_ERROR#>", "<#WECHAT_CONFIRM_OK#>", "<#WECHAT_CONFIRM_FAILD#>",
    "<#ALI_PAI#>", "<#ALI_CONFIRM_OK#>", "<#ADD_FRIEND#>", "<#AGREE_FRIEND#>", "<#IS_ONLINE#>", "<#TEAM_FRIEND#>",
    "<#ALL_FRIEND#>", "<#FRIEND_TYPE#>", "<#PAIHANG#>", "<#F_PAIHANG#>", "<#CHENGJIU#>", "<#INVIT_INFO#>",
    "<#GOTO_TEAM#>", "<#ROOM_INFO#>", "<#REF_TEAM#>", "<#TEAM_MATCH_START#>", "<#CANCEL_TEAM_MATCH#>",
    "<#OUT_TEAM#>",
};

// Requests the client writes; a server that echoes one sends a tag the
// client does not know.
const std::vector<std::string> kRequestTags = {
    "<#P_NAME#>", "<#MATCH_BEGIN#>", "<#RE_CONNECT_2#>", "<#SET_READY#>", "<#REF_MONEY#>",
};

// ---- Messages the scripts do not send ----

std::vector<WireFields> players(int count) {
    const char* names[] = {"阿青", "Bruno", "Chen", "Dora", "小雨", "Felix", "Gus", "Hana", "Ivo", "Jun", "Kai", "Lena"};
    std::vector<WireFields> out;
    // Five fields a player, with numbers that differ from seat to seat so that a mixed-up record
    // shows: player 0 is "阿青", "nopic", 1, 0, 0 and player 11 is "Lena", "nopic", 12, 110, 11.
    // Names repeat from the thirteenth player on.
    for (int i = 0; i < count; ++i) out.push_back({names[i % 12], "nopic", 1 + i, 10 * i, i});
    return out;
}

// Joins groups of fields into one flat list. The grouping is for the reader of this code and
// leaves no trace in the result, so counts have to be written out as fields of their own.
WireFields concat(std::initializer_list<WireFields> parts) {
    WireFields all;
    for (const WireFields& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

WireFields playerList(int count) {
    // The count goes first, then the records without separators: playerList(6) gives 1 + 6 * 5 =
    // 31 fields.
    WireFields fields{count};
    for (const WireFields& record : players(count)) fields.insert(fields.end(), record.begin(), record.end());
    return fields;
}

// Each key becomes the seed name "message-<key>", and each value is the message's fields, tag
// first. Lists inside a message carry their own count, which must be changed along with the
// entries: in the wolf's READ_ALL_MESSAGE, 12 is followed by twelve flags and 4 by the four
// numbers 1, 5, 9 and 11. The table_bear and table_six_seats targets take these messages too.
std::map<std::string, WireFields> standardExtras() {
    return {
        {"OK", {"<#OK#>"}},
        {"NAME_OK", {"<#NAME_OK#>"}},
        {"R_CONNECT_OK", {"<#R_CONNECT_OK#>"}},
        {"R_CONNECT_NO", {"<#R_CONNECT_NO#>"}},
        {"CLOSE_ROOM", {"<#CLOSE_ROOM#>"}},
        {"RE_CON_ROOM_ID", {"<#RE_CON_ROOM_ID#>", 1001}},
        {"READ_ALL_MESSAGE_2", {"<#READ_ALL_MESSAGE_2#>", 12, 1}},
        {"READ_ALL_MESSAGE-wolf",
         concat({{"<#READ_ALL_MESSAGE#>"}, playerList(12), {16, 0, 1, 3, 7}, {12, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1},
                 {4, 1, 5, 9, 11}, {1}})},
        {"READ_ALL_MESSAGE-villager",
         concat({{"<#READ_ALL_MESSAGE#>"}, playerList(6), {8, 1, 0, -1, -1}, {6, 1, 1, 0, 1, 1, 1}, {0}})},
        {"KEEP_ALIVE", {"<#!#>"}},
        {"HUNTER_SID", {"<#HUNTER_SID#>", 6}},
        {"ZUANSHI_BUZU", {"<#ZUANSHI_BUZU#>"}},
        {"RENG_DJ-bad", {"<#RENG_DJ#>", 4, 2, 50, 60}},
        {"RENG_DJ-good", {"<#RENG_DJ#>", 4, 103, 0, 0}},
        {"RECON_DJ", {"<#RECON_DJ#>", 2, 3, 3, 1, 10, 20, 101, 0, 0, 101, 0, 0, 5, 1, 200, 0, 0}},
        {"IDENTITY_Q", {"<#IDENTITY_Q#>"}},
        {"SELECT_IDENTITY", {"<#SELECT_IDENTITY#>", 2, 1}},
        {"SNATCH_IDENTITY", {"<#SNATCH_IDENTITY#>", 1, 0, 1}},
        {"KILL_NIGHT", {"<#KILL_NIGHT#>", 1}},
        {"unknown-tag", {"<#NOT_A_TAG#>", "<#OK#>"}},
    };
}

// Messages in the form of the Bear table. Its READ_ALL_MESSAGE has one more number between the tag
// and the player list (3 and -1 here), where the standard one goes straight to the list, so the
// two forms can't be swapped. HUNTER_SKILL puts a KILL_NIGHT message in front of its own tag in
// the same seed.
std::map<std::string, WireFields> bearExtras() {
    return {
        {"READ_ALL_MESSAGE-king",
         concat({{"<#READ_ALL_MESSAGE#>", 3}, playerList(12), {16, 3, 5, 1, 0, -1},
                 {12, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {3, 3, 8, 10}, {0}})},
        {"READ_ALL_MESSAGE-bear",
         concat({{"<#READ_ALL_MESSAGE#>", -1}, playerList(6), {2, 2, -1, 0, 3, 4}, {6, 1, 1, 1, 1, 0, 1}, {1}})},
        {"SELF_IDENTITY-king", {"<#SELF_IDENTITY#>", 4, 0, 4}},
        {"SELF_IDENTITY-knight", {"<#SELF_IDENTITY#>", 7, 5, -1}},
        {"ACTION_2", {"<#ACTION_2#>"}},
        {"WORF_TEAM", {"<#WORF_TEAM#>", 3, 3, 8, 10}},
        {"PROP_CHECK", {"<#PROP_CHECK#>", 3, 0}},
        {"HUNTER_SKILL", {"<#KILL_NIGHT#>", 1, "<#HUNTER_SKILL#>"}},
        {"BEAR_IS_AOWU", {"<#BEAR_IS_AOWU#>", 1}},
        {"GAMESTATE_BEAR_AOWU", {"<#GAMESTATE_BEAR_AOWU#>"}},
        {"GAMESTATE_WHITEWORF_KILL", {"<#GAMESTATE_WHITEWORF_KILL#>"}},
        {"WHITE_KILL_ID", {"<#WHITE_KILL_ID#>", 4}},
        {"GAMESTATE_WHITEWORF_KILL_2", {"<#GAMESTATE_WHITEWORF_KILL_2#>"}},
        {"FIGHT", {"<#FIGHT#>", 5, 8, 0}},
    };
}

// A 6-seat table told of seats it does not have: the own seat, a death, the
// speaker, the sheriff, a vote, a gift's receiver beyond seat 5.
std::map<std::string, WireFields> sixSeatExtras() {
    // Each value is a run of several messages in one stream, since a seat number needs a table set
    // up before it. The first lists 6 players, seats 0 to 5, and then sends 9, 7 and 8 where seats
    // go. The second lists 12 players, twice what a 6-seat table holds.
    return {
        {"beyond-own-seat",
         concat({{"<#U_HEAD_LV_NAME#>"}, playerList(6),
                 {"<#SELF_IDENTITY#>", 7, 1, "<#DAY_TIME#>", 1, "<#CLOSE_EYES#>", "<#ACTION_1#>", "<#OPEN_EYES#>",
                  "<#KILL_NOW#>", 9, "<#CHANGE_SAY_SHERIFF#>", 7, "<#RENG_DJ#>", 8, 101, 0, 0}})},
        {"beyond-others",
         concat({{"<#U_HEAD_LV_NAME#>"}, playerList(12),
                 {"<#SELF_IDENTITY#>", 5, 4, "<#DAY_TIME#>", 1, "<#SHERIFF_ALL#>", 3, 2, 6, 11, "<#SHERIFF_SEAT_ID#>",
                  11, "<#ALL_SELECT_STICK#>", 3, 0, 6, 5, 11, 6, 2, "<#PIAO_XING#>", 1, 6, 6, 11, -1, 8, 6, 2, 11,
                  "<#DIE_BY_SEAT#>", 6, "<#HUNTER_SID#>", 10, "<#KILL_NOW#>", 6, "<#VOTE_DIE#>"}})},
    };
}

// The four-field record of the lobby's lists, led by an id. It is not the five-field record that
// players() makes for the tables.
WireFields player(const std::string& id, const std::string& name, int level) {
    return {id, name, "nopic", level};
}

// Count first, then the rows: two players give 1 + 2 * 4 = 9 fields, and no rows give a single 0.
WireFields playerRows(std::initializer_list<WireFields> rows) {
    WireFields fields{int(rows.size())};
    for (const WireFields& row : rows) fields.insert(fields.end(), row.begin(), row.end());
    return fields;
}

WireFields accountData() {
    WireFields fields{"<#READ_MESSAGE#>", "p1", "p2", "p3", "p4", "p5", "p6", "u7", "小明", 5, 340, 1200,
                      "http://heads.example/u7.png", 88, "未绑定"};
    // Fourteen numbers in a row with no count before them, so adding or dropping one shifts what
    // the decoder reads after them.
    for (int counter : {40, 21, 8, 5, 12, 6, 4, 2, 6, 3, 5, 3, 5, 2}) fields.emplace_back(counter);
    // The first list is counted by playerRows(). What follows is not: 2 stands before one player,
    // 1 before the next and 0 at the end, so playerRows() can't build that part.
    return concat({fields, playerRows({player("f1", "Ann", 3), player("f2", "Bo&b", 9)}),
                   {2}, player("r1", "Cid", 2), {1}, player("r2", "Dee", 4), {0}});
}

WireFields teamRoom() {
    WireFields fields{"<#ROOM_INFO#>"};
    // The message has twelve slots and no count, so empty ones must be written as well. With the
    // tag and the closing 0 that makes 1 + 12 * 4 + 1 = 50 fields.
    for (int slot = 0; slot < 12; ++slot) {
        // Slots 0 to 2 hold "t0" to "t2" at levels 1 to 3; the other nine have the id "no", an
        // empty name and level 0.
        const WireFields p = slot < 3 ? player("t" + std::to_string(slot), "队员", slot + 1) : player("no", "", 0);
        fields.insert(fields.end(), p.begin(), p.end());
    }
    fields.emplace_back(0);
    return fields;
}

// The lobby's counterpart of standardExtras(), with the same naming of seeds. Some entries differ
// on purpose from a plain answer: the third mail of GET_ALL_MAIL repeats the first, id 7 and all,
// and login-session strings many answers together so that later ones meet the state that earlier
// ones left.
std::map<std::string, WireFields> lobbyExtras() {
    return {
        {"LOGIN_RES-ok", {"<#LOGIN_RES#>", 1, "u7", 1}},
        {"LOGIN_RES-refused", {"<#LOGIN_RES#>", 0}},
        {"NEW_USER", {"<#NEW_USER#>"}},
        {"REGIN_OK", {"<#REGIN_OK#>"}},
        {"REGIN_FALSE", {"<#REGIN_FALSE#>"}},
        {"GONGGAO", {"<#GONGGAO#>", 1, "http://notice.example/n.png"}},
        {"READ_MESSAGE", accountData()},
        {"REWARD", {"<#REWARD#>", 20}},
        {"REF_MONEY", {"<#REF_MONEY#>", 88}},
        {"EXPBALL_NUM", {"<#EXPBALL_NUM#>", 3}},
        {"BUY_EXPBALL_OK", {"<#BUY_EXPBALL_OK#>"}},
        {"BUY_EXPBALL_FALSE", {"<#BUY_EXPBALL_FALSE#>"}},
        {"USE_BALL_OK", {"<#USE_BALL_OK#>"}},
        {"USE_BALL_FALSE", {"<#USE_BALL_FALSE#>"}},
        {"GET_EXP", {"<#GET_EXP#>", 340, 6}},
        {"GET_SHARE_DAY", {"<#GET_SHARE_DAY#>", 3, 1}},
        {"SHARE_SUCCESS", {"<#SHARE_SUCCESS#>", 5}},
        {"GET_PJ", {"<#GET_PJ#>", 5, 2, 24}},
        {"GET_TOLVABI", {"<#GET_TOLVABI#>", "ali@example", 120}},
        {"TIXIAN_CHA", {"<#TIXIAN_CHA#>", 2, 1, "2017-03-01", 50, 0, 2, "2017-03-09", 20, 1}},
        {"GET_ALL_MAIL",
         {"<#GET_ALL_MAIL#>", 3, 7, "f1", "Ann", "nopic", 3, 1, 2, 0, 8, "f2", "Bob", "nopic", 9, 2, 1, 1, 7, "f1", "Ann",
          "nopic", 3, 1, 2, 0}},
        {"READ_MAIL_OK", {"<#READ_MAIL_OK#>", 7}},
        {"READ_MAIL_FAILD", {"<#READ_MAIL_FAILD#>"}},
        {"SEND_MAIL_OK", {"<#SEND_MAIL_OK#>"}},
        {"SEND_MAIL_FAILD", {"<#SEND_MAIL_FAILD#>"}},
        {"RECEIVE_MAIL", {"<#RECEIVE_MAIL#>"}},
        {"IAP_BUY_OK", {"<#IAP_BUY_OK#>", 60}},
        {"IAP_BUY_ERR", {"<#IAP_BUY_ERR#>"}},
        {"WECHAT_PAY", {"<#WECHAT_PAY#>", "app", "partner", "prepay", "Sign=WXPay", "nonce", "1490000000"}},
        {"WECHAT_PAY_ERROR", {"<#WECHAT_PAY_ERROR#>"}},
        {"WECHAT_CONFIRM_OK", {"<#WECHAT_CONFIRM_OK#>"}},
        {"WECHAT_CONFIRM_FAILD", {"<#WECHAT_CONFIRM_FAILD#>"}},
        {"ALI_PAI", {"<#ALI_PAI#>", "order=1&sign=2"}},
        {"ALI_CONFIRM_OK", {"<#ALI_CONFIRM_OK#>"}},
        {"ADD_FRIEND", concat({{"<#ADD_FRIEND#>"}, player("f3", "Eve", 7)})},
        {"AGREE_FRIEND", concat({{"<#AGREE_FRIEND#>"}, player("f3", "Eve", 7), {1}})},
        {"IS_ONLINE", {"<#IS_ONLINE#>", 2, "f1", 1, "f2", 3}},
        {"TEAM_FRIEND", concat({{"<#TEAM_FRIEND#>"}, playerRows({player("f1", "Ann", 3), player("f4", "Fay", 1)})})},
        {"ALL_FRIEND", {"<#ALL_FRIEND#>"}},
        {"FRIEND_TYPE", {"<#FRIEND_TYPE#>"}},
        {"PAIHANG", concat({{"<#PAIHANG#>"}, playerRows({player("a", "A", 30), player("b", "B", 29), player("c", "C", 8)})})},
        {"F_PAIHANG", {"<#F_PAIHANG#>", 2, "f1", "nopic", "f2", "cph_head_3.png"}},
        {"CHENGJIU", {"<#CHENGJIU#>", 3, 0, 5, 1, 2, 3, 9}},
        {"INVIT_INFO", concat({{"<#INVIT_INFO#>", 10}, player("t0", "Gus&Co", 12)})},
        {"GOTO_TEAM", {"<#GOTO_TEAM#>"}},
        {"ROOM_INFO", teamRoom()},
        {"REF_TEAM", {"<#REF_TEAM#>"}},
        {"TEAM_MATCH_START", concat({teamRoom(), {"<#TEAM_MATCH_START#>"}})},
        {"CANCEL_TEAM_MATCH", {"<#CANCEL_TEAM_MATCH#>"}},
        {"OUT_TEAM", {"<#OUT_TEAM#>"}},
        {"CLOSE_ROOM1", {"<#CLOSE_ROOM1#>", "<#OK#>"}},
        {"PROP_CHECK", {"<#PROP_CHECK#>", 3, 0}},
        {"GAME_OK", {"<#GAME_OK#>"}},
        {"login-session",
         concat({{"<#LOGIN_RES#>", 1, "u7", 1}, accountData(), {"<#REF_MONEY#>", 90, "<#GET_PJ#>", 3, 1, 3},
                 {"<#GET_ALL_MAIL#>", 1, 9, "f2", "Bob", "nopic", 9, 1, 1, 0, "<#READ_MAIL_OK#>", 9},
                 {"<#ADD_FRIEND#>"}, player("f5", "Gil", 2), {"<#AGREE_FRIEND#>"}, player("f5", "Gil", 2), {0},
                 {"<#IS_ONLINE#>", 1, "f5", 1}, teamRoom(), {"<#OUT_TEAM#>", "<#CLOSE_ROOM#>"}})},
    };
}

// ---- The chat records ----

std::string chatRecord(const std::string& name, const std::string& text) {
    // Name and text are pasted in as they are, so the caller must escape them for JSON. A bare
    // quote would end the string early; record-escapes therefore passes a backslash before its
    // quotes.
    return "{\"cmd\":\"msg\",\"u_info\":{\"u_name\":\"" + name + "\",\"u_message\":\"" + text + "\"}}";
}

std::map<std::string, std::string> chatSeeds() {
    // Well-formed records first, then texts that go wrong at different depths: no JSON at all, the
    // wrong outer type, a missing or mistyped key, a missing last brace. ServerWire::text() frames
    // each of them whole, so the fault lies in the text and not in its length prefix.
    std::map<std::string, std::string> seeds = {
        {"record", ServerWire::text(chatRecord("Ann", "hi"))},
        {"record-escapes", ServerWire::text(chatRecord("say \\\"hi\\\"", "two\\nlines\\u0001 back\\\\slash"))},
        {"record-chinese", ServerWire::text(chatRecord("狼人", "天黑请闭眼 🌙"))},
        {"record-empty", ServerWire::text(chatRecord("", ""))},
        {"not-json", ServerWire::text("not json")},
        {"array", ServerWire::text("[1,2]")},
        {"no-cmd", ServerWire::text("{\"u_info\":{\"u_name\":\"a\",\"u_message\":\"b\"}}")},
        {"cmd-number", ServerWire::text("{\"cmd\":5,\"u_info\":{\"u_name\":\"a\",\"u_message\":\"b\"}}")},
        {"info-text", ServerWire::text("{\"cmd\":\"msg\",\"u_info\":\"a: b\"}")},
        {"unclosed", ServerWire::text("{\"cmd\":\"msg\",\"u_info\":{\"u_name\":\"a\",\"u_message\":\"b\"}")},
    };
    // More records than the chat keeps.
    std::string many;
    // One seed holding the records of p0 to p54 back to back.
    for (int i = 0; i < 55; ++i) many += ServerWire::text(chatRecord("p" + std::to_string(i), "m"));
    seeds["records-55"] = many;
    return seeds;
}

// ---- The game scripts as streams of server bytes ----

struct ScriptStreams {
    std::string whole;                           // every send step in order
    std::map<std::string, std::string> byTag;    // first message of each tag
};

// Plays the script's send steps for the seat holding `identity`: every send,
// whatever its condition (more tags in one seed), names resolved as the
// local server resolves them (identities as the script's table sends them),
// an expect binding its default; no one dies, so the living wolf is the
// highest wolf seat.
ScriptStreams streamOf(const tools::TableScript& script, int identity) {
    std::map<std::string, int> names;
    // Keeps the seat usable as an index should seatOf() give a negative number.
    const int self = std::max(0, script.seatOf(identity));
    names["self"] = self;
    names["selfIdentity"] = script.wireIdentity(self);
    // Not raised to 0 as the own seat is: whatever seatOf() gives for a script without a king goes
    // into the message unchanged.
    names["king"] = script.seatOf(12);
    names["room"] = script.room;
    names["livingWolf"] = -1;
    for (int seat = 0; seat < script.seats(); ++seat) {
        // A later match overwrites an earlier one, which is how the highest seat wins: identities
        // 1, 0, 4, 0 give seat 3. Code 12 counts as a wolf only in a Bear script. With no match
        // the -1 set above stays.
        const int code = script.identities[size_t(seat)];
        if (code == 0 || (script.bear && code == 12)) names["livingWolf"] = seat;
    }
    ScriptStreams out;
    for (const tools::ScriptStep& step : script.steps) {
        // Bound as the steps go by, so that sends further down the script see the value. A later
        // expect with the same name replaces it.
        if (step.kind == tools::ScriptStep::Kind::Expect && !step.bindAs.empty()) {
            names[step.bindAs] = step.defaultValue;
        }
        // Steps of other kinds put nothing on the wire.
        if (step.kind != tools::ScriptStep::Kind::Send) continue;
        WireFields fields{step.tag};
        for (const std::string& token : step.fields) {
            // The first character decides how a token is read: a quote for text, a dollar sign for
            // a name, and a number otherwise. A token must not be empty, as front() would have
            // nothing to read.
            if (token.front() == '"') {
                // Cuts the first and last character, the two quotes, so "abc" in the script is
                // sent as abc.
                fields.emplace_back(token.substr(1, token.size() - 2));
            } else if (token.front() != '$') {
                // Text that is not a number becomes 0 without an error.
                fields.emplace_back(std::atoi(token.c_str()));
            } else if (token.rfind("$identityOf:", 0) == 0) {
                // The prefix "$identityOf:" is 12 characters long and the rest is a name that
                // stands for a seat: "$identityOf:king" looks up the king's seat, then sends the
                // identity of that seat. This case has to come before the plain "$" one, which
                // would take the whole token for a name.
                fields.emplace_back(script.wireIdentity(names[token.substr(12)]));
            } else {
                // A name that was never bound is created here by the map with the value 0, so a
                // misspelt one is sent as 0.
                fields.emplace_back(names[token.substr(1)]);
            }
        }
        const std::string bytes = ServerWire::encode(fields);
        // Messages follow each other directly, as they would on the connection.
        out.whole += bytes;
        // emplace() leaves an existing entry alone, which is what keeps the first message of a tag
        // and drops the later ones.
        out.byTag.emplace(step.tag, bytes);
    }
    return out;
}

// Every game script of the local table server (tools/scripts/*.game), by
// file name: a script added there seeds the corpora at the next run.
struct GameScript {
    std::string name;  // the file's stem
    tools::TableScript script;
};

std::vector<GameScript> gameScripts(const fs::path& source) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(source / "tools" / "scripts")) {
        // Subfolders are not searched.
        if (entry.is_regular_file() && entry.path().extension() == ".game") files.push_back(entry.path());
    }
    // The order of a directory walk is unspecified. Sorting fixes which script comes first, and
    // with it which script supplies the seed of a tag that several of them send.
    std::sort(files.begin(), files.end());
    std::vector<GameScript> scripts;
    for (const fs::path& file : files) {
        GameScript game{file.stem().string(), {}};
        std::string error;
        // One script that can't be read ends the run, so that its seeds don't quietly drop out of
        // the corpora.
        if (!tools::TableScript::load(file.string(), game.script, error)) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
            std::exit(1);
        }
        scripts.push_back(std::move(game));
    }
    // A folder without scripts counts as an error too; otherwise the run would end well with the
    // game seeds gone.
    if (scripts.empty()) {
        std::fprintf(stderr, "no game scripts under %s\n", (source / "tools" / "scripts").c_str());
        std::exit(1);
    }
    return scripts;
}

// The identity codes of the scripts, by the names the seeds carry.
std::string identityName(int identity) {
    switch (identity) {
        case 0: return "wolf";
        case 1: return "villager";
        case 2: return "hunter";
        case 3: return "prophet";
        case 4: return "witch";
        case 5: return "guard";
        case 10: return "bear";
        case 11: return "knight";
        case 12: return "king";
        // A code without a name still gets its own, such as "identity7". Two codes must not share
        // a name, because Corpus::add() refuses a second seed of the same name.
        default: return "identity" + std::to_string(identity);
    }
}

// ---- The golden fixtures ----

std::vector<std::pair<std::string, std::string>> goldenCases(const fs::path& file) {
    std::vector<std::pair<std::string, std::string>> cases;
    // A file that can't be opened gives no lines and so an empty list, not an error.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and comment lines hold no case.
        if (line.empty() || line[0] == '#') continue;
        // The last ": " splits name from bytes, so a name may contain one itself: "a: b: 00 05" is
        // the case "a: b" with the two bytes 0 and 5.
        const size_t colon = line.rfind(": ");
        if (colon == std::string::npos) continue;
        // The + 2 steps over the colon and the space. What is left is read as hex numbers parted
        // by blanks, one byte each.
        std::istringstream hex(line.substr(colon + 2));
        std::string bytes, byte;
        while (hex >> byte) bytes += char(std::strtol(byte.c_str(), nullptr, 16));
        cases.emplace_back(line.substr(0, colon), bytes);
    }
    return cases;
}

// ---- Output ----

std::string fileName(const std::string& text) {
    // Turns any text into a name fit for a file or a dictionary key. A run of other characters
    // becomes one underscore, and none is put at the start, after a dash or at the end:
    // "script-<#VOTE_DIE#>" becomes "script-VOTE_DIE". Text without a plain character gives an
    // empty name.
    std::string name;
    for (char c : text) {
        // Tested by ASCII range, so each byte of a Chinese character counts as a separator
        // whatever the locale.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (plain) {
            name += c;
        } else if (!name.empty() && name.back() != '_' && name.back() != '-') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    // Binary mode keeps the platform from changing line ends, which would alter seeds that contain
    // the byte 0x0a.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // One test for both failures: a stream that did not open also fails the write.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

// The seed directory of one fuzz target. It starts out empty and takes each name once.
class Corpus {
public:
    explicit Corpus(fs::path dir) : _dir(std::move(dir)) {
        // Seeds that are no longer produced would otherwise stay behind. Whatever else lies in the
        // directory goes too, so files put there by hand don't outlive a run.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void add(const std::string& name, const std::string& bytes) {
        const std::string file = fileName(name);
        // Checks the cleaned name, since two different texts can clean to the same one ("a b" and
        // "a_b"). Without this the second seed would overwrite the first unnoticed.
        if (!_names.insert(file).second) {
            std::fprintf(stderr, "seed %s written twice\n", file.c_str());
            std::exit(1);
        }
        writeFile(_dir / file, bytes);
    }

private:
    fs::path _dir;
    std::set<std::string> _names;
};

// libFuzzer's dictionary: each tag as the client reads it (its length, then
// its bytes) and bare.
void writeDictionary(const fs::path& path, const std::string& title, const std::vector<std::string>& tags,
                     const std::vector<int>& moreInts = {}) {
    std::string text = "# " + title + "\n# Generated by fuzz_make_corpus: each tag with its length prefix, and bare.\n";
    // Writes bytes as a quoted dictionary value. Printable ASCII stays as it is; the quote, the
    // backslash and all other bytes become \x and two hex digits, so a zero byte is written \x00.
    auto quoted = [](const std::string& bytes) {
        std::string out = "\"";
        // Unsigned matters: a byte such as 0xe7 held in a signed char would be negative, and %02x
        // would print eight digits, not two.
        for (unsigned char c : bytes) {
            if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
                out += char(c);
            } else {
                // Room for the backslash, the x, two digits and the closing zero.
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                out += hex;
            }
        }
        return out + "\"";
    };
    for (const std::string& tag : tags) {
        const std::string name = fileName(tag);
        // The two prefixes keep the keys of both forms apart: <#VOTE#> gives tag_VOTE and
        // bare_VOTE.
        text += "tag_" + name + "=" + quoted(ServerWire::text(tag)) + "\n";
        text += "bare_" + name + "=" + quoted(tag) + "\n";
    }
    // Counts and seats that matter: nobody, the table's edges, a list bound.
    text += "int_minus1=" + quoted(ServerWire::int32(-1)) + "\n";
    text += "int_12=" + quoted(ServerWire::int32(12)) + "\n";
    text += "int_4096=" + quoted(ServerWire::int32(4096)) + "\n";
    text += "int_4097=" + quoted(ServerWire::int32(4097)) + "\n";
    text += "int_max=" + quoted(ServerWire::int32(0x7fffffff)) + "\n";
    // The values must differ from the fixed ones above, or a key would appear twice.
    for (int value : moreInts) text += "int_" + std::to_string(value) + "=" + quoted(ServerWire::int32(value)) + "\n";
    writeFile(path, text);
}

// The chat carries one length-prefixed JSON text per message.
void writeChatDictionary(const fs::path& path) {
    std::string text = "# JSON of the chat records\n# Generated by fuzz_make_corpus.\n";
    const std::vector<std::pair<std::string, std::string>> words = {
        {"key_cmd", "\\\"cmd\\\""},         {"value_msg", "\\\"msg\\\""},
        {"key_info", "\\\"u_info\\\""},     {"key_name", "\\\"u_name\\\""},
        {"key_message", "\\\"u_message\\\""}, {"open", "{"},
        {"close", "}"},                      {"colon", ":"},
        {"comma", ","},                      {"open_array", "["},
        {"close_array", "]"},                {"escape_unicode", "\\\\u0000"},
        {"surrogate", "\\\\ud83c\\\\udf19"}, {"escape_quote", "\\\\\\\""},
        {"true", "true"},                    {"null", "null"},
        {"number", "-1.5e308"},
    };
    for (const auto& [name, value] : words) text += name + "=\"" + value + "\"\n";
    writeFile(path, text);
}

// Stops the run when a tag list and its decoder have drifted apart. First each listed tag must be
// known, then the counts must agree, which catches a tag the decoder has and the list lacks. This
// proves the two equal only while the list has no repeats: a tag listed twice could make up for a
// missing one.
void checkVocabulary(const TableMessageDecoder& decoder, const std::vector<std::string>& tags, const char* what) {
    for (const std::string& tag : tags) {
        if (!decoder.knows(tag)) {
            std::fprintf(stderr, "%s: the decoder does not know %s\n", what, tag.c_str());
            std::exit(1);
        }
    }
    if (decoder.size() != tags.size()) {
        std::fprintf(stderr, "%s: the decoder knows %zu tags, the list holds %zu: update the list\n", what,
                     decoder.size(), tags.size());
        std::exit(1);
    }
}

// Which scripts seed a target.
enum class Scripts { Standard, All };

// The seeds of one table target: of each script, the whole game as each of
// its identities sees it (wholeGames) and the first message of each tag;
// then the extra messages and the golden fixtures.
void tableCorpus(const fs::path& source, const std::string& target, const std::map<std::string, WireFields>& extras,
                 const std::vector<std::pair<std::string, std::string>>& golden, Scripts which,
                 bool wholeGames = true) {
    // Empties the target's directory before a script is loaded.
    Corpus corpus(source / "fuzz" / "corpus" / target);
    // Shared by all scripts of the target, so a tag is seeded once, from the first script in file
    // order that sends it.
    std::set<std::string> tagsSeeded;
    for (const GameScript& game : gameScripts(source)) {
        // A Bear script sends messages in a form of its own, so a target for the standard decoder
        // leaves it out.
        if (which == Scripts::Standard && game.script.bear) continue;
        // A set, so that an identity held by several seats is played once, and in rising order.
        // Identities 1, 0, 4, 0, 3, 1 give four games, for 0, 1, 3 and 4, and the single messages
        // are those sent to identity 0.
        const std::set<int> identities(game.script.identities.begin(), game.script.identities.end());
        for (int identity : identities) {
            // Needed even when whole games are off, because the single messages below come from
            // the same pass.
            const ScriptStreams streams = streamOf(game.script, identity);
            if (wholeGames) corpus.add("game-" + game.name + "-" + identityName(identity), streams.whole);
            // The messages as the first identity's seat gets them.
            if (identity != *identities.begin()) continue;
            for (const auto& [tag, bytes] : streams.byTag) {
                // insert() reports whether the tag is new, so the test and the note that it has
                // been seeded are one step.
                if (tagsSeeded.insert(tag).second) corpus.add("script-" + tag, bytes);
            }
        }
    }
    // The prefixes "game-", "script-", "message-" and "golden-" keep the four sources from
    // clashing over a name.
    for (const auto& [name, fields] : extras) corpus.add("message-" + name, ServerWire::encode(fields));
    int index = 0;
    // The number, counted from 1, keeps fixtures with equal names apart.
    for (const auto& [name, bytes] : golden) corpus.add("golden-" + std::to_string(++index) + "-" + name, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <source dir>\n", argv[0]);
        // 2 stands for a wrong call; the failures further in exit with 1.
        return 2;
    }
    const fs::path source = argv[1];
    const auto golden = goldenCases(source / "tests" / "support" / "fixtures" / "wire" / "golden.txt");

    std::vector<std::string> bearTags = kStandardTags;
    bearTags.insert(bearTags.end(), kBearOnlyTags.begin(), kBearOnlyTags.end());
    // Both table lists are checked before a file is touched, so a list that is out of date leaves
    // the old output in place.
    checkVocabulary(StandardTableMessages::vocabulary("corpus"), kStandardTags, "standard table");
    checkVocabulary(BearTableMessages::vocabulary("corpus"), bearTags, "Bear table");

    // The request tags are added to a copy made for the dictionary. In kStandardTags itself they
    // would fail the check above, which allows no more tags than the decoder has.
    std::vector<std::string> standardDict = kStandardTags;
    standardDict.insert(standardDict.end(), kRequestTags.begin(), kRequestTags.end());
    std::vector<std::string> bearDict = bearTags;
    bearDict.insert(bearDict.end(), kRequestTags.begin(), kRequestTags.end());

    tableCorpus(source, "table_standard", standardExtras(), golden, Scripts::Standard);
    writeDictionary(source / "fuzz" / "table_standard.dict", "Tags of the standard table messages", standardDict);

    std::map<std::string, WireFields> bear = standardExtras();
    // The prefix matters because this assignment overwrites: a Bear message with the name of a
    // standard one would replace it.
    for (auto& [name, fields] : bearExtras()) bear["bear-" + name] = fields;
    tableCorpus(source, "table_bear", bear, golden, Scripts::All);
    writeDictionary(source / "fuzz" / "table_bear.dict", "Tags of the Bear table messages", bearDict);

    // The 6-seat tables in play: both decoders take every seed.
    std::map<std::string, WireFields> six = bear;
    for (auto& [name, fields] : sixSeatExtras()) six["six-" + name] = fields;
    tableCorpus(source, "table_six_seats", six, golden, Scripts::All);
    // The Bear dictionary covers both decoders, as it begins with the standard tags. The extra
    // numbers are the edge of a 6-seat table: 5 is its last seat and 6 the first one beyond.
    writeDictionary(source / "fuzz" / "table_six_seats.dict", "Tags of the Bear and standard table messages", bearDict,
                    {5, 6});

    std::vector<std::string> lobbyTags;
    for (const std::string& tag : kStandardTags) {
        // The tags in kLobbyNotTableTags are the ones taken out: <#CLEAN#> is dropped here, while
        // <#VOTE#> stays.
        if (std::find(kLobbyNotTableTags.begin(), kLobbyNotTableTags.end(), tag) == kLobbyNotTableTags.end()) {
            lobbyTags.push_back(tag);
        }
    }
    lobbyTags.insert(lobbyTags.end(), kLobbyOnlyTags.begin(), kLobbyOnlyTags.end());
    // Runs after the table corpora have been written, so a stale lobby list stops the run with
    // those already renewed and the lobby and chat output untouched.
    checkVocabulary(LobbyMessages::vocabulary("corpus"), lobbyTags, "lobby");
    std::vector<std::string> lobbyDict = lobbyTags;
    lobbyDict.insert(lobbyDict.end(), kRequestTags.begin(), kRequestTags.end());
    // The table's messages reach the lobby one by one, not as whole games.
    tableCorpus(source, "lobby", lobbyExtras(), golden, Scripts::Standard, false);
    writeDictionary(source / "fuzz" / "lobby.dict", "Tags of the login and lobby messages", lobbyDict);

    // The chat has no scripts or tag messages, so it is filled here and not through tableCorpus().
    Corpus chat(source / "fuzz" / "corpus" / "chat");
    for (const auto& [name, bytes] : chatSeeds()) chat.add("chat-" + name, bytes);
    int index = 0;
    // The fixtures go to the chat as well, as input that was not made for it. The numbering starts
    // again at 1, which clashes with nothing because each target has its own directory.
    for (const auto& [name, bytes] : golden) chat.add("golden-" + std::to_string(++index) + "-" + name, bytes);
    writeChatDictionary(source / "fuzz" / "chat.dict");
    return 0;
}
