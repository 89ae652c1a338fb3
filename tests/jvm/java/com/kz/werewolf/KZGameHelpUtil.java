package com.kz.werewolf;

/** Stand-in of the app's helper that hands the back key to the game. */
public final class KZGameHelpUtil {
    private KZGameHelpUtil() {}

    public static native void gameExitCallback();

    // ---- the tests' side: the back key, pressed on the phone's UI thread
    public static void pressBack() throws InterruptedException {
        CallLog.onNewThread(KZGameHelpUtil::gameExitCallback);
    }
}
