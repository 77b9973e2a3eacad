/*
 * Lower-cases names when they enter the friends and undesirables lists and lower-cases each query,
 * so lookups and removals ignore ASCII case. Copying to another player appends through the same
 * adders, while ReplaceRelationsOf overwrites both lists. The picture is a byte vector with a
 * separate flag, so an empty picture differs from having none.
 */
#include "tabula1/engine/players/player.h"

#include <algorithm>

namespace {

std::string LowerCase(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        // Only A to Z change; every other byte passes through, so "Ann_K" becomes "ann_k".
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

void RemoveAll(std::vector<std::string>& list, const std::string& name) {
    std::erase(list, LowerCase(name));
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), LowerCase(name)) != list.end();
}

}  // namespace

Player::Player(Logging& log) : BasePlayer(log) {
    log_.SetClassName("Player");
}

void Player::AddFriend(const std::string& name) {
    // Duplicates are not checked, so adding a name twice keeps two entries and RemoveFriend then
    // removes both.
    friends_.push_back(LowerCase(name));
}

void Player::AddUndesirable(const std::string& name) {
    undesirables_.push_back(LowerCase(name));
}

void Player::RemoveFriend(const std::string& name) {
    RemoveAll(friends_, name);
}

void Player::RemoveUndesirable(const std::string& name) {
    RemoveAll(undesirables_, name);
}

bool Player::IsFriend(const std::string& name) const {
    return Contains(friends_, name);
}

bool Player::IsUndesirable(const std::string& name) const {
    return Contains(undesirables_, name);
}

void Player::CopyFriendsTo(Player* other) const {
    // Copying to itself is skipped, because appending to the list being iterated would invalidate
    // the loop.
    if (other == nullptr || other == this) {
        return;
    }
    for (const std::string& name : friends_) {
        other->AddFriend(name);
    }
}

void Player::CopyUndesirablesTo(Player* other) const {
    if (other == nullptr || other == this) {
        return;
    }
    for (const std::string& name : undesirables_) {
        other->AddUndesirable(name);
    }
}

void Player::ReplaceRelationsOf(Player* other) const {
    if (other == nullptr || other == this) {
        return;
    }
    other->friends_ = friends_;
    other->undesirables_ = undesirables_;
}

const uint8_t* Player::GetPicture() const {
    return has_picture_ ? picture_.data() : nullptr;
}

void Player::SetPicture(const uint8_t* data, int size) {
    // Refuses a negative size, a size over kMaxPictureSize, or a positive size with null data.
    // Size 0 with null data is accepted and holds an empty picture.
    if (size < 0 || size > kMaxPictureSize || (size > 0 && data == nullptr)) {
        log_ << DebugError << "SetPicture - picture of " << size << " bytes refused" << Print();
        return;
    }
    picture_.assign(data, data + size);
    has_picture_ = true;
}
