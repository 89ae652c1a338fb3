package com.kz.werewolf;

/** Test-only class exercising the seam itself: every supported type, texts, a throwing method. */
public final class ContractProbe {
    private static int pings;

    private ContractProbe() {}

    public static synchronized void ping(String text, int number) {
        pings++;
    }

    public static synchronized int pings() {
        return pings;
    }

    public static String echo(String text) {
        return text;
    }

    /** The UTF-16 units of a text as hex ("4f60 597d"), or "null". */
    public static String units(String text) {
        if (text == null) {
            return "null";
        }
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < text.length(); i++) {
            if (i > 0) {
                out.append(' ');
            }
            out.append(Integer.toHexString(text.charAt(i)));
        }
        return out.toString();
    }

    public static boolean not(boolean value) {
        return !value;
    }

    public static long plusOne(long value) {
        return value + 1;
    }

    public static String describe(boolean flag, int number, long big, String text) {
        return flag + "," + number + "," + big + "," + text;
    }

    public static void fail() {
        throw new IllegalStateException("probe failure");
    }

    public static int failInt() {
        throw new IllegalArgumentException("probe int failure");
    }

    /** A text with a lone high surrogate and a null text, for the conversions back to UTF-8. */
    public static String loneSurrogate() {
        return "a\ud800b";
    }

    public static String nothing() {
        return null;
    }

    /** Threads the JVM knows of, native threads attached to it included. */
    public static int liveThreads() {
        return Thread.getAllStackTraces().size();
    }
}
