#include "art/kit/Kit.h"

namespace art {

/// The game fetches this zip at its first start, and knows by the one file that it has it.
void paintDefaults(Studio& studio) {
    studio.zip("res/Default", "Default").save("defaultParticle.plist", particles::burst());
}

}  // namespace art
