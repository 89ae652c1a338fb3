/*
 * Creates the application object on the first call and returns the same one afterwards, while the
 * Java VM handle is passed on at every call.
 */
#include "AppEntry.h"

#include "AppDelegate.h"
#include "analytics/AnalyticsKit.h"
#include "android/AndroidLog.h"

AppDelegate* libraryInit(void* javaVm) {
    androidLogPrint(ANDROID_LOG_DEBUG, "main", "%s", "libraryInit");
    static AppDelegate* app = new AppDelegate();
    AnalyticsKit::setJavaVm(javaVm);
    return app;
}
