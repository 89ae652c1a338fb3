/*
 * Plays a scripted login, lobby and chat server for one client at a time, on a background thread.
 * start() opens two listening sockets and a wake pipe before launching the thread; run() then
 * takes the script's steps in order, and waiting steps pump the sockets. Each complete request is
 * recorded, answered by the matching script rules, then queued for a later expect step. Results
 * read by other threads are guarded by _mutex and announced through _changed, while bound names,
 * inboxes and queues belong to the server thread. After the last step the thread keeps serving
 * until stop() wakes and joins it.
 */
#include "LocalLobbyServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ScriptThread.h"

namespace tools {

namespace {

// The client's requests to the login and lobby server and the types of
// their fields ('i' int, 's' text).
const ScriptRequests::FieldTable& lobbyRequests() {
    // The length of each string is the request's field count, so "si" is a text followed by an int
    // and "" is a tag alone. A tag missing from this table ends the script as unknown and closes
    // the lobby connection, so a new client request must be added here first.
    static const ScriptRequests::FieldTable table = {
        {"<#LOGIN#>", "ss"},        {"<#T_LOGIN#>", ""},          {"<#LOGIN_YIJIE#>", "ssss"},
        {"<#MI_LOGIN#>", "s"},      {"<#REGIN_USER#>", "s"},      {"<#READ_MESSAGE#>", "s"},
        {"<#P_NAME#>", "s"},        {"<#REF_MONEY#>", ""},        {"<#EXPBALL_NUM#>", ""},
        {"<#BUY_EXPBALL#>", "i"},   {"<#USE_EXPBALL#>", ""},      {"<#GET_EXP#>", ""},
        {"<#GET_SHARE_DAY#>", ""},  {"<#SHARE_SUCCESS#>", ""},    {"<#GET_PJ#>", ""},
        {"<#CHANGE_HEADIMG#>", "s"}, {"<#PAIHANG#>", ""},         {"<#F_PAIHANG#>", ""},
        {"<#CHENGJIU#>", ""},       {"<#ADD_FRIEND#>", "s"},      {"<#INVIT_F#>", "si"},
        {"<#AGREE_TEAM#>", "s"},    {"<#GET_ALL_MAIL#>", ""},     {"<#READ_MAIL#>", "i"},
        {"<#GIVE_EXP_BALL#>", "s"}, {"<#WECHAT_PAY#>", "ss"},     {"<#WECHAT_CONFIRM#>", "ss"},
        {"<#ALI_PAI#>", "ss"},      {"<#ALI_PAI_CONFIRM#>", "ss"}, {"<#IAPC#>", "sss"},
        {"<#GET_TOLVABI#>", ""},    {"<#TIXIAN#>", "i"},          {"<#BAND_ZFB#>", "ss"},
        {"<#TIXIAN_CHA#>", ""},     {"<#IS_AGREE#>", "si"},       {"<#FRIEND_ONLINE#>", ""},
        {"<#ENTER_TEAM#>", ""},     {"<#TEAM_MATCH#>", ""},       {"<#CANCEL_TEAM_MATCH#>", ""},
        {"<#OUT_TEAM#>", "s"},      {"<#REF_TEAM#>", ""},         {"<#FINISH_GUIDE#>", ""},
    };
    return table;
}

// A chat line longer than this is no line of the chat panels.
constexpr size_t kMaxChatBytes = 1 << 16;

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Turns a non-empty script token into a field: "12" in quotes stays the text 12, while a bare 12
// becomes the int 12. Only the outer quotes are dropped; escapes inside them are not interpreted.
WireField literal(const std::string& token) {
    if (token.front() == '"') return WireField(token.substr(1, token.size() - 2));
    return WireField(std::atoi(token.c_str()));
}

}  // namespace

// For the name Al and the message hi the result is
// {"cmd":"msg","u_info":{"u_name":"Al","u_message":"hi"}}.
std::string LocalLobbyServer::chatRecord(const std::string& name, const std::string& message) {
    return "{\"cmd\":\"msg\",\"u_info\":{\"u_name\":" + jsonText(name) + ",\"u_message\":" + jsonText(message) + "}}";
}

LocalLobbyServer::LocalLobbyServer(TableScript script, Options options)
    : _script(std::move(script)), _options(std::move(options)) {
    // The account's defaults; the script's lets replace them.
    _names["userId"] = {"lobby-player"};
    // Every name holds a list of fields, even when there is just one. account() looks its names up
    // with at(), which throws on a missing one, so each name it lists needs a default here.
    _names["userName"] = {"Player"};
    _names["level"] = {1};
    _names["exp"] = {0};
    _names["score"] = {0};
    _names["head"] = {"nopic"};
    _names["money"] = {0};
    _names["wechat"] = {"no"};
    _names["guide"] = {1};
    _names["products"] = {"p1", "p2", "p3", "p4", "p5", "p6"};
    // Parentheses matter: this makes 14 separate zero fields, where braces would list the two
    // arguments as elements.
    _names["counters"] = WireFields(14, WireField(0));
}

// The thread must be joined before the listening sockets and the pipe are closed, since it polls
// them until it ends.
LocalLobbyServer::~LocalLobbyServer() {
    stop();
    for (int fd : {_listen, _chatListen, _wake[0], _wake[1]}) {
        if (fd >= 0) ::close(fd);
    }
}

bool LocalLobbyServer::start(std::string& error) {
    // When a later step fails, what was opened so far stays in the members and the destructor
    // closes it. The thread starts last, so it finds every descriptor ready.
    _listen = ScriptRequests::listenOn(_options.host, _options.port, _port, error);
    if (_listen < 0) return false;
    _chatListen = ScriptRequests::listenOn(_options.host, _options.chatPort, _chatPort, error);
    if (_chatListen < 0) return false;
    if (::pipe2(_wake, O_CLOEXEC) != 0) {
        error = "pipe";
        return false;
    }
    _thread = std::thread([this] { run(); });
    return true;
}

void LocalLobbyServer::stop() {
    // Makes a repeated call, or a call without a started thread, do nothing.
    if (!_thread.joinable()) return;
    _stopping = true;
    const char byte = 0;
    // The flag is set before the byte is written, so the woken thread sees it. Nobody reads the
    // byte, so the pipe stays readable and later polls return at once as well.
    [[maybe_unused]] ssize_t ignored = ::write(_wake[1], &byte, 1);
    _thread.join();
    // Only after the join may this thread touch the client sockets, which have no lock.
    for (int* fd : {&_client, &_chat}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

bool LocalLobbyServer::finished() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _finished;
}

bool LocalLobbyServer::waitFinished(double seconds) const {
    std::unique_lock<std::mutex> lock(_mutex);
    // The predicate covers both a script that ended before the call and spurious wake-ups; a
    // timeout returns false.
    return _changed.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _finished; });
}

