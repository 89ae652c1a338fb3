package com.kz.werewolf;

/** Stand-in of the app's voice room kit, which drives the voice SDK. */
public final class AgoraVideoKit {
    private static boolean joinAnswer = true;
    private static boolean failNext;

    private AgoraVideoKit() {}

    public static synchronized boolean joinChannel(String channelName, int uid) {
        failIfAsked();
        CallLog.record("AgoraVideoKit.joinChannel " + channelName + " " + uid);
        return joinAnswer;
    }

    public static synchronized void changeClientRole(boolean isBroadcaster, int uid) {
        failIfAsked();
        CallLog.record("AgoraVideoKit.changeClientRole " + isBroadcaster + " " + uid);
    }

    public static synchronized void muteCloseVideoStream(boolean mute) {
        failIfAsked();
        CallLog.record("AgoraVideoKit.muteCloseVideoStream " + mute);
    }

    public static synchronized void closeChannel() {
        failIfAsked();
        CallLog.record("AgoraVideoKit.closeChannel");
    }

    private static void failIfAsked() {
        if (failNext) {
            failNext = false;
            throw new IllegalStateException("voice SDK not ready");
        }
    }

    // ---- the tests' side
    public static synchronized void setJoinAnswer(boolean joined) {
        joinAnswer = joined;
    }

    /** The next call throws, as the voice SDK does before it is set up. */
    public static synchronized void failNextCall() {
        failNext = true;
    }
}
