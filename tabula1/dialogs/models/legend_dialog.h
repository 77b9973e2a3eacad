#pragma once

namespace dialogs {

// The legend of the table window (CLegendDlg), run modally: the spades picture at spades tables,
// else the tournament one in tournament rooms, else the plain one.
class LegendDialog {
  public:
    virtual ~LegendDialog() = default;
    virtual void Run(bool spades, bool tournament) = 0;
};

}  // namespace dialogs