bool LocalLobbyServer::waitFor(double seconds, const std::function<bool()>& done) const {
    return ScriptThread::waitFor(_mutex, _changed, seconds, done);
}

// Decided once, when the script ends: false until then, and not changed by a failure met while
// serving afterwards.
bool LocalLobbyServer::completed() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _completed;
}

std::string LocalLobbyServer::failure() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _failure;
}

std::vector<TableRequest> LocalLobbyServer::requests() const {
    // The caller gets a copy made under the lock, so it can be examined while the server thread
    // goes on adding requests.
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

std::vector<std::string> LocalLobbyServer::chatLines() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _chatLines;
}

int LocalLobbyServer::connections() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _connections;
}

bool LocalLobbyServer::clientClosed() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _clientClosed;
}

// Called without _mutex held, so a trace callback may use the getters without deadlocking.
void LocalLobbyServer::note(const std::string& line) const {
    if (_options.trace) _options.trace(line);
}

// Always returns false, so that a step can end with "return fail(...)". The first reason is kept,
// because later failures are often just consequences of it.
bool LocalLobbyServer::fail(const std::string& why) {
    note("lobby: " + why);
    // Whatever failed (a step, a rule's answer, the client's request), the
    // script stops now rather than play on with a client left waiting.
    _failed = true;
    std::lock_guard<std::mutex> lock(_mutex);
    if (_failure.empty()) _failure = why;
    return false;
}

double LocalLobbyServer::scriptNow() const { return ScriptThread::now(_options.clock, _options.timeScale); }

