#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tabula1/engine/players/base_player.h"
#include "tabula1/engine/records/player_records.h"

// A player of the table: the base record plus the friends and undesirables lists, the picture,
// the full name and whether the player is in a deal.
class Player : public BasePlayer {
  public:
    static constexpr int kMaxPictureSize = engine::kMaxPlayerPictureSize;

    explicit Player(Logging& log);

    // Lists keep names lower-cased (ASCII letters, as the server compares them), in insertion
    // order, duplicates included.
    void AddFriend(const std::string& name);
    void AddUndesirable(const std::string& name);
    // Lower-cases the name and removes every equal entry.
    void RemoveFriend(const std::string& name);
    void RemoveUndesirable(const std::string& name);
    // Compared without regard to ASCII case, as the lists are kept.
    bool IsFriend(const std::string& name) const;
    bool IsUndesirable(const std::string& name) const;
    void CopyFriendsTo(Player* other) const;
    void CopyUndesirablesTo(Player* other) const;
    // Both lists become this player's (a new full record replaces the old lists).
    void ReplaceRelationsOf(Player* other) const;
    const std::vector<std::string>& GetFriends() const { return friends_; }
    const std::vector<std::string>& GetUndesirables() const { return undesirables_; }

    // Null when no picture is held; a picture of 0 bytes is held but has no bytes.
    const uint8_t* GetPicture() const;
    // A picture over 9999 bytes is refused and the old one stays.
    void SetPicture(const uint8_t* data, int size);
    int GetPictureSize() const { return has_picture_ ? static_cast<int>(picture_.size()) : 0; }
    bool HasPicture() const { return has_picture_; }

    std::string GetFullName() const { return full_name_; }
    void SetFullName(std::string name) { full_name_ = std::move(name); }
    // 1 while the player is in a deal.
    int GetPlaying() const { return playing_; }
    void SetPlaying(const int& playing) { playing_ = playing; }
    int GetPlayerMode() const { return player_mode_; }
    void SetPlayerMode(const int& mode) { player_mode_ = mode; }

  protected:
    std::string full_name_;

  private:
    std::vector<std::string> friends_;
    std::vector<std::string> undesirables_;
    std::vector<uint8_t> picture_;
    bool has_picture_ = false;
    int playing_ = 0;
    int player_mode_ = 0;
};
