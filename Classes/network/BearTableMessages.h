#pragma once

#include <memory>
#include <string>

#include "GameStates.h"
#include "StandardTableMessages.h"

// The messages of a Bear-rules table server (bear, knight and white wolf
// king; 12 and 6 seats): the standard vocabulary with six tags decoded
// differently and six tags of its own. The server numbers the roles its own
// way; every identity it sends goes through transformGameIdentity.
class BearTableMessages {
public:
    // Every tag of the Bear tables.
    static TableMessageDecoder vocabulary(const std::string& name);
    // The shared, read-only decoder of a Bear table connection.
    static std::shared_ptr<const MessageDecoder> decoder(const std::string& name);
    // The Bear vocabulary without the matching counter, gifts, diamonds and
    // identity snatching: the loop of a table client that nothing opens.
    static std::shared_ptr<const MessageDecoder> decoderWithoutShop(const std::string& name);

    using GameState = GameStates::GameState;

    // Server role number to the client's identity code: 0 wolf (12 on the
    // white wolf king's seat), 1 villager, 2 hunter, 3 bear, 4 witch,
    // 5 knight, 6 hidden, 7 known good; anything else -1.
    static int transformGameIdentity(int serverIdentity, bool isWolfKingSeat);
    // Whether `seat` is the white wolf king's: a real seat equal to his
    // (-1, "no king", is nobody's seat).
    static bool isWolfKingSeat(int seat, int wolfKingSeat);
};
