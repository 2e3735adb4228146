// The entry points that the host binds by name. Each converts its arguments and passes them on.

#include "engine/host/HostLookup.h"
#include "game/bridge/inbound/HostEvents.h"

#include <jni.h>

namespace events = quorrin::host_events;

// Builds the symbol name that the Java VM looks for, in which underscores stand for the dots of
// the package. `ENTRY_POINT(quorrin2_Quorrin2Activity, JNIQuit)` gives
// `Java_com_davurazorovodi_quorrin2_Quorrin2Activity_JNIQuit`. The result type goes in front,
// before JNICALL. Renaming the Java class or method without its row breaks the binding, which
// shows only when Java calls the method.
#define ENTRY_POINT(hostClass, method) JNICALL Java_com_davurazorovodi_##hostClass##_##method

// For methods without arguments or a result. The Java name and the event are separate parameters
// because they may differ: JNIQuit calls `quit`, and the Admob helper's didDismissAd calls
// `didDismissAdmobAd`, not the event that other helpers reach by the same method name. Several
// classes may share one event.
#define PLAIN_ENTRY_POINT(hostClass, method, event)                                                \
    JNIEXPORT void ENTRY_POINT(hostClass, method)(JNIEnv*, jobject) {                              \
        events::event();                                                                           \
    }

