#pragma once

#include <optional>
#include <string>

// Keeps login tokens unreadable at rest: a token passes through the installed
// protector on its way into the settings and out of them, so the settings
// file only ever holds the protected form. On the phone the protector is the
// platform's secure storage; the default one (LocalKeyTokenProtector) seals
// each value with an AEAD under a random per-install key kept in a file of
// its own. Main thread.
class TokenProtector {
public:
    virtual ~TokenProtector() = default;

    // The stored form of `plain`, bound to `name` (its settings key) so that a
    // value copied under another key does not open. "" when it cannot be
    // protected: the caller then stores nothing.
    virtual std::string protect(const std::string& name, const std::string& plain) = 0;
    // The plain text of a stored form of `name`; nothing when it does not open
    // (altered, moved from another key, sealed under a lost key).
    virtual std::optional<std::string> open(const std::string& name, const std::string& stored) = 0;
    // Whether `stored` is a protected form at all (one written before tokens
    // were protected is not).
    virtual bool isProtected(const std::string& stored) const = 0;

    // The installed protector (the local-key one unless another was installed).
    static TokenProtector* current();
    // Puts `protector` in place (null: the local-key one); returns the one it replaced.
    static TokenProtector* install(TokenProtector* protector);
};
