#include "RQSocketUtilMain.h"

#include "StandardTableMessages.h"

TableSocketClient& RQSocketUtilMain::client() {
    // Lives as long as the process, like the other socket clients.
    static TableSocketClient* const instance =
        new TableSocketClient("RQSocketUtilMain", StandardTableMessages::decoder("RQSocketUtilMain"));
    return *instance;
}
