#pragma once

#include <string>

#include "TokenProtector.h"

// The desktop's protector: XChaCha20-Poly1305 (libsodium) under a random
// 256-bit key made on first use and kept in kKeyFileName under the writable
// path, readable by the owner only, apart from the settings and never logged.
// Every value gets a fresh random nonce; the stored form is the mark
// followed by the base64 of nonce and sealed bytes. A key file that is
// missing or damaged is replaced by a new key, so what was sealed under the
// old one no longer opens.
class LocalKeyTokenProtector : public TokenProtector {
public:
    static const char* const kKeyFileName;
    static const char* const kMark;

    std::string protect(const std::string& name, const std::string& plain) override;
    std::optional<std::string> open(const std::string& name, const std::string& stored) override;
    bool isProtected(const std::string& stored) const override;

    static std::string keyPath();
};
