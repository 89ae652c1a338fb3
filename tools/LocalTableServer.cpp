/*
 * Plays a table script against one connected client on a background thread. run() accepts the
 * connection, takes a greeting and hands the steps in order to runStep(), which writes through
 * sendMessage() or waits through pumpUntil(). Incoming bytes pass from pump() into _inbox and on
 * to parseRequests(), which files each request twice: in _requests, under _mutex, for the getters,
 * and in _pending, for the script thread's takeRequest(). Messages also go through track(), whose
 * notes sendSnapshot() later turns into the state told to a client that rejoins. stop() raises
 * _stopping and writes a byte to the wake pipe, which the polls here watch next to their sockets.
 */
#include "LocalTableServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "ScriptThread.h"

namespace tools {

namespace {

// The client's requests at a table and the types of their fields ('i' int, 's' text).
const std::map<std::string, std::string>& requestFields() {
    // One letter per field, in wire order: "si" is a text followed by an integer, and an empty
    // string is a tag without fields. parseRequests() hangs up on a tag reported as unknown, so a
    // request the client may send needs its row here.
    static const std::map<std::string, std::string> table = {
        {"<#MATCH_BEGIN#>", "s"},     {"<#TEAM_MATCH_BEGIN#>", "ss"}, {"<#RE_CONNECT_2#>", "is"},
        {"<#RE_CONNECT_1#>", "is"},   {"<#P_NAME#>", "s"},            {"<#PROP_CHECK#>", "i"},
        {"<#WORF_KILL#>", "i"},       {"<#GUARD_ONE#>", "i"},         {"<#WARLOCK_SAFE#>", ""},
        {"<#WARLOCK_KILL#>", "i"},    {"<#SHERIFF_UP#>", ""},         {"<#SHERIFF_DOWN#>", ""},
        {"<#FINISH_SPEAK#>", ""},     {"<#SELECT_SHERIFF_ID#>", "i"}, {"<#SELECT_DIE_ID#>", "i"},
        {"<#SHERIFF_L_R#>", "i"},     {"<#HUNTER_KILL#>", "ii"},      {"<#SHERIFF_FLY#>", "ii"},
        {"<#BOOM#>", ""},             {"<#CHANGE_MONEY#>", "si"},     {"<#RENG_DJ#>", "ii"},
        {"<#CLEAN#>", "i"},           {"<#SELECT_IDENTITY#>", "i"},   {"<#MATCH_END#>", ""},
        {"<#SET_READY#>", ""},        {"<#BOOM_KILL#>", "i"},         {"<#FIGHT#>", "i"},
    };
    return table;
}

// The states of the Bear rules' own tags.
const std::map<std::string, int>& bearStateTags() {
    // track() looks here after stateTags(), and only for a Bear script, so a tag found in both
    // tables would take the number given here.
    static const std::map<std::string, int> table = {
        {"<#GAMESTATE_BEAR_AOWU#>", 18},
        {"<#FIGHT#>", 19},
        {"<#GAMESTATE_WHITEWORF_KILL#>", 20},
        {"<#GAMESTATE_WHITEWORF_KILL_2#>", 21},
    };
    return table;
}

// Game state numbers the standard table's phase tags stand for.
const std::map<std::string, int>& stateTags() {
    // The number of the last such tag goes out in the rejoin snapshot. A tag without a row leaves
    // the tracked state as it was.
    static const std::map<std::string, int> table = {
        {"<#SELF_IDENTITY#>", 0},   {"<#CLOSE_EYES#>", 1},       {"<#ACTION_1#>", 2},
        {"<#ACTION_2#>", 3},        {"<#SHERIFF_1#>", 4},        {"<#SHERIFF_2#>", 5},
        {"<#VOTER_1#>", 6},         {"<#SHERIFF_ELECTED#>", 7},  {"<#CHANGE_KNOW_MESSAGE#>", 8},
        {"<#LAST_MESSAGE#>", 9},    {"<#HUNTER_SKILL#>", 10},    {"<#SHERIFF_ACTION#>", 11},
        {"<#VOTE#>", 12},           {"<#VOTE_DIE#>", 13},        {"<#VOTE_LAST_MESSAGE#>", 14},
        {"<#OPEN_EYES#>", 15},      {"<#ALL_SAY#>", 16},         {"<#GAME_FINISH#>", 999},
    };
    return table;
}

}  // namespace

LocalTableServer::LocalTableServer(TableScript script, Options options)
    : _script(std::move(script)), _options(std::move(options)) {
    // A negative seat, for an identity nobody holds, becomes seat 0. The identity is then read
    // back from that seat, so _selfIdentity can differ from the one asked for in the options.
    _selfSeat = std::max(0, _script.seatOf(_options.selfIdentity));
    _selfIdentity = _script.identities.empty() ? 0 : _script.identities[static_cast<size_t>(_selfSeat)];
    // The names a script can use as "$self" and so on before any expect step has bound one of its
    // own; resolve() and the "name" condition look them up here.
    _names["self"] = _selfSeat;
    _names["selfIdentity"] = _script.wireIdentity(_selfSeat);
    _names["king"] = _script.seatOf(12);
    _names["room"] = _script.room;
}

LocalTableServer::~LocalTableServer() {
    // The thread has to be joined before the descriptors are closed, since it polls them until it
    // ends.
    stop();
    if (_listen >= 0) ::close(_listen);
    if (_wake[0] >= 0) ::close(_wake[0]);
    if (_wake[1] >= 0) ::close(_wake[1]);
}

bool LocalTableServer::start(std::string& error) {
    _listen = ScriptRequests::listenOn(_options.host, _options.port, _port, error);
    if (_listen < 0) return false;
    // The pipe must exist before the thread does, because the thread's first poll already watches
    // it. If it cannot be made, the listening socket stays open until the destructor closes it.
    if (::pipe2(_wake, O_CLOEXEC) != 0) {
        error = "pipe";
        return false;
    }
    _thread = std::thread([this] { run(); });
    return true;
}

void LocalTableServer::stop() {
    // Makes a second call, or a call without a successful start(), do nothing.
    if (!_thread.joinable()) return;
    // Set before the byte is written, so that a thread woken by the byte already finds the flag
    // raised.
    _stopping = true;
    const char byte = 0;
    [[maybe_unused]] ssize_t ignored = ::write(_wake[1], &byte, 1);
    _thread.join();
    // After the join no other thread uses _client, so the caller's thread may touch it.
    if (_client >= 0) {
        ::close(_client);
        _client = -1;
    }
}

bool LocalTableServer::finished() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _finished;
}

