package com.kz.werewolf;

/** Stand-in of the app's WeChat Pay kit. */
public final class KZWeChatPayKit {
    private static volatile boolean throwNext;

    private KZWeChatPayKit() {}

    public static void pay(String f1, String f2, String f3, String f4, String f5, String f6) {
        if (throwNext) {
            throwNext = false;
            throw new IllegalStateException("wechat pay kit not ready");
        }
        CallLog.record("KZWeChatPayKit.pay " + String.join(" | ", ContractProbe.units(f1), ContractProbe.units(f2),
                ContractProbe.units(f3), ContractProbe.units(f4), ContractProbe.units(f5), ContractProbe.units(f6)));
    }

    public static native void payResponseCallback(int code);

    // ---- the tests' side
    public static void throwOnNextCall() {
        throwNext = true;
    }

    public static void answer(int code) throws InterruptedException {
        CallLog.onNewThread(() -> payResponseCallback(code));
    }
}
