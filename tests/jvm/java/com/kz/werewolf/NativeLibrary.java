package com.kz.werewolf;

/** Loads the game's native library once, as the app does at start; its JNI_OnLoad resolves the phone classes. */
public final class NativeLibrary {
    private static boolean loaded;

    private NativeLibrary() {}

    public static synchronized void load() {
        if (!loaded) {
            System.load(System.getProperty("werewolf.nativeLibrary"));
            loaded = true;
        }
    }
}