bool LocalTableServer::waitFinished(double seconds) const {
    std::unique_lock<std::mutex> lock(_mutex);
    // The predicate runs with _mutex held, so it reads the member itself: calling finished() here
    // would lock the same mutex twice. The result is false if the time runs out first.
    return _changed.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _finished; });
}

bool LocalTableServer::waitFor(double seconds, const std::function<bool()>& done) const {
    return ScriptThread::waitFor(_mutex, _changed, seconds, done);
}

bool LocalTableServer::completed() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _completed;
}

std::vector<TableRequest> LocalTableServer::requests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    // Returns a copy made under the lock, as the script thread may append while the caller reads.
    return _requests;
}

std::string LocalTableServer::failure() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _failure;
}

// Runs on the script thread and outside _mutex, so a trace callback may use the getters. It must
// not call stop(), which would have the thread join itself.
void LocalTableServer::note(const std::string& line) const {
    if (_options.trace) _options.trace(line);
}

void LocalTableServer::fail(const std::string& why) {
    note("server: " + why);
    // The script stops at once: the rest of it would play against a
    // connection that is gone.
    _failed = true;
    // Only the first reason is kept. When an unreadable request arrives during the wait for a
    // rejoin, the later "no rejoin greeting" is traced but does not replace it. Waiters are not
    // woken here: run() does that when it ends.
    std::lock_guard<std::mutex> lock(_mutex);
    if (_failure.empty()) _failure = why;
}

