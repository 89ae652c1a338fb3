#pragma once

// Request facade of the login/lobby and standard table connections.
class NetContral {
public:
    // Kept for the launch sequence: the login/lobby connection opens with the
    // first login request, so there is nothing to do here.
    static void connectToLoginServer();
};
