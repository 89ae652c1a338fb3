package com.kz.werewolf;

/** Stand-in of the app's Alipay payment kit. */
public final class KZAlipayKit {
    private static volatile boolean throwNext;

    private KZAlipayKit() {}

    public static void pay(String orderText) {
        failIfAsked();
        CallLog.record("KZAlipayKit.pay " + ContractProbe.units(orderText));
    }

    public static void alipay(String a, String b, String c, String d) {
        failIfAsked();
        CallLog.record("KZAlipayKit.alipay " + ContractProbe.units(a) + " | " + ContractProbe.units(b) + " | "
                + ContractProbe.units(c) + " | " + ContractProbe.units(d));
    }

    public static native void alipayResponseCallback(boolean isSuccess);

    // ---- the tests' side
    /** The next payment call throws, as a kit that is not ready does. */
    public static void throwOnNextCall() {
        throwNext = true;
    }

    public static void answer(boolean isSuccess) throws InterruptedException {
        CallLog.onNewThread(() -> alipayResponseCallback(isSuccess));
    }

    private static void failIfAsked() {
        if (throwNext) {
            throwNext = false;
            throw new IllegalStateException("alipay kit not ready");
        }
    }
}
