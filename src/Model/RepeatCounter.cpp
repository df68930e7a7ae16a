/*
 * Keeps a streak count in the preferences: the same pack three times in a row gives 0, 1, 2, and
 * another pack starts again at 0.
 */
#include "src/Model/RepeatCounter.h"

#include "native/storage/Preferences.h"
#include "src/App.h"

namespace valtoria {

std::int64_t RepeatCounter::count(int pack) const {
    native::Preferences& preferences = app().preferences();
    const bool repeated = preferences.getInteger(packKey) == pack;
    const std::int64_t repeats = repeated ? preferences.getInteger(countKey) + 1 : 0;
    preferences.setInteger(packKey, pack);
    preferences.setInteger(countKey, repeats);
    return repeats;
}

void RepeatCounter::reset() const {
    app().preferences().setInteger(countKey, 0);
}

}  // namespace valtoria
