/*
 * Hands every caller the same stateless request object, built on first use.
 */
#include "TableRequests.h"

TableRequests& standardTableRequests() {
    static TableRequestsOf<NetContral> requests;
    return requests;
}
