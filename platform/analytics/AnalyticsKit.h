#pragma once

#include <string>

// Stand-in for the game-analytics kit: it keeps the virtual-machine handle the
// phone side gives it and the account it was told about.
class AnalyticsKit {
public:
    static void setJavaVm(void* vm);
    static void* javaVm();
    static void setAccount(const std::string& accountId, int accountType);
    static std::string accountId();
    static int accountType();
    static void reset();
};
