#include "NetContral.h"

void NetContral::connectToLoginServer() {}
