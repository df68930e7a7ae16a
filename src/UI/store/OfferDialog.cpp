/*
 * Puts an offer on the scene, without mask or opening animation.
 */
#include "src/UI/store/OfferDialog.h"

namespace valtoria {

void OfferDialog::show() {
    addToScene(2);
}

}  // namespace valtoria
