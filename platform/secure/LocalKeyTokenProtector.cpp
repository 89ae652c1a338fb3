/*
 * Turns a text into a marked base64 string and back, reading the key from its file on each call
 * and holding it only for that call. Both directions get the key through loadKey, which starts the
 * crypto library first; only sealing may create a key. The name is authenticated along with the
 * text but not stored, so opening needs the same name again. A failure to seal gives an empty
 * string, and a failure to open gives no value.
 */
#include "LocalKeyTokenProtector.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {
// libsodium's sizes: a 32-byte key, a 24-byte nonce and a 16-byte tag. The sealed bytes are laid
// out as nonce, ciphertext as long as the plain text, then tag.
constexpr size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

// The key, wiped when it goes out of scope.
struct Key {
    unsigned char bytes[kKeyBytes];
    // The bytes start out unset, so a Key is usable only after readKey or createKey has returned
    // true. Copying is barred so that the key is not spread over further objects.
    Key() = default;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    // Unlike a plain memset before the end of an object's life, sodium_memzero is not optimised
    // away.
    ~Key() { sodium_memzero(bytes, sizeof bytes); }
};

bool sodiumReady() {
    // sodium_init gives 0 on the first start, 1 when already started and -1 on failure. The static
    // keeps the first answer for the life of the process, a failure included.
    static const bool ready = sodium_init() >= 0;
    if (!ready) engine::log("token protector: the crypto library did not start");
    return ready;
}

// A read may deliver fewer bytes than asked for, so it goes on until `size` is reached. An
// interrupted read is tried again; the end of the file before that point is a failure.
bool readAll(int fd, unsigned char* out, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const unsigned char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The existing key: a regular file of exactly the key's size, owner-only.
bool readKey(const std::string& path, Key& key) {
    // O_NOFOLLOW makes the open fail when the key's name is a symbolic link, and O_CLOEXEC keeps
    // the descriptor from passing to a program started with exec.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st {};
    // Checked on the open descriptor rather than the path, so the answer is about the very file
    // that is read below.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == static_cast<off_t>(kKeyBytes);
    // A key file open to group or others is narrowed to the owner before it is read; if that
    // fails, it is not used.
    if (ok && (st.st_mode & 077) != 0) ok = ::fchmod(fd, 0600) == 0;
    ok = ok && readAll(fd, key.bytes, kKeyBytes);
    ::close(fd);
    return ok;
}

// A new random key, written whole beside the old place and then moved over it.
bool createKey(const std::string& path, Key& key) {
    // The key is made in the caller's object, which can use it at once without reading the file
    // back.
    randombytes_buf(key.bytes, kKeyBytes);
    const std::string temporary = path + ".new";
    ::unlink(temporary.c_str());
    // O_EXCL fails on an existing file, which is why a leftover of an interrupted run is removed
    // first. The mode restricts the file from the moment it exists.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        engine::log("token protector: cannot create its key file (%s)", std::strerror(errno));
        return false;
    }
    // The bytes are synced before the rename, so that the final name is not given to a file whose
    // content has yet to reach the disk.
    bool ok = writeAll(fd, key.bytes, kKeyBytes) && ::fsync(fd) == 0;
    // The close comes first in the expression so that the descriptor is released even when the
    // write failed.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        engine::log("token protector: cannot write its key file (%s)", std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    engine::log("token protector: a new key was made");
    return true;
}

bool loadKey(Key& key, bool createIfMissing) {
    if (!sodiumReady()) return false;
    const std::string path = LocalKeyTokenProtector::keyPath();
    if (readKey(path, key)) return true;
    if (!createIfMissing) return false;
    auto* files = engine::FileUtils::getInstance();
    // Opening with O_CREAT makes a file but not its folder, so the folder has to exist before
    // createKey.
    if (!files->isDirectoryExist(files->getWritablePath())) files->createDirectory(files->getWritablePath());
    return createKey(path, key);
}
}  // namespace

const char* const LocalKeyTokenProtector::kKeyFileName = "token_protector.key";
const char* const LocalKeyTokenProtector::kMark = "sealed1:";

std::string LocalKeyTokenProtector::keyPath() {
    return engine::FileUtils::getInstance()->getWritablePath() + kKeyFileName;
}

bool LocalKeyTokenProtector::isProtected(const std::string& stored) const {
    // compare cuts its range to the text's length, so an empty or shorter `stored` is merely
    // unequal.
    return stored.compare(0, std::strlen(kMark), kMark) == 0;
}

// An empty `plain` still gives a non-empty result: 24 + 0 + 16 = 40 bytes become 56 base64
// characters after the mark. The empty string therefore stands for failure alone.
std::string LocalKeyTokenProtector::protect(const std::string& name, const std::string& plain) {
    Key key;
    if (!loadKey(key, true)) return "";
    std::vector<unsigned char> sealed(kNonceBytes + plain.size() + kTagBytes);
    // The nonce goes at the front of the buffer, where the encryption reads it and from where it
    // is stored with the result. It is not secret, but must not repeat under the same key.
    randombytes_buf(sealed.data(), kNonceBytes);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        sealed.data() + kNonceBytes, &sealedSize, reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
        reinterpret_cast<const unsigned char*>(name.data()), name.size(), nullptr, sealed.data(), key.bytes);
    const size_t total = kNonceBytes + static_cast<size_t>(sealedSize);
    // The encoded length counts the closing zero, 57 for 40 bytes, so the text is cut back to its
    // real length afterwards.
    std::string text(sodium_base64_ENCODED_LEN(total, kBase64), '\0');
    sodium_bin2base64(&text[0], text.size(), sealed.data(), total, kBase64);
    text.resize(std::strlen(text.c_str()));
    return kMark + text;
}

std::optional<std::string> LocalKeyTokenProtector::open(const std::string& name, const std::string& stored) {
    if (!isProtected(stored)) return std::nullopt;
    const std::string text = stored.substr(std::strlen(kMark));
    // Base64 decodes to fewer bytes than it has characters, so the text's length is room enough.
    std::vector<unsigned char> sealed(text.size());
    size_t sealedSize = 0;
    // With no characters to ignore and no end pointer, one stray character fails the whole decode.
    // The check for at least 40 bytes also keeps the unsigned subtraction for `plain` from
    // wrapping.
    if (sodium_base642bin(sealed.data(), sealed.size(), text.data(), text.size(), nullptr, &sealedSize, nullptr,
                          kBase64) != 0 ||
        sealedSize < kNonceBytes + kTagBytes) {
        return std::nullopt;
    }
    Key key;
    // Nothing sealed can open without the key: a missing key makes none.
    if (!loadKey(key, false)) return std::nullopt;
    std::string plain(sealedSize - kNonceBytes - kTagBytes, '\0');
    unsigned long long plainSize = 0;
    // The tag is verified over the ciphertext and `name` together, so a changed byte, another name
    // or another key all end here.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(&plain[0]), &plainSize, nullptr, sealed.data() + kNonceBytes,
            sealedSize - kNonceBytes, reinterpret_cast<const unsigned char*>(name.data()), name.size(),
            sealed.data(), key.bytes) != 0) {
        return std::nullopt;
    }
    plain.resize(static_cast<size_t>(plainSize));
    return plain;
}
