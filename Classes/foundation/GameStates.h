#pragma once

// The numbered phases of a table's game, as the table servers set them in
// PlayerData::gameState. 17 to 21 occur at the Bear tables only, where 10 is
// the dead sheriff passing the badge.
namespace GameStates {

enum GameState : int {
    stateShowIdentity = 0,
    stateCloseEyes = 1,
    stateNightAction = 2,
    stateWitchAction = 3,
    stateSheriffSignUp = 4,
    stateSheriffSpeech = 5,
    stateSheriffVote = 6,
    stateSheriffElected = 7,
    stateDeathNotice = 8,
    stateLastWords = 9,
    stateDeadSkill = 10,
    stateSheriffOrder = 11,
    stateExileVote = 12,
    stateExileResult = 13,
    stateExileLastWords = 14,
    stateOpenEyes = 15,
    stateDaySpeech = 16,
    stateHunterShot = 17,
    stateBearRoar = 18,
    stateKnightDuel = 19,
    stateWhiteWolfKingKill = 20,
    stateWhiteWolfKingSettle = 21,
    stateGameOver = 999,
};

}  // namespace GameStates
