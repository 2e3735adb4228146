/*
 * Turns the game's requests into calls of static host methods: askHost where an answer is needed,
 * tellHost where none is. Without an answer, value_or supplies a default, so callers never handle
 * a missing host themselves. The alerts setting and the special event number come from the
 * engine's key-value store instead, and the sharing calls take their folder from the engine's
 * files.
 */
#include "game/bridge/CrossPlat.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "engine/store/KeyValueStore.h"
#include "game/app/SaveKeys.h"
#include "game/app/UpCalls.h"
#include "game/bridge/HostCalls.h"

namespace quorrin {
namespace {

using hostClass::activity;
using hostClass::servicesActivity;

engine::KeyValueStore& store() {
    return engine::Engine::get().store();
}

const std::string& shareFolder() {
    return engine::Engine::get().files().writablePath();
}

} // namespace

// The start is drawn from 0 to 2, the indexes that showVideoAdSelector can use.
CrossPlat::CrossPlat() : videoAdRotation(engine::randomInt(0, videoNetworks - 1)) {
    // A stored true is sent to the analytics again for each new object; otherwise nothing is sent
    // here.
    if (store().getBool(SaveKey::alerts))
        setAlertsOn(true);
}

bool CrossPlat::isGoogle() {
    // With this default, a host that gives no answer also passes the edition check for videos.
    return askHost<bool>(activity, "isGoogle").value_or(true);
}

bool CrossPlat::isKesp() {
    return askHost<bool>(activity, "isKesp").value_or(false);
}

std::string CrossPlat::getLocalisedString(std::string_view key) {
    // An empty text, not the key, comes back without an answer, and localised then formats that
    // empty text.
    return askHost<std::string>(activity, "getLocalisedString", key).value_or("");
}

std::string CrossPlat::getLang() {
    return askHost<std::string>(activity, "getLang").value_or("");
}

bool CrossPlat::isIndonesian() {
    return askHost<bool>(activity, "isIndonesian").value_or(false);
}

void CrossPlat::showToast(std::string_view text, bool brief) {
    // These are the values of Android's Toast.LENGTH_SHORT and Toast.LENGTH_LONG. The call's
    // signature becomes (Ljava/lang/String;I)V.
    constexpr int shortToast = 0;
    constexpr int longToast = 1;
    tellHost(servicesActivity, "localToast", text, brief ? shortToast : longToast);
}

void CrossPlat::showOfflineMessage() {
    tellHost(activity, "showOfflineToast");
}

void CrossPlat::alertviewQuitting() {
    tellHost(activity, "showQuitAlert");
}

void CrossPlat::requestBackup() {
    tellHost(activity, "requestBackup");
}

void CrossPlat::setAlertsOn(bool on) {
    // The setting is stored whether or not the host takes the property, since the result of that
    // call is not looked at.
    store().setBool(SaveKey::alerts, on);
    setFirebaseUserProperty("notifications_enabled", on ? "yes" : "no");
    store().flush();
}

int CrossPlat::getSpecialEventInt() {
    return SaveKey::readInt(store(), SaveKey::specialEvent);
}

bool CrossPlat::isNetworkOnline() {
    // No answer counts as offline, so sharing and signing in then lead to the offline message.
    return askHost<bool>(activity, "isNetworkOnline").value_or(false);
}

void CrossPlat::getInternetTimeAsynch() {
    tellHost(activity, "checkInternetTime");
}

void CrossPlat::saveInternetTimeAsynch() {
    tellHost(activity, "saveInternetTime");
}

void CrossPlat::internetIsOn() {
    tellHost(activity, "connectionCheck");
}

void CrossPlat::setAnalyticsScreen(std::string_view screen) {
    tellHost(activity, "setScreenName", screen);
}

void CrossPlat::sendAnalyticsEvent(std::string_view category, std::string_view action,
                                   std::string_view label, int value) {
    // The argument types make up the signature, here three strings and an int. Changing a
    // parameter's type therefore asks the host for a different method, which it may not have.
    tellHost(activity, "sendEvent", category, action, label, value);
}

void CrossPlat::setFirebaseUserProperty(std::string_view name, std::string_view value) {
    tellHost(activity, "sendFirebaseUserProperty", name, value);
}

// The score plays no part in the choice. Online, the popup is queued through the up-calls;
// offline, only the message is requested.
void CrossPlat::showShareSheet(int /*score*/) {
    if (isNetworkOnline())
        upcall::queueSharePopup();
    else
        showOfflineMessage();
}

void CrossPlat::sharePicFB() {
    tellHost(hostClass::facebook, "sharePic", shareFolder());
}

void CrossPlat::sharePicTW() {
    tellHost(hostClass::twitter, "sendShareTwit", shareFolder());
}

void CrossPlat::checkOrletDate() {
    tellHost(activity, "checkOrletDate");
}

bool CrossPlat::isParvenkoOut() {
    return askHost<bool>(activity, "isParvenkoOut").value_or(false);
}

void CrossPlat::openOrletLink() {
    tellHost(activity, "openOrletLink");
}

int CrossPlat::getAcceptedQuestsCount() {
    return askHost<int>(servicesActivity, "getAcceptedQuestCount").value_or(0);
}

int CrossPlat::getOpenQuestsCount() {
    return askHost<int>(servicesActivity, "getOpenQuestCount").value_or(0);
}

bool CrossPlat::hasOpenQuests() {
    // A host that cannot count quests yields 0, and so false here.
    return getOpenQuestsCount() > 0;
}

int CrossPlat::getQuestProgress() {
    return askHost<int>(servicesActivity, "getQuestProgress").value_or(0);
}

void CrossPlat::loadQuests() {
    tellHost(servicesActivity, "loadAndListQuests");
}

void CrossPlat::showOpenQuests() {
    tellHost(servicesActivity, "showOpenQuests");
}

void CrossPlat::incrementQuest(std::string_view eventId, int amount) {
    tellHost(servicesActivity, "incrementEvent", eventId, amount);
}

} // namespace quorrin
