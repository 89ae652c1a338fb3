package com.kz.werewolf;

/** Stand-in of the app's Xiaomi account helper. */
public final class MiHelper {
    private MiHelper() {}

    public static void miLogin() {
        CallLog.record("MiHelper.miLogin");
    }

    public static void miLogout() {
        CallLog.record("MiHelper.miLogout");
    }

    public static native void finishLoginCall(int code, long uid, String text);

    public static native void LogoutCall(int code);

    // ---- the tests' side: the SDK's answers
    public static void answerLogin(int code, long uid, String text) throws InterruptedException {
        CallLog.onNewThread(() -> finishLoginCall(code, uid, text));
    }

    public static void answerLogout(int code) throws InterruptedException {
        CallLog.onNewThread(() -> LogoutCall(code));
    }
}