// Serves the sockets until the condition holds, the script time is reached, or the server stops or
// fails. The condition is tested before the time, so a request already queued, or one that came in
// the last slice, still counts.
void LocalLobbyServer::pumpUntil(double deadline, const std::function<bool()>& until) {
    // A supplied clock can advance independently of real time, so it is checked again after at
    // most 2 ms.
    const double sliceMs = _options.clock ? 2 : 100;
    while (!_stopping && !_failed && !until()) {
        const double left = deadline - scriptNow();
        if (left <= 0) break;
        // Converts script seconds to real milliseconds: 0.5 s left at a time scale of 0.1 gives 50
        // ms. The next line keeps the wait between 1 ms and the slice, since rounding down to 0
        // would make poll spin.
        const double leftMs = _options.clock ? sliceMs : left * _options.timeScale * 1000;
        pump(static_cast<int>(std::max(1.0, std::min(leftMs, sliceMs))));
    }
}

// Waits up to `timeoutMs` for a connection, a request or a chat line and
// takes in what came.
void LocalLobbyServer::pump(int timeoutMs) {
    // poll skips negative descriptors, so a client that is not connected needs no special case.
    pollfd waits[5] = {{_wake[0], POLLIN, 0}, {_listen, POLLIN, 0}, {_chatListen, POLLIN, 0},
                       {_client, POLLIN, 0},  {_chat, POLLIN, 0}};
    if (::poll(waits, 5, timeoutMs) <= 0) return;
    if (waits[0].revents) return;
    if (waits[1].revents & POLLIN) acceptOn(_listen, _client, _inbox, true);
    if (waits[2].revents & POLLIN) acceptOn(_chatListen, _chat, _chatInbox, false);
    // An accept just above may have replaced the client, and these events then belong to the old
    // socket; comparing descriptors avoids reading the new one on their account. Hang-ups and
    // errors are read too, so that recv reports them and the socket gets closed.
    if (_client >= 0 && waits[3].fd == _client && (waits[3].revents & (POLLIN | POLLHUP | POLLERR))) readLobby();
    if (_chat >= 0 && waits[4].fd == _chat && (waits[4].revents & (POLLIN | POLLHUP | POLLERR))) readChat();
}

void LocalLobbyServer::acceptOn(int listen, int& client, std::string& inbox, bool lobby) {
    const int fd = ServerWire::acceptClient(listen);
    if (fd < 0) return;
    // One client: a new connection takes the place of the old one.
    if (client >= 0) ::close(client);
    client = fd;
    // Half a request left by the old connection would otherwise be joined to the first bytes of
    // the new one.
    inbox.clear();
    if (!lobby) {
        note("lobby: the chat connection is open");
        return;
    }
    // An expect step must not be satisfied by a request from an earlier connection. The full
    // record in _requests is kept.
    _pending.clear();
    int number = 0;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        number = ++_connections;
        _clientClosed = false;
    }
    _changed.notify_all();
    note("lobby: connection " + std::to_string(number) + " is open");
}

// Leaves _clientClosed alone, so a hang-up by the server does not pass for the client's log-out.
void LocalLobbyServer::closeLobby(const std::string& why) {
    note("lobby: " + why);
    ::close(_client);
    _client = -1;
    _inbox.clear();
}

void LocalLobbyServer::readLobby() {
    char buffer[4096];
    const ssize_t n = ::recv(_client, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;  // still open: read on the next pump
    if (n <= 0) {
        closeLobby("the client closed the lobby connection");
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _clientClosed = true;
        }
        _changed.notify_all();
        return;
    }
    _inbox.append(buffer, static_cast<size_t>(n));
    // One read may bring several requests or only part of one, so whole requests are taken until
    // the inbox holds just a beginning, which waits for the next read.
    for (;;) {
        TableRequest request;
        switch (ScriptRequests::next(_inbox, lobbyRequests(), request)) {
            case ScriptRequests::Read::Partial: return;
            case ScriptRequests::Read::Unreadable:
                fail("unreadable lobby request");
                closeLobby("closing the lobby connection");
                return;
            case ScriptRequests::Read::Unknown:
                fail("unknown lobby request " + request.tag);
                closeLobby("closing the lobby connection");
                return;
            case ScriptRequests::Read::Whole: break;
        }
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // Connections are numbered from 0 here: requests on the first one, when _connections
            // is 1, carry 0.
            request.connection = _connections - 1;
            _requests.push_back(request);
        }
        _changed.notify_all();
        note("client -> " + request.text());
        // Rules reply before the request is queued, so their answers go out ahead of anything the
        // script sends after expecting it.
        answer(request);
        _pending.push_back(std::move(request));
        // A broken write while answering closes the connection and clears the inbox, so there is
        // nothing left to parse.
        if (_client < 0) return;
    }
}

