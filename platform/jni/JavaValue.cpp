/*
 * Builds, prints and checks the typed values that cross into Java. parse() walks a signature from
 * left to right with readType(), which consumes one descriptor per call, and accepts() compares
 * the parameter list with real arguments. Types must match exactly, with no conversion.
 */
#include "JavaValue.h"

namespace jni {

JavaValue JavaValue::zero(JavaType type) {
    switch (type) {
        case JavaType::Boolean: return JavaValue(false);
        case JavaType::Int: return JavaValue(int32_t{0});
        case JavaType::Long: return JavaValue(int64_t{0});
        case JavaType::String: return JavaValue(std::string());
        case JavaType::Void: break;
    }
    return JavaValue();
}

std::string JavaValue::toString() const {
    switch (_type) {
        case JavaType::Boolean: return _int ? "true" : "false";
        case JavaType::Int: return std::to_string(_int);
        case JavaType::Long: return std::to_string(_int) + "L";
        case JavaType::String: return "\"" + _text + "\"";
        case JavaType::Void: break;
    }
    return "void";
}

namespace {
constexpr const char* kStringDescriptor = "Ljava/lang/String;";

// Reads one field descriptor at `pos`; advances past it.
std::optional<JavaType> readType(const std::string& text, size_t& pos, bool allowVoid) {
    // Reached for a text such as "(I)", which ends before its result type.
    if (pos >= text.size()) return std::nullopt;
    switch (text[pos]) {
        case 'Z': ++pos; return JavaType::Boolean;
        case 'I': ++pos; return JavaType::Int;
        case 'J': ++pos; return JavaType::Long;
        case 'V':
            // Void is legal only as a result, so "(V)V" is refused.
            if (!allowVoid) return std::nullopt;
            ++pos;
            return JavaType::Void;
        case 'L':
            // A descriptor cut short compares as different, and so does another class such as
            // Ljava/lang/Object;, so neither is read as a String.
            if (text.compare(pos, std::char_traits<char>::length(kStringDescriptor), kStringDescriptor) != 0) {
                return std::nullopt;
            }
            pos += std::char_traits<char>::length(kStringDescriptor);
            return JavaType::String;
        default: return std::nullopt;
    }
}
}  // namespace

// For "(IJ)V", position 1 gives Int, 2 gives Long, 3 is the closing bracket, and 4 gives Void and
// leaves pos at 5, the text's size, so the signature is accepted.
std::optional<JavaSignature> JavaSignature::parse(const std::string& text) {
    if (text.empty() || text[0] != '(') return std::nullopt;
    JavaSignature signature;
    size_t pos = 1;
    while (pos < text.size() && text[pos] != ')') {
        auto type = readType(text, pos, false);
        if (!type) return std::nullopt;
        signature.parameters.push_back(*type);
    }
    // The loop also stops when the text runs out, which means no closing bracket was found.
    if (pos >= text.size()) return std::nullopt;
    ++pos;  // ')'
    auto result = readType(text, pos, true);
    // Text left over after the result makes the whole signature malformed, as in "(I)VV".
    if (!result || pos != text.size()) return std::nullopt;
    signature.result = *result;
    return signature;
}

bool JavaSignature::accepts(const std::vector<JavaValue>& args) const {
    // Comparing the sizes first keeps parameters[i] in range below.
    if (args.size() != parameters.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].type() != parameters[i]) return false;
    }
    return true;
}

}  // namespace jni