double LocalTableServer::scriptNow() const { return ScriptThread::now(_options.clock, _options.timeScale); }

void LocalTableServer::pumpUntil(double deadline, const std::function<bool()>& until) {
    // A client's clock moves with its frames: look at it often. Real time
    // is waited for in longer slices.
    const double sliceMs = _options.clock ? 2 : 200;
    // `until` is asked before the deadline is looked at, so a request that is already pending is
    // found even when no time is left.
    while (!_stopping && !_failed && !until()) {
        const double left = deadline - scriptNow();
        if (left <= 0) break;
        // Script seconds are turned back into real milliseconds: with timeScale 0.1, one second
        // left gives 100 ms, while five give 500 and are cut to the 200 ms slice. With a given
        // clock there is no such conversion, so the slice itself is used.
        const double leftMs = _options.clock ? sliceMs : left * _options.timeScale * 1000;
        // The floor of 1 ms keeps a tiny remainder from being cut to a timeout of 0, which would
        // make the loop spin.
        const int timeoutMs = static_cast<int>(std::max(1.0, std::min(leftMs, sliceMs)));
        if (_client >= 0) {
            pump(timeoutMs);
        } else {
            // pump() returns at once without a client, so the time is slept away on the wake pipe
            // instead. Script time goes on while nobody is connected, and stop() can still end the
            // sleep.
            pollfd wake{_wake[0], POLLIN, 0};
            ::poll(&wake, 1, timeoutMs);
        }
    }
}

// Waits in real time, whatever clock the script has. False means that the time ran out, the poll
// failed or stop() was called.
bool LocalTableServer::acceptClient(double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!_stopping) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd waits[2] = {{_listen, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        // An interrupted poll is no failure: it falls through with nothing to report and the loop
        // works out the time left again.
        if (::poll(waits, 2, static_cast<int>(std::min<long>(left.count(), 1000))) < 0 && errno != EINTR) return false;
        if (waits[1].revents) return false;
        if (!(waits[0].revents & POLLIN)) continue;
        int fd = ServerWire::acceptClient(_listen);
        if (fd < 0) continue;
        if (_client >= 0) ::close(_client);
        _client = fd;
        // Half a request or unread ones from the previous connection must not run into the new
        // client's. The index starts at -1, so the first connection is number 0.
        _inbox.clear();
        _pending.clear();
        ++_connectionIndex;
        return true;
    }
    return false;
}

