#pragma once

#include <map>
#include <string>
#include <vector>

namespace tools {

// A game as data: what the local table server sends, and where it waits for
// the client's requests. One step per line:
//
//   rules bear|standard          the table's rule set (standard when not given)
//   identities 3 0 1 ...        the identity of each seat (6 or 12 of them,
//                                which makes the table's size), as the
//                                client codes them (10 bear, 11 knight,
//                                12 white wolf king); the server sends a Bear
//                                table's role numbers on the wire
//   room 1001                    the room id of the game
//   send <#TAG#> f1 f2 ...       a message; fields are ints, "texts" or $names
//   send <#ALL_SELECT_STICK#> ... vote=NAME
//   send <#PIAO_XING#> ... vote=NAME
//                                a tally that takes the client's answer: the
//                                client's seat votes as NAME says (in the
//                                last round of a day's pattern) when the
//                                expect binding NAME got its request
//   expect <#TAG#> [timeout=S] [as=NAME] [default=N]
//                                wait up to S seconds for that request; its
//                                first int field is bound to NAME (N if it
//                                never came)
//   wait S                       let S seconds pass
//   drop                         close the connection and wait for the
//                                client's rejoin, answered with a snapshot
//   known <#TAG#> f1 f2 ...      the game so far: taken as sent before the
//                                client came (a running game it rejoins),
//                                not sent
//   snapshot                     the snapshot of the game so far, as a
//                                rejoin gets it (after expect <#RE_CONNECT_1#>)
//
// Any step may end with `when COND...`: it runs only if every condition holds
// for the client's seat: role=I[,I...] (its identity), seat=N[,N...], alive,
// dead, sheriff, wolf; answered: the client sent the request of the last
// expect step (false when that step was skipped or timed out), unanswered
// the opposite; $NAME=V[,V...]: the value bound to NAME is one of those.
// Names: $self, $selfIdentity, $room, $king (the white wolf king's seat, -1
// none), the names bound by expect (an expect that does not apply binds its
// default), $identityOf:NAME (identity of the seat held in NAME) and
// $livingWolf (the highest wolf seat not dead yet, -1 when none is left);
// identities as the wire carries them at the script's table.
//
// The steps that take the client's answer are the expects with as=NAME and
// whatever uses NAME after them; the rest of the story is the script's.
// '#' starts a comment. `include FILE` (beside the script) reads another
// script's lines as if they were written there.
//
// A lobby script (parsed as Purpose::Lobby, played by the local lobby
// server) has no identities, room or table steps; it adds:
//
//   let NAME v1 v2 ...           binds $NAME to these fields (a step: a later
//                                let changes what the rules answer)
//   friend "id" "name" "head" L  a friend of the account
//   request "id" "name" "head" L S
//                                a friend request of the account, state S
//   on <#TAG#> send <#TAG#> f1 ... [when ...]
//                                answers every request TAG whenever it comes,
//                                before the steps see it; several rules of a
//                                tag answer in their order
//   send chat "name" "message"   a chat line from a peer, on the chat connection
//   expect chat [timeout=S]      waits for a chat line from the client
//   closed [timeout=S]           waits for the client to close the lobby
//                                connection (its log-out)
//
// In a lobby script an expect that times out stops the script (unless it
// has a default=), and `when` takes answered, unanswered and $NAME=V.
struct ScriptStep {
    enum class Kind { Send, Expect, Wait, Drop, Known, Snapshot, Let, Closed };
    struct Condition {
        std::string kind;  // role, seat, alive, dead, sheriff, wolf, answered, unanswered, name
        std::string name;  // kind name: the bound name compared
        std::vector<int> values;
    };
    Kind kind = Kind::Send;
    int line = 0;
    // For a step of an included script: where it was included, as a parse
    // error names it ("line 2: parts/x.lobby: "); empty otherwise.
    std::string includedAt;
    std::string tag;
    std::vector<std::string> fields;  // raw tokens: 12, "text", $name
    double seconds = 0;               // wait length or expect timeout
    std::string bindAs;
    std::string voteOf;  // send of a tally: the name of the client's vote
    int defaultValue = -1;
    std::vector<Condition> conditions;
    bool hasDefault = false;

    // "line N: " with the include lines before it: the start of a run-time
    // error's message.
    std::string where() const { return includedAt + "line " + std::to_string(line) + ": "; }
};

// An answer that comes whenever its request does (lobby scripts).
struct ScriptRule {
    std::string on;
    ScriptStep answer;  // a Send step
};

struct TableScript {
    enum class Purpose { Table, Lobby };
    Purpose purpose = Purpose::Table;
    std::vector<int> identities;  // per seat, the client's codes
    bool bear = false;            // the Bear rules
    int room = 1;
    bool roomGiven = false;  // a room line was read: an include that has one sets the room
    std::vector<ScriptStep> steps;
    // Lobby scripts: the rules, and the account's friends and requests (raw tokens).
    std::vector<ScriptRule> rules;
    std::vector<std::vector<std::string>> friends;
    std::vector<std::vector<std::string>> friendRequests;

    // Parses a script; on failure returns false with "line N: what" in `error`.
    static bool parse(const std::string& text, TableScript& script, std::string& error,
                      Purpose purpose = Purpose::Table);
    static bool load(const std::string& path, TableScript& script, std::string& error,
                     Purpose purpose = Purpose::Table);
private:
    static bool parsePart(const std::string& text, TableScript& script, std::string& error, Purpose purpose,
                          const std::string& folder, int depth);
    static bool loadPart(const std::string& path, TableScript& script, std::string& error, Purpose purpose,
                         int depth);
    static bool checkWhole(const TableScript& script, std::string& error);

public:
    // The first seat that holds `identity`, -1 when none does.
    int seatOf(int identity) const;
    int seats() const { return static_cast<int>(identities.size()); }
    bool isSeat(int seat) const { return seat >= 0 && seat < seats(); }
    // The identity of `seat` as the table's server sends it (-1 for no seat):
    // the Bear rules number their roles 0 wolf (the king too), 1 villager,
    // 2 hunter, 3 bear, 4 witch, 5 knight.
    int wireIdentity(int seat) const;
};

}  // namespace tools
