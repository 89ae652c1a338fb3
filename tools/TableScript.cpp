#include "TableScript.h"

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
        if (c == '#' && (i + 1 >= line.size() || line[i + 1] != '<')) break;  // comment, but not a <#TAG#>
        std::string token;
        if (c == '"') {
            token += '"';
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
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
    if (token.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(token.c_str(), &end, 10);
    if (*end != '\0') return false;
    value = static_cast<int>(v);
    return true;
}

bool parseCondition(const std::string& token, ScriptStep::Condition& condition, std::string& error) {
    size_t eq = token.find('=');
    condition.kind = token.substr(0, eq);
    // $NAME=V[,V...]: the value the client's answer bound to NAME.
    const bool named = condition.kind.size() > 1 && condition.kind.front() == '$';
    if (named) {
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

bool TableScript::parse(const std::string& text, TableScript& script, std::string& error) {
    script = TableScript();
    std::istringstream in(text);
    std::string line;
    int number = 0;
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
            if (tokens[i] != "when") continue;
            if (i + 1 == tokens.size()) return fail("'when' without a condition");
            for (size_t j = i + 1; j < tokens.size(); ++j) {
                ScriptStep::Condition condition;
                if (!parseCondition(tokens[j], condition, why)) return fail(why);
                step.conditions.push_back(condition);
            }
            tokens.resize(i);
            break;
        }

        const std::string& verb = tokens[0];
        if (verb == "identities") {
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
            continue;
        }
        if (verb == "send") {
            if (tokens.size() < 2) return fail("send needs a tag");
            step.kind = ScriptStep::Kind::Send;
            step.tag = tokens[1];
            for (size_t i = 2; i < tokens.size(); ++i) {
                const std::string& field = tokens[i];
                if (field.compare(0, 5, "vote=") == 0) {
                    if (step.tag != "<#ALL_SELECT_STICK#>" && step.tag != "<#PIAO_XING#>") {
                        return fail("vote= belongs to a tally, not to " + step.tag);
                    }
                    step.voteOf = field.substr(5);
                    if (step.voteOf.empty()) return fail("vote= needs a name");
                    continue;
                }
                int v = 0;
                if (field.front() != '"' && field.front() != '$' && !parseInt(field, v)) {
                    return fail("bad field " + field);
                }
                step.fields.push_back(field);
            }
        } else if (verb == "expect") {
            if (tokens.size() < 2) return fail("expect needs a tag");
            step.kind = ScriptStep::Kind::Expect;
            step.tag = tokens[1];
            step.seconds = 10;
            for (size_t i = 2; i < tokens.size(); ++i) {
                const std::string& option = tokens[i];
                size_t eq = option.find('=');
                std::string key = option.substr(0, eq);
                std::string value = eq == std::string::npos ? "" : option.substr(eq + 1);
                if (key == "timeout") {
                    step.seconds = std::atof(value.c_str());
                } else if (key == "as") {
                    step.bindAs = value;
                } else if (key == "default") {
                    if (!parseInt(value, step.defaultValue)) return fail("bad default " + value);
                } else {
                    return fail("unknown option " + option);
                }
            }
        } else if (verb == "wait") {
            if (tokens.size() != 2) return fail("wait needs seconds");
            step.kind = ScriptStep::Kind::Wait;
            step.seconds = std::atof(tokens[1].c_str());
        } else if (verb == "drop") {
            step.kind = ScriptStep::Kind::Drop;
            step.seconds = 15;
        } else {
            return fail("unknown step " + verb);
        }
        script.steps.push_back(step);
    }
    if (script.identities.empty()) {
        error = "the script gives no identities";
        return false;
    }
    return true;
}

bool TableScript::load(const std::string& path, TableScript& script, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), script, error);
}

int TableScript::seatOf(int identity) const {
    for (size_t i = 0; i < identities.size(); ++i) {
        if (identities[i] == identity) return static_cast<int>(i);
    }
    return -1;
}

int TableScript::wireIdentity(int seat) const {
    if (!isSeat(seat)) return -1;
    const int identity = identities[static_cast<size_t>(seat)];
    if (!bear) return identity;
    switch (identity) {
        case 12: return 0;
        case 10: return 3;
        case 11: return 5;
        default: return identity;
    }
}

}  // namespace tools
