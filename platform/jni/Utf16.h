#pragma once

#include <string>

// Text conversion between the library's UTF-8 and Java's UTF-16. Nothing
// malformed gets through in either direction: each invalid UTF-8 sequence and
// each lone surrogate becomes U+FFFD, so a Java string made from outside text
// is always well formed and a text read back is always valid UTF-8.
namespace jni {

// Characters above U+FFFF become a surrogate pair.
std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const char16_t* units, size_t count);
inline std::string utf16ToUtf8(const std::u16string& text) { return utf16ToUtf8(text.data(), text.size()); }
// `text` with every invalid sequence replaced by U+FFFD (valid text unchanged).
std::string repairUtf8(const std::string& text);

}  // namespace jni