// Reads what the client has written, waiting up to `timeoutMs`; false once the
// connection is gone.
bool LocalTableServer::pump(int timeoutMs) {
    if (_client < 0) return false;
    pollfd waits[2] = {{_client, POLLIN, 0}, {_wake[0], POLLIN, 0}};
    int ready = ::poll(waits, 2, timeoutMs);
    if (ready < 0) return errno == EINTR;
    // A stop also gives false, with the connection still open, so a caller that has to tell the
    // two apart must look at _stopping or _client.
    if (waits[1].revents) return false;
    // Nothing came within the time: the connection still stands.
    if (!(waits[0].revents & (POLLIN | POLLHUP | POLLERR))) return true;
    char buffer[4096];
    ssize_t n = ::recv(_client, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;  // still open: read on the next pump
    // Zero is the peer's orderly close, anything below it a broken connection; both end it the
    // same way. This does not fail the script, whose later steps go on without a client.
    if (n <= 0) {
        note("server: the client closed the connection");
        ::close(_client);
        _client = -1;
        return false;
    }
    _inbox.append(buffer, static_cast<size_t>(n));
    return parseRequests();
}

// Takes whole requests off the front of _inbox until only a part of one, or nothing, is left. One
// read may bring several requests, and one request may take several reads.
bool LocalTableServer::parseRequests() {
    for (;;) {
        TableRequest request;
        switch (ScriptRequests::next(_inbox, requestFields(), request)) {
            case ScriptRequests::Read::Partial: return true;  // wait for the rest
            case ScriptRequests::Read::Unreadable:
                fail(atStep() + "unreadable request");
                ::close(_client);
                _client = -1;
                return false;
            case ScriptRequests::Read::Unknown:
                // Without the field layout nothing after this can be read in step.
                fail(atStep() + "unknown request " + request.tag + ": closing the connection");
                ::close(_client);
                _client = -1;
                return false;
            case ScriptRequests::Read::Whole: break;
        }
        // Tells requests made before a drop from those made after it.
        request.connection = _connectionIndex;
        note("client -> " + request.text());
        {
            // The getters' copy goes in under the lock; _pending below belongs to the script
            // thread and needs none. The notify lets waitFor() look again at each request.
            std::lock_guard<std::mutex> lock(_mutex);
            _requests.push_back(request);
        }
        _changed.notify_all();
        _pending.push_back(std::move(request));
    }
}

bool LocalTableServer::takeRequest(const std::string& tag, TableRequest& request) {
    auto it = std::find_if(_pending.begin(), _pending.end(), [&](const TableRequest& r) { return r.tag == tag; });
    if (it == _pending.end()) return false;
    request = *it;
    // Drops the match and all that came before it: with A, B and C pending, taking B leaves only
    // C. The skipped ones remain in _requests. Without a match nothing is removed, so a caller can
    // try several tags in turn, as run() does for the greeting.
    _pending.erase(_pending.begin(), it + 1);
    return true;
}

void LocalTableServer::sendMessage(const std::string& tag, const WireFields& fields) {
    WireFields all{tag};
    all.insert(all.end(), fields.begin(), fields.end());
    // Comes before the connection is looked at, so that a message dropped for want of a client
    // still counts in the snapshot sent when one returns.
    track(tag, fields);
    const std::string line = TableRequest{tag, fields, 0}.text();
    if (_client < 0) {
        note("server (not connected, dropped): " + line);
        return;
    }
    // The wake pipe goes along so that stop() can end a write the client is not reading. A failed
    // write closes the connection but does not fail the script.
    if (!ScriptRequests::writeAll(_client, ServerWire::encode(all), _wake[0])) {
        note(_stopping ? "server: stopped while sending " + tag : "server: send failed, connection lost");
        ::close(_client);
        _client = -1;
        return;
    }
    note("server -> " + line);
}

// Keeps what a rejoin snapshot has to tell.
void LocalTableServer::track(const std::string& tag, const WireFields& fields) {
    auto state = stateTags().find(tag);
    if (state != stateTags().end()) _state = state->second;
    if (_script.bear) {
        auto bearState = bearStateTags().find(tag);
        if (bearState != bearStateTags().end()) _state = bearState->second;
        // The Bear rules' death skill: the hunter shoots in a state of his own.
        if (tag == "<#HUNTER_SKILL#>") _state = _deathSkill == 1 ? 17 : 10;
    }
    // A missing or text field reads as -1, which the seat checks below are there to keep out of
    // the arrays.
    auto intAt = [&](size_t i) { return i < fields.size() && fields[i].isInt ? fields[i].number : -1; };
    auto isSeat = [&](int seat) { return _script.isSeat(seat); };
    if (tag == "<#KILL_NOW#>" || tag == "<#DIE_BY_SEAT#>" || tag == "<#BOOM_NOW#>") {
        int seat = intAt(0);
        if (isSeat(seat)) _dead[seat] = true;
    } else if (tag == "<#KILL_NIGHT#>") {
        // Matters when "<#HUNTER_SKILL#>" follows under the Bear rules: after a 1 here the state
        // becomes 17, after any other value 10.
        _deathSkill = intAt(0);
    } else if (tag == "<#FIGHT#>") {
        _knightMayDuel = false;
    } else if (tag == "<#SHERIFF_SEAT_ID#>") {
        _sheriff = intAt(0);
    } else if (tag == "<#CHANGE_SAY_SHERIFF#>" || tag == "<#CHANGE_LAST_SPEAK#>") {
        _speaker = intAt(0);
    } else if (tag == "<#WARLOCK_ALL#>") {
        _victim = intAt(2);
    } else if (tag == "<#U_HEAD_LV_NAME#>") {
        _players = fields;
    } else if (tag == "<#RENG_DJ#>") {
        int seat = intAt(0);
        // The fields are the seat, then the gift's type, x and y.
        if (isSeat(seat)) _gifts[seat].push_back({intAt(1), intAt(2), intAt(3)});
    } else if (tag == "<#CLEAN#>") {
        // The wiper takes the bad gifts (types below 100) off the seat.
        int seat = intAt(0);
        if (isSeat(seat)) {
            auto& gifts = _gifts[seat];
            gifts.erase(std::remove_if(gifts.begin(), gifts.end(), [](const Gift& g) { return g.type < 100; }),
                        gifts.end());
        }
    }
}

void LocalTableServer::sendSnapshot() {
    const int seats = _script.seats();
    // Seat lists of the wolves go only to a client on their side. Identity 12 counts as one of
    // them under the Bear rules alone, and the list below uses the same test.
    const bool wolfSide = _selfIdentity == 0 || (_script.bear && _selfIdentity == 12);
    // The Bear rules' snapshot starts with the white wolf king's seat and
    // tells the knight's duel before the own role number.
    WireFields fields;
    if (_script.bear) fields.emplace_back(_script.seatOf(12));
    if (_players.empty()) {
        // Before any "<#U_HEAD_LV_NAME#>" has been tracked, a single 0 takes the place of the
        // player fields.
        fields.emplace_back(0);
    } else {
        fields.insert(fields.end(), _players.begin(), _players.end());
    }
    fields.emplace_back(_state);
    if (_script.bear) {
        fields.emplace_back(_selfSeat);
        fields.emplace_back(_sheriff);
        fields.emplace_back(_knightMayDuel ? 1 : 0);
        // The Bear layout sends the wire form of the identity and puts it after the seat, the
        // sheriff and the duel; the standard one below starts with the plain identity.
        fields.emplace_back(_script.wireIdentity(_selfSeat));
    } else {
        fields.emplace_back(_selfIdentity);
        fields.emplace_back(_selfSeat);
        fields.emplace_back(_sheriff);
    }
    fields.emplace_back(_victim);
    fields.emplace_back(seats);
    // One entry per seat after the count, 1 for the living: three seats with seat 1 dead give 3,
    // 1, 0, 1.
    for (int seat = 0; seat < seats; ++seat) fields.emplace_back(_dead[seat] ? 0 : 1);
    if (wolfSide) {
        WireFields wolves;
        for (int seat = 0; seat < seats; ++seat) {
            const int identity = _script.identities[static_cast<size_t>(seat)];
            if (identity == 0 || (_script.bear && identity == 12)) wolves.emplace_back(seat);
        }
        // Count first, then the seats: wolves at 2 and 5 give 2, 2, 5. Other roles get neither the
        // list nor a zero count.
        fields.emplace_back(static_cast<int>(wolves.size()));
        fields.insert(fields.end(), wolves.begin(), wolves.end());
    }
    fields.emplace_back(0);
    // A snapshot is not a phase change: keep the tracked state as it was.
    int state = _state;
    sendMessage("<#READ_ALL_MESSAGE#>", fields);
    _state = state;

    // Then the gifts on show at every seat.
    WireFields gifts{seats};
    // Each seat is listed even without gifts, as its number, its gift count and then type, x and y
    // for each. Two seats with one gift of type 101 at 5, 6 on seat 1 give 2, 0, 0, 1, 1, 101, 5,
    // 6.
    for (int seat = 0; seat < seats; ++seat) {
        gifts.emplace_back(seat);
        gifts.emplace_back(static_cast<int>(_gifts[seat].size()));
        for (const Gift& g : _gifts[seat]) {
            gifts.emplace_back(g.type);
            gifts.emplace_back(g.x);
            gifts.emplace_back(g.y);
        }
    }
    sendMessage("<#RECON_DJ#>", gifts);
}

bool LocalTableServer::holds(const ScriptStep& step) const {
    // All conditions must hold, while any one of a condition's values will do. A step without
    // conditions always plays, and a kind not named below counts as met.
    for (const auto& c : step.conditions) {
        bool ok = true;
        if (c.kind == "role") {
            ok = std::find(c.values.begin(), c.values.end(), _selfIdentity) != c.values.end();
        } else if (c.kind == "seat") {
            ok = std::find(c.values.begin(), c.values.end(), _selfSeat) != c.values.end();
        } else if (c.kind == "alive") {
            ok = !_dead[_selfSeat];
        } else if (c.kind == "dead") {
            ok = _dead[_selfSeat];
        } else if (c.kind == "sheriff") {
            ok = _sheriff == _selfSeat;
        } else if (c.kind == "wolf") {
            // Unlike the snapshot, this takes identity 12 for a wolf under either set of rules.
            ok = _selfIdentity == 0 || _selfIdentity == 12;
        } else if (c.kind == "answered") {
            ok = _answered;
        } else if (c.kind == "unanswered") {
            ok = !_answered;
        } else if (c.kind == "name") {
            auto bound = _names.find(c.name);
            // A name that is not bound makes the condition false; in a field, resolve() reports it
            // as an error instead.
            ok = bound != _names.end() && std::find(c.values.begin(), c.values.end(), bound->second) != c.values.end();
        }
        if (!ok) return false;
    }
    return true;
}

int LocalTableServer::livingWolf() const {
    // Searches from the last seat down, so with wolves at 1, 4 and 7 and seat 7 dead the answer is
    // 4. It is -1 when no wolf lives. The bound of 12 is the size of _dead.
    for (int seat = static_cast<int>(_script.identities.size()) - 1; seat >= 0; --seat) {
        const int identity = _script.identities[static_cast<size_t>(seat)];
        if ((identity == 0 || identity == 12) && seat < 12 && !_dead[seat]) return seat;
    }
    return -1;
}

// The client's seat votes for `target` in a tally the script wrote: in
// "<#ALL_SELECT_STICK#>" (count, then seat and vote pairs) its pair, added
// when the script gave it none; in "<#PIAO_XING#>" (day, count, one vote per
// seat of the table and round, the sheriff) its entry of the last round.
void LocalTableServer::castClientVote(const std::string& tag, WireFields& fields, int target) const {
    auto isInt = [&fields](size_t i) { return i < fields.size() && fields[i].isInt; };
    if (tag == "<#ALL_SELECT_STICK#>") {
        if (!isInt(0)) return;
        const int pairs = fields[0].number;
        for (int i = 0; i < pairs; ++i) {
            // Pair i starts at index 1 + 2i, behind the count: the third pair has its seat at 5
            // and its vote at 6.
            const size_t at = 1 + 2 * static_cast<size_t>(i);
            if (isInt(at) && isInt(at + 1) && fields[at].number == _selfSeat) {
                fields[at + 1] = WireField(target);
                return;
            }
        }
        const size_t end = 1 + 2 * static_cast<size_t>(pairs);
        // A count that promises more pairs than there are fields leaves the tally untouched.
        if (end > fields.size()) return;
        // For seat 7 voting 4, the tally 2, 0, 5, 3, 5 becomes 3, 0, 5, 3, 5, 7, 4. The new pair
        // goes right behind the counted ones, ahead of any fields that follow them.
        fields[0] = WireField(pairs + 1);
        fields.insert(fields.begin() + static_cast<long>(end), {WireField(_selfSeat), WireField(target)});
    } else if (tag == "<#PIAO_XING#>") {
        const int seats = _script.seats();
        if (!isInt(1) || fields[1].number < seats) return;
        // With 12 seats, 24 votes and the client at seat 3 this is 2 + 24 - 12 + 3 = 17, its vote
        // in the second round. A count below one full round was turned away above.
        const size_t at = 2 + static_cast<size_t>(fields[1].number - seats + _selfSeat);
        if (isInt(at)) fields[at] = WireField(target);
    }
}

// A token is a quoted text, a "$" name or a plain number, and must not be empty, since its first
// character decides. Text that is no number becomes 0 without an error.
bool LocalTableServer::resolve(const std::string& token, WireField& field, std::string& error) const {
    if (token.front() == '"') {
        field = WireField(token.substr(1, token.size() - 2));
        return true;
    }
    if (token.front() != '$') {
        field = WireField(std::atoi(token.c_str()));
        return true;
    }
    std::string name = token.substr(1);
    // Worked out when the step is played, so it follows the deaths tracked so far. It is matched
    // before the bound names, which therefore cannot replace it.
    if (name == "livingWolf") {
        field = WireField(livingWolf());
        return true;
    }
    const std::string identityOf = "identityOf:";
    if (name.compare(0, identityOf.size(), identityOf) == 0) {
        // The bound value is taken as a seat: "$identityOf:self" gives the wire identity of the
        // client's own seat.
        auto it = _names.find(name.substr(identityOf.size()));
        if (it == _names.end()) {
            error = "unknown name " + token;
            return false;
        }
        int seat = it->second;
        field = WireField(_script.wireIdentity(seat));
        return true;
    }
    auto it = _names.find(name);
    if (it == _names.end()) {
        error = "unknown name " + token;
        return false;
    }
    field = WireField(it->second);
    return true;
}

// False ends the script. A request that never comes is not such a case: the default stands in for
// it and the play goes on.
bool LocalTableServer::runStep(const ScriptStep& step) {
    if (!holds(step)) {
        // An expect that does not apply asked nothing, so nothing was
        // answered; its name holds the default for the steps that use it.
        if (step.kind == ScriptStep::Kind::Expect) {
            _answered = false;
            if (!step.bindAs.empty()) {
                _names[step.bindAs] = step.defaultValue;
                _answeredNames.erase(step.bindAs);
            }
        }
        return true;
    }
    switch (step.kind) {
        case ScriptStep::Kind::Known:
        case ScriptStep::Kind::Send: {
            WireFields fields;
            for (const auto& token : step.fields) {
                WireField field(0);
                std::string error;
                if (!resolve(token, field, error)) {
                    fail(step.where() + error);
                    return false;
                }
                fields.push_back(field);
            }
            // A known step changes what a later snapshot tells, but writes nothing to the client.
            if (step.kind == ScriptStep::Kind::Known) {
                track(step.tag, fields);
                return true;
            }
            // Only a choice the client really made is put into the tally; a name holding its
            // default leaves the script's votes as written.
            if (!step.voteOf.empty() && _answeredNames.count(step.voteOf)) {
                castClientVote(step.tag, fields, _names[step.voteOf]);
            }
            sendMessage(step.tag, fields);
            // Let the client's answers in without waiting.
            pump(0);
            return true;
        }
        case ScriptStep::Kind::Expect: {
            TableRequest request;
            bool got = false;
            pumpUntil(scriptNow() + step.seconds, [&] {
                got = takeRequest(step.tag, request);
                // A lost connection ends the wait early, since no answer can come any more.
                return got || _client < 0;
            });
            if (!step.bindAs.empty()) {
                int value = step.defaultValue;
                if (got) {
                    // Binds the first integer field and skips texts, so "<#CHANGE_MONEY#>" (a
                    // text, then an integer) gives its second field. A request without an integer
                    // leaves the default but still counts as answered.
                    for (const auto& field : request.fields) {
                        if (field.isInt) {
                            value = field.number;
                            break;
                        }
                    }
                }
                _names[step.bindAs] = value;
                if (got) {
                    _answeredNames.insert(step.bindAs);
                } else {
                    _answeredNames.erase(step.bindAs);
                }
            }
            _answered = got;
            if (!got) note("server: no " + step.tag + " from the client; going on with the default");
            return true;
        }
        case ScriptStep::Kind::Wait: {
            // Goes on reading the client meanwhile, so a request made during the wait is pending
            // for a later expect step.
            pumpUntil(scriptNow() + step.seconds, [] { return false; });
            return true;
        }
        case ScriptStep::Kind::Snapshot:
            sendSnapshot();
            return true;
        case ScriptStep::Kind::Let:
        case ScriptStep::Kind::Closed:
            return true;  // lobby steps: the parser keeps them out of table scripts
        case ScriptStep::Kind::Drop: {
            note("server: dropping the connection");
            if (_client >= 0) {
                ::close(_client);
                _client = -1;
            }
            // The step's time is scaled and ten real seconds are added: 30 s at timeScale 0.1
            // allow 3 + 10 = 13 s.
            if (!acceptClient(scaled(step.seconds) + 10)) {
                fail("the client did not come back after the drop");
                return false;
            }
            TableRequest greeting;
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // Requests the client writes ahead of the greeting are thrown away with it by
            // takeRequest().
            while (!_stopping && !takeRequest("<#RE_CONNECT_2#>", greeting)) {
                if (std::chrono::steady_clock::now() >= deadline || !pump(200)) {
                    fail("no rejoin greeting after the drop");
                    return false;
                }
            }
            sendSnapshot();
            return true;
        }
    }
    return true;
}

void LocalTableServer::run() {
    bool ok = acceptClient(3600);
    if (ok) {
        // The greeting: matching alone, as a team, or a rejoin.
        TableRequest greeting;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!_stopping && !takeRequest("<#MATCH_BEGIN#>", greeting) &&
               !takeRequest("<#TEAM_MATCH_BEGIN#>", greeting) && !takeRequest("<#RE_CONNECT_2#>", greeting)) {
            if (std::chrono::steady_clock::now() >= deadline || !pump(200)) {
                fail("no greeting from the client");
                ok = false;
                break;
            }
        }
        // No step has run yet, so this snapshot tells the starting values: no state (-1), no
        // sheriff and every seat alive.
        if (ok && greeting.tag == "<#RE_CONNECT_2#>") sendSnapshot();
    } else if (!_stopping) {
        fail("no client connected");
    }
    // _failed is checked next to ok because some steps ignore what pump() returns: an unreadable
    // request during a send shows only there.
    for (size_t i = 0; ok && !_failed && i < _script.steps.size() && !_stopping; ++i) {
        _step = &_script.steps[i];
        ok = runStep(*_step);
    }
    _step = nullptr;
    ok = ok && !_failed;
    // Give the client a moment to write its last requests, then hang up: the
    // script is all this server has to say.
    if (ok && !_stopping && _client >= 0) pump(100);
    if (_client >= 0) {
        note("server: the script is over, closing the connection");
        ::close(_client);
        _client = -1;
    }
    // Both flags change under one lock, so whoever sees _finished also sees the final _completed.
    std::lock_guard<std::mutex> lock(_mutex);
    _finished = true;
    _completed = ok && !_stopping;
    _changed.notify_all();
}

}  // namespace tools
