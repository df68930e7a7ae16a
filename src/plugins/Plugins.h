#pragma once

namespace valtoria {

class StoreWrapper;

namespace plugins {

/// Starts the services that run from the game's start: the social network and analytics.
void init();

bool isAndroid();
bool isWP8();
/// Whether this is the edition for Amazon's store.
bool isAmazon();

/// The store of this target and edition; null on a target without one.
StoreWrapper* store();

}  // namespace plugins
}  // namespace valtoria
