/*
 * Turns a call into a real JNI static call: it gets the thread's env, opens a local frame,
 * resolves class and method, converts the arguments, invokes by result type and looks for a thrown
 * exception. A stage that fails returns nothing, so a returned value means the Java method ran to
 * its end. The work is done on locals and the calling thread's own env, because an env must not be
 * shared between threads.
 */
#include "JvmJavaCaller.h"

#include "JavaCalls.h"
#include "JniVm.h"
#include "engine/Log.h"

namespace jni {

JvmJavaCaller& JvmJavaCaller::instance() {
    // Built on first use; C++ guarantees a single initialisation even when several threads arrive
    // together.
    static JvmJavaCaller caller;
    return caller;
}

std::optional<JavaValue> JvmJavaCaller::callStatic(const std::string& className, const std::string& method,
                                                   const std::string& signature,
                                                   const std::vector<JavaValue>& args) {
    const std::string what = className + "." + method + " " + signature;
    JNIEnv* env = JniVm::env();
    if (!env) {
        engine::log("JNI: no Java VM, %s not called", what.c_str());
        return std::nullopt;
    }
    auto parsed = JavaSignature::parse(signature);
    // Repeated here because javaCaller() lets code reach this object without the checks in
    // JavaCalls, and JNI does not verify that the values fit the signature.
    if (!parsed || !parsed->accepts(args)) return std::nullopt;

    // Room for the class, each text argument, a text result and the
    // exception's description; all of them go when the frame is popped.
    if (env->PushLocalFrame(static_cast<jint>(args.size()) + 8) != JNI_OK) {
        JniVm::clearException(env, "PushLocalFrame for " + what);
        return std::nullopt;
    }
    // Declared only after the push succeeded, so each return below pops exactly that frame.
    // Without it, local references would pile up on an attached native thread, which has no Java
    // caller to return to.
    struct FramePop {
        JNIEnv* env;
        ~FramePop() { env->PopLocalFrame(nullptr); }
    } framePop{env};

    // This is a global reference, so popping the frame does not affect it.
    jclass javaClass = JniVm::phoneClass(className);
    if (!javaClass) {
        // Not one of the classes resolved at load: only classes the calling
        // thread's loader knows can be found here.
        const std::string name = qualifiedClassName(className);
        javaClass = env->FindClass(name.c_str());
        if (JniVm::clearException(env, "FindClass " + name) || !javaClass) {
            engine::log("JNI: class %s missing, %s not called", name.c_str(), what.c_str());
            return std::nullopt;
        }
    }
    // The signature is part of the lookup, so an overload with other parameters does not count as
    // found.
    jmethodID id = env->GetStaticMethodID(javaClass, method.c_str(), signature.c_str());
    if (JniVm::clearException(env, "GetStaticMethodID " + what) || !id) {
        engine::log("JNI: method %s missing, not called", what.c_str());
        return std::nullopt;
    }

    // jvalue is a union, so the member written must match the parameter type: "(IJ)V" with 3 and
    // 7L sets values[0].i and values[1].j.
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        const JavaValue& arg = args[i];
        switch (arg.type()) {
            case JavaType::Boolean: values[i].z = arg.asBoolean() ? JNI_TRUE : JNI_FALSE; break;
            case JavaType::Int: values[i].i = arg.asInt(); break;
            case JavaType::Long: values[i].j = arg.asLong(); break;
            case JavaType::String:
                values[i].l = JniVm::newString(env, arg.asString());
                // newString() has already cleared its exception. Going on would give Java a null
                // in place of the caller's text.
                if (!values[i].l) return std::nullopt;
                break;
            case JavaType::Void: return std::nullopt;
        }
    }

    const jvalue* argv = values.empty() ? nullptr : values.data();
    JavaValue result;
    switch (parsed->result) {
        case JavaType::Void: env->CallStaticVoidMethodA(javaClass, id, argv); break;
        case JavaType::Boolean:
            result = JavaValue(env->CallStaticBooleanMethodA(javaClass, id, argv) == JNI_TRUE);
            break;
        case JavaType::Int: result = JavaValue(static_cast<int32_t>(env->CallStaticIntMethodA(javaClass, id, argv))); break;
        case JavaType::Long:
            result = JavaValue(static_cast<int64_t>(env->CallStaticLongMethodA(javaClass, id, argv)));
            break;
        case JavaType::String: {
            jobject text = env->CallStaticObjectMethodA(javaClass, id, argv);
            // Checked before the conversion, since string functions must not run with an exception
            // pending. A null Java string passes this check and becomes an empty text.
            if (JniVm::clearException(env, what)) return std::nullopt;
            result = JavaValue(JniVm::toUtf8(env, static_cast<jstring>(text)));
            break;
        }
    }
    // After a throw the value in result means nothing, so it is dropped. Clearing also leaves the
    // env usable for the thread's next call.
    if (JniVm::clearException(env, what)) return std::nullopt;
    return result;
}

}  // namespace jni
