#pragma once

#include <string>

namespace valtoria {

class Field;

struct FriendRecord {
    std::string facebook_id;
    std::string name;
    /// The address of the profile picture; empty when the friend has none, or only a silhouette.
    std::string picture;
};

/// Reads one entry of the social network's friend list.
void read(const Field& field, FriendRecord& record);

}  // namespace valtoria
