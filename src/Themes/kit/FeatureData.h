#pragma once

#include "src/Model/Theme.h"

// Checks of a feature's data against the machine that is to show it. A machine makes them once, in `onSpinStop`;
// what fails is logged and left out, and the spin is still paid.
namespace valtoria {

bool isDrawable(const Theme& theme, Symbol key);
/// Of exactly the machine's shape, and with a picture for every key.
bool isDrawable(const Theme& theme, const Column& column);
bool isDrawable(const Theme& theme, const Board& board);

/// Gives `isSound`, having logged a bad entry under the name of its result key.
bool checkEntry(bool isSound, std::string_view resultKey);

/// Removes a key whose symbol or board the machine cannot draw.
template <class T>
void dropUndrawable(const Theme& theme, SpinResult& spin, ResultKey<T> key) {
    const T* value = spin.find(key);
    if (value && !checkEntry(isDrawable(theme, *value), key.name)) spin.take(key);
}

}  // namespace valtoria
