/*
 * Turns the lines of a script into a TableScript: an ordered list of steps, with the table's
 * settings or the lobby's rules and friends beside it. Each line is cut into tokens, its trailing
 * conditions are taken off, and its first token picks the branch that checks the rest. An include
 * runs the same path on another file and merges the result in place. parse and load both end with
 * checkWhole, which sees the merged script. The first bad line stops the parse, with its number in
 * the error.
 */
#include "TableScript.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tools {

namespace {

// Splits a line into tokens; a double-quoted token keeps its spaces and may
// escape '"' and '\\' with a backslash. Quoted tokens keep their quotes so
// that a field can tell a text from an int.
bool tokenize(const std::string& line, std::vector<std::string>& tokens, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Tested only where a token would start: `room 5 # x` gives two tokens, while `room 5#x`
        // gives the token `5#x`, which then fails as a number.
        if (c == '#' && (i + 1 >= line.size() || line[i + 1] != '<')) break;  // comment, but not a <#TAG#>
        std::string token;
        if (c == '"') {
            token += '"';
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                // The backslash is dropped and the next character taken as it is, so `"a\"b"`
                // becomes the token `"a"b"`. Only the outer quotes of a token mark its ends.
                if (d == '\\' && i < line.size()) {
                    token += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    token += d;
                }
            }
            if (!closed) {
                error = "unterminated text";
                return false;
            }
            token += '"';
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') token += line[i++];
        }
        tokens.push_back(token);
    }
    return true;
}