void LocalLobbyServer::readChat() {
    char buffer[4096];
    const ssize_t n = ::recv(_chat, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
        note("lobby: the client closed the chat connection");
        ::close(_chat);
        _chat = -1;
        return;
    }
    _chatInbox.append(buffer, static_cast<size_t>(n));
    for (;;) {
        size_t offset = 0;
        std::string line;
        if (!ServerWire::readText(_chatInbox, offset, line, kMaxChatBytes)) {
            // readText reports failure in two ways: an offset of npos means the data can't be a
            // line, any other offset means it is incomplete.
            if (offset != std::string::npos) return;  // wait for the rest
            fail("unreadable chat line");
            ::close(_chat);
            _chat = -1;
            return;
        }
        _chatInbox.erase(0, offset);
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _chatLines.push_back(line);
        }
        _changed.notify_all();
        note("client -> chat " + line);
        // The chat server hands every line to everyone, the writer too.
        sendChat(line);
        // Kept for expect steps on chat, which take these lines oldest first.
        _pendingChat.push_back(line);
    }
}

void LocalLobbyServer::sendLobby(const std::string& tag, const WireFields& fields) {
    const std::string line = TableRequest{tag, fields, 0}.text();
    // Sending without a client is traced and dropped, and does not fail the script.
    if (_client < 0) {
        note("lobby (not connected, dropped): " + line);
        return;
    }
    WireFields all{tag};
    all.insert(all.end(), fields.begin(), fields.end());
    note("lobby -> " + line);
    if (!ScriptRequests::writeAll(_client, ServerWire::encode(all), _wake[0])) closeLobby("the lobby connection broke");
}

void LocalLobbyServer::sendChat(const std::string& json) {
    if (_chat < 0) {
        note("chat (not connected, dropped): " + json);
        return;
    }
    note("chat -> " + json);
    if (!ScriptRequests::writeAll(_chat, ServerWire::text(json), _wake[0])) {
        ::close(_chat);
        _chat = -1;
    }
}

// The fields of "<#READ_MESSAGE#>": products, the account, the games and
// wins, the friends and the friend requests.
WireFields LocalLobbyServer::account() const {
    WireFields out;
    auto add = [&](const char* name) {
        const WireFields& value = _names.at(name);
        out.insert(out.end(), value.begin(), value.end());
    };
    // The order is the layout the client reads. With the defaults this gives 6 products, 8 single
    // fields and 14 counters, 28 in all, before the friend count.
    for (const char* name : {"products", "userId", "userName", "level", "exp", "score", "head", "money", "wechat",
                             "counters"}) {
        add(name);
    }
    // The count is of players, not of the fields that follow, as each player may add several.
    out.emplace_back(static_cast<int>(_script.friends.size()));
    for (const auto& player : _script.friends) {
        for (const std::string& token : player) out.push_back(literal(token));
    }
    out.emplace_back(static_cast<int>(_script.friendRequests.size()));
    for (const auto& player : _script.friendRequests) {
        for (const std::string& token : player) out.push_back(literal(token));
    }
    return out;
}

// Appends the step's values to fields: literals as they are, and a $name as its whole list, so 3
// $products yields seven fields with the defaults. An unbound name fails the script.
bool LocalLobbyServer::resolve(const ScriptStep& step, WireFields& fields) {
    for (const std::string& token : step.fields) {
        if (token.front() != '$') {
            fields.push_back(literal(token));
            continue;
        }
        const std::string name = token.substr(1);
        // Built afresh at each use, so it reflects earlier lets. It is tested before the bound
        // names, so a let called account would not be reached this way.
        if (name == "account") {
            WireFields whole = account();
            fields.insert(fields.end(), whole.begin(), whole.end());
            continue;
        }
        auto bound = _names.find(name);
        if (bound == _names.end()) return fail(step.where() + "unknown name " + token);
        fields.insert(fields.end(), bound->second.begin(), bound->second.end());
    }
    return true;
}

// All conditions must hold, and a step without any always runs. "answered" refers to the latest
// expect step.
bool LocalLobbyServer::holds(const ScriptStep& step) const {
    for (const auto& c : step.conditions) {
        bool ok = true;
        if (c.kind == "answered") {
            ok = _answered;
        } else if (c.kind == "unanswered") {
            ok = !_answered;
        } else if (c.kind == "name") {
            auto bound = _names.find(c.name);
            // Only a name bound to exactly one int can match: level bound to 1 holds for the
            // values 1 and 2, while unbound names, texts and lists do not.
            ok = bound != _names.end() && bound->second.size() == 1 && bound->second[0].isInt &&
                 std::find(c.values.begin(), c.values.end(), bound->second[0].number) != c.values.end();
        }
        if (!ok) return false;
    }
    return true;
}

