#include "src/UI/tournament/TourNimboDialog.h"

namespace valtoria {

void TourNimboDialog::show(TourNimboData data) {
    event = std::move(data.event);
    addToScene();
}

}  // namespace valtoria