bool parseInt(const std::string& token, int& value) {
    // strtol would read an empty token as 0 and stop at its terminator, which passes for success.
    if (token.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(token.c_str(), &end, 10);
    // The whole token must be the number, so `12x` fails at the x. ERANGE catches what does not
    // fit a long, the bounds what fits a long but not an int. `value` is written only on success.
    if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

// A length of time: a finite number of seconds, not below zero (a NaN
// would never let a wait end).
bool parseSeconds(const std::string& token, double& seconds) {
    if (token.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(token.c_str(), &end);
    // `1e999` overflows to infinity and is refused along with `inf` and `nan`.
    if (*end != '\0' || !std::isfinite(v) || v < 0) return false;
    seconds = v;
    return true;
}

bool parseCondition(const std::string& token, ScriptStep::Condition& condition, std::string& error) {
    size_t eq = token.find('=');
    // Without a '=' `eq` is npos and substr takes the whole token: `alive` has no values, while
    // `seat=1,4` gives the kind seat with 1 and 4.
    condition.kind = token.substr(0, eq);
    // $NAME=V[,V...]: the value the client's answer bound to NAME.
    const bool named = condition.kind.size() > 1 && condition.kind.front() == '$';
    if (named) {
        // `$pick=2,3` ends up as kind name, name pick, values 2 and 3. The name has to be copied
        // out before the kind is overwritten.
        condition.name = condition.kind.substr(1);
        condition.kind = "name";
        if (eq == std::string::npos) {
            error = "condition " + token + " needs values";
            return false;
        }
    }
    if (eq != std::string::npos) {
        std::stringstream list(token.substr(eq + 1));
        std::string item;
        // An empty item fails as a number, so `seat=1,,4` is refused here. `seat=` yields no item
        // at all and is caught by the values check below.
        while (std::getline(list, item, ',')) {
            int v = 0;
            if (!parseInt(item, v)) {
                error = "bad number in condition " + token;
                return false;
            }
            condition.values.push_back(v);
        }
    }
    static const char* kinds[] = {"role", "seat", "alive", "dead", "sheriff", "wolf", "answered", "unanswered", "name"};
    for (const char* kind : kinds) {
        if (condition.kind == kind) {
            bool needsValues = condition.kind == "role" || condition.kind == "seat" || condition.kind == "name";
            // Equal means wrong in either direction: values needed but none given, or values given
            // to a kind that takes none.
            if (needsValues == condition.values.empty()) {
                error = "condition " + token + (needsValues ? " needs values" : " takes no values");
                return false;
            }
            return true;
        }
    }
    error = "unknown condition " + token;
    return false;
}

}  // namespace

namespace {

bool isField(const std::string& token) {
    int v = 0;
    // tokenize never yields an empty token, so front() is valid. The parsed number is dropped
    // because steps keep raw tokens.
    return token.front() == '"' || token.front() == '$' || parseInt(token, v);
}

// The fields of a send (or a known or let) after its tag, into `step`.
bool parseFields(const std::vector<std::string>& tokens, size_t from, ScriptStep& step, std::string& error) {
    for (size_t i = from; i < tokens.size(); ++i) {
        const std::string& field = tokens[i];
        // An option, not a field: it goes to voteOf and adds nothing to step.fields. A quoted text
        // starting with vote= begins with its quote, so it stays a field. A let has no tag, so the
        // next test refuses vote= there.
        if (field.compare(0, 5, "vote=") == 0) {
            if (step.tag != "<#ALL_SELECT_STICK#>" && step.tag != "<#PIAO_XING#>") {
                error = "vote= belongs to a tally, not to " + step.tag;
                return false;
            }
            step.voteOf = field.substr(5);
            if (step.voteOf.empty()) {
                error = "vote= needs a name";
                return false;
            }
            continue;
        }
        if (!isField(field)) {
            error = "bad field " + field;
            return false;
        }
        step.fields.push_back(field);
    }
    return true;
}

bool isTag(const std::string& token) {
    // More than 4 characters means something stands between the marks: `<##>` is not a tag.
    return token.size() > 4 && token.compare(0, 2, "<#") == 0 && token.compare(token.size() - 2, 2, "#>") == 0;
}

bool tableOnly(const std::string& verb) {
    return verb == "identities" || verb == "rules" || verb == "room" || verb == "drop" || verb == "known" ||
           verb == "snapshot";
}

bool lobbyOnly(const std::string& verb) {
    return verb == "let" || verb == "friend" || verb == "request" || verb == "on" || verb == "closed";
}

}  // namespace

bool TableScript::parse(const std::string& text, TableScript& script, std::string& error, Purpose purpose) {
    // The empty folder marks text that came from no file, which makes parsePart refuse an include.
    return parsePart(text, script, error, purpose, "", 0) && checkWhole(script, error);
}

bool TableScript::checkWhole(const TableScript& script, std::string& error) {
    // Not a job for parsePart: an included part may lack identities, and the main script may get
    // them from an include.
    if (script.purpose == Purpose::Table && script.identities.empty()) {
        error = "the script gives no identities";
        return false;
    }
    return true;
}

bool TableScript::parsePart(const std::string& text, TableScript& script, std::string& error, Purpose purpose,
                            const std::string& folder, int depth) {
    // Clears whatever an earlier parse left. After a failure the script holds the lines read
    // before the bad one, so it is usable only when the result is true.
    script = TableScript();
    script.purpose = purpose;
    const bool lobby = purpose == Purpose::Lobby;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Takes `number` by reference, so it names the line being read, and returns false so that a
    // branch can end with it.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> tokens;
        std::string why;
        if (!tokenize(line, tokens, why)) return fail(why);
        if (tokens.empty()) continue;

        ScriptStep step;
        step.line = number;
        // Split off the trailing conditions.
        for (size_t i = 0; i < tokens.size(); ++i) {
            // A quoted "when" keeps its quotes and does not match. Everything after the first bare
            // one is read as a condition, then cut off by the resize below, because the branches
            // for each verb count their tokens.
            if (tokens[i] != "when") continue;
            if (i + 1 == tokens.size()) return fail("'when' without a condition");
            for (size_t j = i + 1; j < tokens.size(); ++j) {
                ScriptStep::Condition condition;
                if (!parseCondition(tokens[j], condition, why)) return fail(why);
                const bool lobbyKind =
                    condition.kind == "answered" || condition.kind == "unanswered" || condition.kind == "name";
                if (lobby && !lobbyKind) return fail("condition " + tokens[j] + " belongs to a table script");
                step.conditions.push_back(condition);
            }
            tokens.resize(i);
            break;
        }
        if (tokens.empty()) return fail("'when' needs a step before it");

        const std::string& verb = tokens[0];
        if (verb == "include") {
            // Another script's lines, as if written here (the rules of every
            // lobby path, a game's common end).
            if (tokens.size() != 2 || step.conditions.size() || tokens[1].front() == '"') return fail("include needs a file name");
            if (folder.empty()) return fail("include needs a script loaded from a file");
            // The first script has depth 0, so files nest at most eight levels below it. A script
            // that includes itself, directly or through others, also ends here instead of
            // recursing without end.
            if (depth >= 8) return fail("includes nest too deep");
            TableScript part;
            if (!loadPart(folder + "/" + tokens[1], part, why, purpose, depth + 1)) {
                return fail(tokens[1] + ": " + why);
            }
            const std::string at = "line " + std::to_string(number) + ": " + tokens[1] + ": ";
            for (ScriptStep& included : part.steps) included.includedAt = at + included.includedAt;
            for (ScriptRule& included : part.rules) included.answer.includedAt = at + included.answer.includedAt;
            // What the part does not set must leave the values read so far alone. An empty
            // identities list shows that by itself, but the default room 1 looks like a given one,
            // hence roomGiven. It is set here as well so that a script including this one sees it.
            if (!part.identities.empty()) script.identities = part.identities;
            script.bear = script.bear || part.bear;
            if (part.roomGiven) {
                script.room = part.room;
                script.roomGiven = true;
            }
            // Appending at this point puts the part's steps after the lines above the include and
            // before those below it. The rules need the same order, since several rules of a tag
            // answer in turn.
            script.steps.insert(script.steps.end(), part.steps.begin(), part.steps.end());
            script.rules.insert(script.rules.end(), part.rules.begin(), part.rules.end());
            script.friends.insert(script.friends.end(), part.friends.begin(), part.friends.end());
            script.friendRequests.insert(script.friendRequests.end(), part.friendRequests.begin(),
                                         part.friendRequests.end());
            continue;
        }
        if (lobby && tableOnly(verb)) return fail(verb + " belongs to a table script");
        if (!lobby && lobbyOnly(verb)) return fail(verb + " belongs to a lobby script");
        if (verb == "identities") {
            // The counts include the verb: 7 tokens are 6 seats, 13 are 12. A later identities
            // line replaces the earlier one instead of adding seats.
            if (tokens.size() != 7 && tokens.size() != 13) return fail("identities needs 6 or 12 values");
            script.identities.clear();
            for (size_t i = 1; i < tokens.size(); ++i) {
                int v = 0;
                if (!parseInt(tokens[i], v)) return fail("bad identity " + tokens[i]);
                script.identities.push_back(v);
            }
            continue;
        }
        if (verb == "rules") {
            if (tokens.size() != 2 || (tokens[1] != "bear" && tokens[1] != "standard")) {
                return fail("rules needs bear or standard");
            }
            script.bear = tokens[1] == "bear";
            continue;
        }
        if (verb == "room") {
            if (tokens.size() != 2 || !parseInt(tokens[1], script.room)) return fail("room needs a number");
            script.roomGiven = true;
            continue;
        }
        if (verb == "friend" || verb == "request") {
            const bool request = verb == "request";
            const size_t count = request ? 6 : 5;
            // Only receives the numbers while they are checked. The stored row is the raw tokens
            // after the verb, with texts still quoted: four for a friend, five for a request.
            int v = 0;
            if (tokens.size() != count || tokens[1].front() != '"' || tokens[2].front() != '"' ||
                tokens[3].front() != '"' || !parseInt(tokens[4], v) || (request && !parseInt(tokens[5], v))) {
                return fail(verb + (request ? " needs \"id\" \"name\" \"head\" level state"
                                            : " needs \"id\" \"name\" \"head\" level"));
            }
            (request ? script.friendRequests : script.friends).emplace_back(tokens.begin() + 1, tokens.end());
            continue;
        }
        if (verb == "on") {
            if (tokens.size() < 4 || !isTag(tokens[1]) || tokens[2] != "send" || !isTag(tokens[3])) {
                return fail("on needs <#REQUEST#> send <#MESSAGE#> [fields]");
            }
            ScriptRule rule;
            rule.on = tokens[1];
            // `step` already holds the line number and the conditions taken off above, so the copy
            // brings both into the rule.
            rule.answer = step;
            rule.answer.kind = ScriptStep::Kind::Send;
            rule.answer.tag = tokens[3];
            if (!parseFields(tokens, 4, rule.answer, why)) return fail(why);
            script.rules.push_back(rule);
            continue;
        }
        if (verb == "send" || verb == "known") {
            if (tokens.size() < 2) return fail(verb + " needs a tag");
            step.kind = verb == "send" ? ScriptStep::Kind::Send : ScriptStep::Kind::Known;
            step.tag = tokens[1];
            if (lobby && step.tag != "chat" && !isTag(step.tag)) return fail("send needs a <#TAG#> or chat");
            if (!parseFields(tokens, 2, step, why)) return fail(why);
            // Both chat fields must be quoted texts: a $name passes parseFields but is refused
            // here.
            if (step.tag == "chat" && (step.fields.size() != 2 || step.fields[0].front() != '"' ||
                                       step.fields[1].front() != '"')) {
                return fail("send chat needs \"name\" \"message\"");
            }
        } else if (verb == "let") {
            // The name is given bare, as in `let x 5`, and used as $x. Written with a '$', the
            // sign would become part of the name.
            if (tokens.size() < 3 || tokens[1].front() == '"' || tokens[1].front() == '$') {
                return fail("let needs a name and its fields");
            }
            step.kind = ScriptStep::Kind::Let;
            step.bindAs = tokens[1];
            if (!parseFields(tokens, 2, step, why)) return fail(why);
        } else if (verb == "expect" || verb == "closed") {
            // closed is treated as an expect without a tag: its options start at token 1 instead
            // of 2, and as= or default= end in the unknown option error.
            const bool expect = verb == "expect";
            if (expect && tokens.size() < 2) return fail("expect needs a tag");
            step.kind = expect ? ScriptStep::Kind::Expect : ScriptStep::Kind::Closed;
            if (expect) step.tag = tokens[1];
            // Anything else would never match a request and only time out.
            if (expect && !isTag(step.tag) && !(lobby && step.tag == "chat")) {
                return fail(lobby ? "expect needs a <#TAG#> or chat" : "expect needs a <#TAG#>");
            }
            step.seconds = 10;
            for (size_t i = expect ? 2 : 1; i < tokens.size(); ++i) {
                const std::string& option = tokens[i];
                size_t eq = option.find('=');
                std::string key = option.substr(0, eq);
                std::string value = eq == std::string::npos ? "" : option.substr(eq + 1);
                if (key == "timeout") {
                    if (!parseSeconds(value, step.seconds)) return fail("bad " + option);
                } else if (key == "as" && expect) {
                    step.bindAs = value;
                } else if (key == "default" && expect) {
                    if (!parseInt(value, step.defaultValue)) return fail("bad default " + value);
                    // defaultValue starts at -1, so without this flag `default=-1` would look the
                    // same as no default.
                    step.hasDefault = true;
                } else {
                    return fail("unknown option " + option);
                }
            }
        } else if (verb == "wait") {
            if (tokens.size() != 2) return fail("wait needs seconds");
            step.kind = ScriptStep::Kind::Wait;
            if (!parseSeconds(tokens[1], step.seconds)) return fail("bad seconds " + tokens[1]);
        } else if (verb == "drop") {
            step.kind = ScriptStep::Kind::Drop;
            // The script line has no option for this, so each drop carries the same 15 seconds.
            step.seconds = 15;
        } else if (verb == "snapshot") {
            step.kind = ScriptStep::Kind::Snapshot;
        } else {
            return fail("unknown step " + verb);
        }
        // Only lines that are steps get here; settings, rules, friends and includes have already
        // gone on to the next line.
        script.steps.push_back(step);
    }
    return true;
}

bool TableScript::load(const std::string& path, TableScript& script, std::string& error, Purpose purpose) {
    return loadPart(path, script, error, purpose, 0) && checkWhole(script, error);
}

bool TableScript::loadPart(const std::string& path, TableScript& script, std::string& error, Purpose purpose,
                           int depth) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const size_t slash = path.rfind('/');
    // An include is looked up beside the file that names it, not beside the first script: in
    // parts/x.lobby, `include y.lobby` opens parts/y.lobby. A bare file name gives "." because
    // parsePart refuses includes when the folder is empty.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    return parsePart(text.str(), script, error, purpose, folder, depth);
}

int TableScript::seatOf(int identity) const {
    for (size_t i = 0; i < identities.size(); ++i) {
        if (identities[i] == identity) return static_cast<int>(i);
    }
    return -1;
}

int TableScript::wireIdentity(int seat) const {
    // Has to come before the index, since a seat of -1, as seatOf returns for none, would turn
    // into a huge size_t.
    if (!isSeat(seat)) return -1;
    const int identity = identities[static_cast<size_t>(seat)];
    if (!bear) return identity;
    // With identities 10 0 12 on a Bear table's first seats, those seats give 3, 0 and 0. Codes 0
    // and 12 share a number, so the result cannot be turned back into an identity; compare it only
    // with other wire numbers.
    switch (identity) {
        case 12: return 0;
        case 10: return 3;
        case 11: return 5;
        default: return identity;
    }
}

}  // namespace tools