extern "C" {

// clang-format off
//                package and class                  method                        event
PLAIN_ENTRY_POINT(brovak_brovakActivity,             pauseBGM,                     pauseBGM)
PLAIN_ENTRY_POINT(brovak_brovakActivity,             resumeBGM,                    resumeBGM)

PLAIN_ENTRY_POINT(quorrin2_Quorrin2Activity,         JNIQuit,                      quit)
PLAIN_ENTRY_POINT(quorrin2_Quorrin2Activity,         hasConnection,                hasConnection)
PLAIN_ENTRY_POINT(quorrin2_Quorrin2Activity,         doesNotHaveConnection,        doesNotHaveConnection)

PLAIN_ENTRY_POINT(quorrin2_GoogleAndMirelActivity,   beginMultiScene,              beginMultiScene)
PLAIN_ENTRY_POINT(quorrin2_GoogleAndMirelActivity,   multiplayerInviteHandling,    multiplayerInviteHandling)
PLAIN_ENTRY_POINT(quorrin2_GoogleAndMirelActivity,   multiCancelled,               multiCancelled)
PLAIN_ENTRY_POINT(quorrin2_GoogleAndMirelActivity,   multiConnected,               multiConnected)
PLAIN_ENTRY_POINT(quorrin2_GoogleAndMirelActivity,   beginMultiplayer,             beginMultiplayer)
PLAIN_ENTRY_POINT(quorrin2_GoogleAndMirelActivity,   openQuestsClosed,             openQuestsClosed)
PLAIN_ENTRY_POINT(quorrin2_GoogleAndMirelActivity,   signInSucceededGameoverCheck, signInSucceededGameoverCheck)

PLAIN_ENTRY_POINT(quorrin2_VantrelMAXRewardedVideos, RVfailed,                     RVfailed)
PLAIN_ENTRY_POINT(quorrin2_VantrelMAXRewardedVideos, watchedVideo,                 watchedVideo)
PLAIN_ENTRY_POINT(quorrin2_VantrelMAXRewardedVideos, watchedVideoExp,              watchedVideoExp)
PLAIN_ENTRY_POINT(quorrin2_VantrelMAXRewardedVideos, watchedVideoExtraLife,        watchedVideoExtraLife)
PLAIN_ENTRY_POINT(quorrin2_VantrelMAXRewardedVideos, watchedVideoGift,             watchedVideoGift)

PLAIN_ENTRY_POINT(quorrin2_HvnSupersonicHelper,      RVfailed,                     RVfailed)
PLAIN_ENTRY_POINT(quorrin2_HvnSupersonicHelper,      watchedVideo,                 watchedVideo)
PLAIN_ENTRY_POINT(quorrin2_HvnSupersonicHelper,      watchedVideoExp,              watchedVideoExp)
PLAIN_ENTRY_POINT(quorrin2_HvnSupersonicHelper,      watchedVideoExtraLife,        watchedVideoExtraLife)
PLAIN_ENTRY_POINT(quorrin2_HvnSupersonicHelper,      watchedVideoGift,             watchedVideoGift)
PLAIN_ENTRY_POINT(quorrin2_HvnSupersonicHelper,      didDismissAd,                 didDismissAd)

PLAIN_ENTRY_POINT(quorrin2_KespHelper,               watchedVideo,                 watchedVideo)
PLAIN_ENTRY_POINT(quorrin2_KespHelper,               watchedVideoExp,              watchedVideoExp)
PLAIN_ENTRY_POINT(quorrin2_KespHelper,               watchedVideoGift,             watchedVideoGift)
PLAIN_ENTRY_POINT(quorrin2_KespHelper,               didDismissAd,                 didDismissAd)

PLAIN_ENTRY_POINT(quorrin2_VantrelMAXInterstitials,  didDismissAd,                 didDismissAd)
PLAIN_ENTRY_POINT(quorrin2_QRN2AdmobHelper,          didDismissAd,                 didDismissAdmobAd)
PLAIN_ENTRY_POINT(quorrin2_QRN2VungleHelper,         watchedVideo,                 watchedVideo)
PLAIN_ENTRY_POINT(quorrin2_QRN2UnityHelper,          watchedVideo,                 watchedVideo)
PLAIN_ENTRY_POINT(quorrin2_QRN2AdcolonyHelper,       watchedVideo,                 watchedVideo)
PLAIN_ENTRY_POINT(quorrin2_QRN2ChartboostHelper,     watchedVideo,                 watchedVideo)
// clang-format on

JNIEXPORT void ENTRY_POINT(quorrin2_Quorrin2Activity, passEventInt)(JNIEnv*, jobject, jint event) {
    // A negative number is logged and not stored; zero is stored like any other event.
    events::passEventInt(event);
}

JNIEXPORT void ENTRY_POINT(quorrin2_Quorrin2Activity, compareInternetTime)(JNIEnv*, jobject,
                                                                           jlong seconds) {
    // The time is queued for the game thread. If several answers wait there, only the latest time
    // is compared.
    events::compareInternetTime(seconds);
}

JNIEXPORT void ENTRY_POINT(quorrin2_Quorrin2Activity, saveInternetTime)(JNIEnv*, jobject,
                                                                        jlong seconds) {
    // Stored and flushed within this call, unlike the comparison above, which waits its turn in
    // the queue.
    events::saveInternetTime(seconds);
}

JNIEXPORT jlong ENTRY_POINT(quorrin2_Quorrin2Activity, checkNotifsFreeGift)(JNIEnv*, jobject) {
    // Worked out on the calling thread. With 3600 seconds left the answer is 3600. It is
    // 99,999,999 if the gift is ready, if alerts are off, or if the engine is not alive or has not
    // launched yet.
    return events::checkNotifsFreeGift();
}

JNIEXPORT jlong ENTRY_POINT(quorrin2_Quorrin2Activity, checkNotifsDailyStreak)(JNIEnv*, jobject) {
    // Follows the same rule as the free gift, with the streak's own clock.
    return events::checkNotifsDailyStreak();
}

// Has no effect, yet a Java class that declares the method can bind it; without the symbol, the
// call would throw.
JNIEXPORT void ENTRY_POINT(quorrin2_Quorrin2Activity, checkNotifsDelayed)(JNIEnv*, jobject) {}

// The eight numbers share one type, so the compiler would not notice if their order differed from
// that of the Java declaration.
JNIEXPORT void ENTRY_POINT(quorrin2_GoogleAndMirelActivity,
                           passAvatar)(JNIEnv* env, jobject, jint face, jint glasses, jint hair,
                                       jint hat, jint shoes, jint torso, jint weapon, jint wins,
                                       jstring displayName, jstring playerId) {
    // The braces fill the avatar by position, so this order must also be that of its fields. The
    // texts are converted here because the Java references end with this call, while the queued
    // work runs later.
    events::passAvatar({face, glasses, hair, hat, shoes, torso, weapon, wins},
                       engine::toUtf8(env, displayName), engine::toUtf8(env, playerId));
}

JNIEXPORT void ENTRY_POINT(quorrin2_GoogleAndMirelActivity, passScore)(JNIEnv* env, jobject,
                                                                       jint score, jboolean alive,
                                                                       jstring playerId) {
    // The id is copied for the same reason, and it also picks the key under which waiting scores
    // of one player are merged.
    events::passScore(score, alive != JNI_FALSE, engine::toUtf8(env, playerId));
}

// For a host's own native code. A null reference gives the empty text.

JNIEXPORT void GetJStringContentCrossPlat(JNIEnv* env, jstring hostString, std::string& text) {
    // Replaces whatever `text` held before. The linkage is C, but the parameter is a C++ string,
    // so the caller must be built with a compatible standard library.
    text = engine::toUtf8(env, hostString);
}

// A second exported name for the same conversion.
JNIEXPORT void GetJStringContent(JNIEnv* env, jstring hostString, std::string& text) {
    GetJStringContentCrossPlat(env, hostString, text);
}

} // extern "C"