void LocalLobbyServer::answer(const TableRequest& request) {
    // Every matching rule replies, in script order, so one request may get several answers.
    for (const ScriptRule& rule : _script.rules) {
        if (rule.on != request.tag || !holds(rule.answer)) continue;
        WireFields fields;
        if (!resolve(rule.answer, fields)) return;
        sendLobby(rule.answer.tag, fields);
    }
}

bool LocalLobbyServer::runStep(const ScriptStep& step) {
    if (!holds(step)) {
        // A skipped expect counts as unanswered; otherwise a following condition would see the
        // result of an older one. Skipping is not a failure.
        if (step.kind == ScriptStep::Kind::Expect) _answered = false;
        return true;
    }
    const std::string where = step.where();
    switch (step.kind) {
        case ScriptStep::Kind::Let: {
            WireFields fields;
            if (!resolve(step, fields)) return false;
            // The values are resolved now, so later changes to names used in this let do not
            // affect the new binding.
            _names[step.bindAs] = fields;
            return true;
        }
        case ScriptStep::Kind::Send: {
            WireFields fields;
            if (!resolve(step, fields)) return false;
            if (step.tag == "chat") {
                sendChat(chatRecord(fields[0].text, fields[1].text));
            } else {
                sendLobby(step.tag, fields);
            }
            return true;
        }
        case ScriptStep::Kind::Expect: {
            const bool chat = step.tag == "chat";
            TableRequest request;
            bool got = false;
            pumpUntil(scriptNow() + step.seconds, [&] {
                if (chat) {
                    if (_pendingChat.empty()) return false;
                    // The line is wrapped as a one-field request, so the binding below handles
                    // chat and lobby alike.
                    request = TableRequest{"chat", {WireField(_pendingChat.front())}, 0};
                    _pendingChat.pop_front();
                    return got = true;
                }
                // Takes the oldest request with this tag and leaves the others queued, so the
                // script may expect requests in another order than they came.
                auto it = std::find_if(_pending.begin(), _pending.end(),
                                       [&](const TableRequest& r) { return r.tag == step.tag; });
                if (it == _pending.end()) return false;
                request = *it;
                _pending.erase(it);
                return got = true;
            });
            _answered = got;
            if (!step.bindAs.empty()) {
                // Only the first field is bound. A request without fields binds the default,
                // though it still counts as answered.
                if (got && !request.fields.empty()) {
                    _names[step.bindAs] = {request.fields[0]};
                } else {
                    _names[step.bindAs] = {step.defaultValue};
                }
            }
            // Silence is acceptable when the script gives a default, and a wait cut short by
            // stop() is no failure of the client.
            if (got || step.hasDefault || _stopping) return true;
            return fail(where + "no " + step.tag + " from the client within " + std::to_string(int(step.seconds)) +
                        " s");
        }
        case ScriptStep::Kind::Wait:
            // A condition that is never true uses up the whole time, while requests and chat are
            // still served.
            pumpUntil(scriptNow() + step.seconds, [] { return false; });
            return true;
        case ScriptStep::Kind::Closed: {
            // The client's log-out, not the server's own hang-up after a
            // broken write.
            pumpUntil(scriptNow() + step.seconds, [this] { return clientClosed(); });
            if (clientClosed() || _stopping) return true;
            return fail(where + "the client did not close the lobby connection within " +
                        std::to_string(int(step.seconds)) + " s");
        }
        default: return fail(where + "not a lobby step");
    }
}

void LocalLobbyServer::run() {
    bool ok = true;
    // A rule or an unreadable request can fail during a step that itself returns true, such as a
    // wait, so _failed is checked as well.
    for (size_t i = 0; ok && i < _script.steps.size() && !_stopping; ++i) ok = runStep(_script.steps[i]) && !_failed;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Both results are set under one lock, so whoever sees the script finished also sees
        // whether it completed. The thread itself lives on until stop().
        _finished = true;
        _completed = ok && !_failed && !_stopping;
    }
    _changed.notify_all();
    note(ok ? "lobby: the script is over" : "lobby: the script stopped");
    // Still the lobby: answer and count connections until stopped.
    while (!_stopping) pump(200);
}

}  // namespace tools
