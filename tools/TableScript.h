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
// '#' starts a comment.
struct ScriptStep {
    enum class Kind { Send, Expect, Wait, Drop };
    struct Condition {
        std::string kind;  // role, seat, alive, dead, sheriff, wolf, answered, unanswered, name
        std::string name;  // kind name: the bound name compared
        std::vector<int> values;
    };
    Kind kind = Kind::Send;
    int line = 0;
    std::string tag;
    std::vector<std::string> fields;  // raw tokens: 12, "text", $name
    double seconds = 0;               // wait length or expect timeout
    std::string bindAs;
    std::string voteOf;  // send of a tally: the name of the client's vote
    int defaultValue = -1;
    std::vector<Condition> conditions;
};

struct TableScript {
    std::vector<int> identities;  // per seat, the client's codes
    bool bear = false;            // the Bear rules
    int room = 1;
    std::vector<ScriptStep> steps;

    // Parses a script; on failure returns false with "line N: what" in `error`.
    static bool parse(const std::string& text, TableScript& script, std::string& error);
    static bool load(const std::string& path, TableScript& script, std::string& error);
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
