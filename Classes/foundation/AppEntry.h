#pragma once

class AppDelegate;

// Called once by the phone side when it loads the library: creates the
// application object (kept for the whole process) and hands the Java VM
// handle to the analytics kit.
AppDelegate* libraryInit(void* javaVm);
