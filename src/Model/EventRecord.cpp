#include "src/Model/EventRecord.h"

#include "src/Common/Field.h"

namespace valtoria {

void read(const Field& field, EventRecord& record) {
    field["event"].into(record.event);
    record.type = field["type"].valueOr(0);
    record.pool = field["pool"].valueOr<Coins>(0);
    record.left_time = engine::Seconds{field["left_time"].valueOr(0.0)};
}

}  // namespace valtoria
