/*
 * Poses as a Java virtual machine by filling a few slots of the JNI function tables; the other
 * slots stay null. A call arrives in pieces: the lookup stores the method's name and signature,
 * NewString stores its texts, and the call itself joins them into one line in the current
 * FakeJava. These pieces are shared by the whole file, so calls must come one after another, with
 * one FakeJava alive at a time.
 */
#include "Tests/Support/FakeJava.h"

#include <jni.h>

#include <deque>

#include "Engine/Core/JavaVm.h"

namespace {

FakeJava* current = nullptr;

// The bridge looks a method up right before it calls it, so one of each is enough.
std::string methodName;
std::string methodSignature;
// A deque leaves its elements in place as it grows at the end, so the addresses given out as
// jstrings stay good.
std::deque<std::string> texts;

// Writes one UTF-16 unit as one to three bytes: 0xE9 becomes C3 A9.
void appendUtf8(std::string& text, jchar unit) {
    if (unit >= 0x800) text += {char(0xE0 | unit >> 12), char(0x80 | (unit >> 6 & 0x3F))};
    if (unit >= 0x80 && unit < 0x800) text += char(0xC0 | unit >> 6);
    text += char(unit < 0x80 ? unit : 0x80 | (unit & 0x3F));
}

void noteCall(JNIEnv*, jclass, jmethodID, const jvalue* values) {
    std::string arguments;
    for (const char letter : methodSignature) {
        if (letter != 'I' && letter != 'L') continue;
        if (!arguments.empty()) arguments += ", ";
        arguments += letter == 'I' ? std::to_string(values->i) : *reinterpret_cast<std::string*>(values->l);
        ++values;
    }
    current->calls.push_back(methodName + "(" + arguments + ")");
    // The texts of this call are used up here, and their jstrings end with them.
    texts.clear();
}

JNINativeInterface_ makeEnvFunctions() {
    JNINativeInterface_ functions{};
    functions.FindClass = [](JNIEnv*, const char*) { return reinterpret_cast<jclass>(current); };
    functions.GetStaticMethodID = [](JNIEnv*, jclass, const char* name, const char* signature) {
        methodName = name;
        methodSignature = signature;
        return reinterpret_cast<jmethodID>(&methodName);
    };
    functions.NewString = [](JNIEnv*, const jchar* units, jsize count) {
        std::string& text = texts.emplace_back();
        for (jsize i = 0; i < count; ++i) appendUtf8(text, units[i]);
        return reinterpret_cast<jstring>(&text);
    };
    functions.CallStaticVoidMethodA = noteCall;
    functions.CallStaticBooleanMethodA = [](JNIEnv* env, jclass type, jmethodID method,
                                            const jvalue* values) {
        noteCall(env, type, method, values);
        return jboolean(current->allowsSplash);
    };
    functions.ExceptionCheck = [](JNIEnv*) { return jboolean(false); };
    functions.DeleteLocalRef = [](JNIEnv*, jobject) {};
    return functions;
}

jint giveEnv(void** result) {
    static const JNINativeInterface_ functions = makeEnvFunctions();
    static JNIEnv env{&functions};
    *result = &env;
    return JNI_OK;
}

JavaVM* machine() {
    static JNIInvokeInterface_ functions{};
    functions.GetEnv = [](JavaVM*, void** env, jint) { return giveEnv(env); };
    functions.AttachCurrentThread = [](JavaVM*, void** env, void*) { return giveEnv(env); };
    static JavaVM vm{&functions};
    return &vm;
}

}  // namespace

FakeJava::FakeJava() {
    current = this;
    engine::javaVm = machine();
}

FakeJava::~FakeJava() {
    engine::javaVm = nullptr;
    current = nullptr;
}
