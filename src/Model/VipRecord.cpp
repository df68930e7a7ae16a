/*
 * Copies the VIP fields by name into the matching optionals of the record.
 */
#include "src/Model/VipRecord.h"

#include "src/Common/Field.h"

namespace valtoria {

void read(const Field& field, VipRecord& vip) {
    field["vip_level"].into(vip.vip_level);
    field["vip_points"].into(vip.vip_points);
    field["vip_points_delta"].into(vip.vip_points_delta);
}

}  // namespace valtoria
