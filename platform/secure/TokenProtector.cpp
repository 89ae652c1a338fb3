/*
 * Keeps one process-wide pointer to the protector in use and falls back to a local-key one, built
 * on first need, while that pointer is null.
 */
#include "TokenProtector.h"

#include "LocalKeyTokenProtector.h"

namespace {
TokenProtector* g_installed = nullptr;

TokenProtector* localKey() {
    static LocalKeyTokenProtector protector;
    return &protector;
}
}  // namespace

TokenProtector* TokenProtector::current() { return g_installed ? g_installed : localKey(); }

TokenProtector* TokenProtector::install(TokenProtector* protector) {
    TokenProtector* replaced = current();
    // Only the pointer is kept: the caller must keep the protector alive while it is installed.
    g_installed = protector;
    return replaced;
}
