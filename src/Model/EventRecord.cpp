#include "src/Model/EventRecord.h"

#include "src/Common/Field.h"

namespace valtoria {
namespace {

constexpr int kUnknownType = -1;

/// A type that no event knows spoils only its record, not the login or the spin that brought it.
int readType(const Field& type) {
    if (!type.present()) return 0;
    if (!type.isNumber()) return kUnknownType;
    const auto number = type.as<double>();
    return number == 0 || number == 1 ? static_cast<int>(number) : kUnknownType;
}

}  // namespace

void read(const Field& field, EventRecord& record) {
    field["event"].into(record.event);
    record.type = readType(field["type"]);
    record.pool = field["pool"].valueOr<Coins>(0);
    record.left_time = engine::Seconds{field["left_time"].valueOr(0.0)};
}

}  // namespace valtoria
