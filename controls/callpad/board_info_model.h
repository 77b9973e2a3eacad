#pragma once

#include <string>

namespace callpad {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// What the board information control shows: the vulnerability picture, the board number in
// its middle (hidden in money play) and the dealer's "D".
class BoardInfoModel {
  public:
    static constexpr int kWidth = 66;
    static constexpr int kHeight = 81;
    static constexpr Point kNumberAnchor{31, 31};

    void Set(short vulnerability, short dealer, int board_id, long money_mode);

    // Nothing is drawn for a vulnerability outside 0 to 3 (so also before the first Set).
    bool Drawable() const { return vulnerability_ >= 0 && vulnerability_ <= 3; }
    // Resource id of the vulnerability picture; only when Drawable.
    int PictureId() const;
    bool ShowsNumber() const { return money_mode_ == 0; }
    const std::string& number_text() const { return number_text_; }
    // Middle of the top edge of the dealer's "D".
    Point DealerMark() const;

  private:
    int vulnerability_ = -1;
    int dealer_ = -1;
    std::string number_text_;
    long money_mode_ = 0;
};

}  // namespace callpad
