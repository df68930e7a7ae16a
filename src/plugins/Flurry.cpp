/*
 * Starts an analytics session when the wrapper is first created, and only on Android with the
 * plugin present; there is nothing further to call.
 */
#include "src/plugins/Flurry.h"

#include "native/Platform.h"
#include "native/services/AnalyticsPlugin.h"
#include "src/App.h"
#include "src/Common/Config.h"
#include "src/plugins/Plugins.h"

namespace valtoria {

Flurry& Flurry::getInstance() {
    return app().instance<Flurry>();
}

Flurry::Flurry() {
    native::AnalyticsPlugin* analytics = app().platform().services.analytics;
    if (plugins::isAndroid() && analytics) analytics->startSession(app().config().setting("flurryKey"));
}

}  // namespace valtoria
