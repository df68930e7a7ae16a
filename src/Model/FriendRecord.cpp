/*
 * Turns one friend entry into a FriendRecord, with an empty string for an absent name or for a
 * silhouette picture.
 */
#include "src/Model/FriendRecord.h"

#include "src/Common/Field.h"

namespace valtoria {

void read(const Field& field, FriendRecord& record) {
    field["id"].into(record.facebook_id);
    record.name = field["name"].valueOr<std::string>("");
    const Field picture = field["picture"]["data"];
    record.picture = picture["is_silhouette"].valueOr(false) ? "" : picture["url"].valueOr<std::string>("");
}

}  // namespace valtoria
