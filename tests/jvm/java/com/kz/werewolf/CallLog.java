package com.kz.werewolf;

import java.util.ArrayList;
import java.util.List;

/** What the stand-ins were called with, in order, for the contract tests to read. */
public final class CallLog {
    private static final List<String> calls = new ArrayList<>();

    private CallLog() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    /** Every call since the last take, one a line; empties the log. */
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    /** Runs the phone side's answer on a thread of its own, as the SDKs do, and waits for it. */
    public static void onNewThread(Runnable answer) throws InterruptedException {
        Thread thread = new Thread(answer, "phone-sdk");
        thread.start();
        thread.join();
    }
}
